#pragma once

// The resources compiled into the data library (default configuration, theme files). A static
// library's resources are linked in only when something registers them; every reader calls this.
class DAppDataResources {
public:
    static void ensureLoaded();
};
