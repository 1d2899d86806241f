// Builds the function page of a function id inside its stack page. Ids whose page is not part of
// the program yet give nullptr, and the key-assignment page hides their buttons.
#pragma once

class DKeyFunctionPage;
class QWidget;

class KeyFunctionPages {
public:
    static DKeyFunctionPage* create(int id, QWidget* stackPage);
};
