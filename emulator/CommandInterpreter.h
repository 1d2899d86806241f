// The text commands of the control socket and of --control on the command line.
#pragma once

#include <string>
#include <vector>

namespace simkbd {

class SimKeyboard;

enum class HostAction { None, Plug, Unplug, Quit };

struct CommandResult {
    bool ok = false;
    std::string text;                     // reply after "ok " or "error: "
    HostAction action = HostAction::None; // for the program: what it must do with the socket
    // The one-line reply the control socket sends.
    std::string reply() const;
};

class CommandInterpreter {
public:
    explicit CommandInterpreter(SimKeyboard& keyboard) : keyboard_(keyboard) {}

    // One command line; unsolicited reports are queued on the keyboard at `nowMs`.
    CommandResult run(const std::string& line, double nowMs);

    static std::vector<std::string> split(const std::string& line);
    static const char* help();

private:
    SimKeyboard& keyboard_;
};

} // namespace simkbd
