#pragma once

#include <memory>

class QMessageBox;

// The "Software exit" box after a crash. The crash handler cannot show a window from inside the
// dying process, so it starts the program again with noticeArgument and this is all that copy does.
class DCrashNotice {
public:
    static constexpr const char* noticeArgument = "--crash-notice";

    static bool isNoticeRequest(int argc, char** argv);
    // Shows the box in the user's language and returns the exit code.
    static int run(int& argc, char** argv);
    // The box itself, in the translation installed now: critical, "Software exit", one Ok button.
    static std::unique_ptr<QMessageBox> createBox();
};
