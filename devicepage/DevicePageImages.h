// The device page's pictures are compiled into this library; a static library's resources are
// registered only when something asks for them, which every widget showing them does here.
#pragma once

class DevicePageImages {
public:
    static void ensureLoaded();
};
