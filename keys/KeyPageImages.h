#pragma once

// The key-assignment page's pictures are compiled into this static library; a static library's
// resources are registered only when asked for.
class KeyPageImages {
public:
    static void ensureLoaded();
};
