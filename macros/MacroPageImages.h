// The macro editor's pictures are compiled into its library; a static library's resources are
// registered only when something asks for them, which the editor does when it is built.
#pragma once

class MacroPageImages {
public:
    static void ensureLoaded();
};
