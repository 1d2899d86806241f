// The lighting page's pictures are compiled into this library; a static library's resources are
// registered only when something asks for them, which the page does when it is built.
#pragma once

class LightingImages {
public:
    static void ensureLoaded();
};
