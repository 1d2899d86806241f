// The one way tests and benchmarks plug software keyboards (corvyn-simkbd, emulator/): each one a
// process of its own in a plug-in folder (a temporary one of the rig's, or one given), reached
// through its control socket, stopped with SIGTERM when asked or when the rig goes. Plain C++ so
// the SDK's tests and benchmarks use it too; SimRig is the same rig for the Qt tests.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

class SimKeyboardRig {
public:
    // Whether each keyboard writes its trace (every report in and out) to tracePath(name).
    enum class Trace { Off, On };

    // An empty folder means a temporary one, removed with the rig.
    explicit SimKeyboardRig(std::string folder = {}, Trace trace = Trace::Off);
    ~SimKeyboardRig();
    SimKeyboardRig(const SimKeyboardRig&) = delete;
    SimKeyboardRig& operator=(const SimKeyboardRig&) = delete;

    // Starts keyboard `name` of `model` with the program's further arguments (say "--receiver",
    // "--unplugged", "--serial", "S1"). True once it is plugged
    // (for "--unplugged": once its control socket is there).
    bool add(const std::string& name, const std::string& model, const std::vector<std::string>& args = {});
    bool plug(const std::string& name);
    bool unplug(const std::string& name);
    // SIGTERM and the wait for its end; true when it ended by itself (not killed, not crashed).
    bool stop(const std::string& name);
    // One control command; its one-line reply ("ok ..." or "error: ..."), or "error: ..." when the
    // keyboard cannot be reached.
    std::string control(const std::string& name, const std::string& command);

    const std::string& folder() const { return m_folder; }
    bool ok() const { return !m_folder.empty(); }
    bool plugged(const std::string& name) const; // its descriptor is there
    std::string tracePath(const std::string& name) const { return m_folder + "/" + name + ".trace"; }
    // The reports keyboard `name` has received so far (its trace), in order, each as 128 hex digits.
    std::vector<std::string> receivedReports(const std::string& name) const;
    static std::string pathOf(const std::string& name) { return "sim:" + name; }
    // One report of every kind a keyboard sends (status, mode lists, key states, light settings,
    // custom slots, answers, serial number, computer-side action, an unknown one), as the keyboard's
    // "flood" command takes them.
    static std::string everyKindOfReport();

    // What the rig does while it waits for a keyboard, every few milliseconds (a Qt test keeps its
    // event loop turning); by default it sleeps.
    static void setIdle(std::function<void(int ms)> idle);

private:
    // Waits until done() or the deadline; with a process, also ends the wait when it ends (ended).
    bool waitFor(const std::function<bool()>& done, pid_t process = -1, bool* ended = nullptr);

    std::string m_folder;
    bool m_ownFolder = false;
    Trace m_trace = Trace::Off;
    std::map<std::string, pid_t> m_processes;
};
