// The one entry point of every test program (corvyn_add_test links it; APP names the kind of Qt
// application it starts: plain, core, gui, widgets or xvfb). Before anything else it moves HOME and
// the XDG folders into a sandbox of the program's own (TestSandbox). A test program that needs more
// before or after its application object exists registers it at namespace scope:
//     const testmain::BeforeApp prepared([] { ... });
#pragma once

#include <functional>
#include <string>

class XvfbServer;

namespace testmain {

struct BeforeApp {
    explicit BeforeApp(std::function<void()> run);
};
struct AfterApp {
    explicit AfterApp(std::function<void()> run);
};

// The sandbox folder; HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME, XDG_STATE_HOME and
// XDG_RUNTIME_DIR are its subfolders home, config, data, cache, state and runtime.
const std::string& sandboxRoot();

// The screen of an xvfb program's private X server ("1920x1080x24" unless a BeforeApp says else).
void setScreen(const char* screen);
// That server while the tests run; nullptr in the other kinds.
XvfbServer* xvfb();

} // namespace testmain
