// A plugged simulated keyboard: the listening SOCK_SEQPACKET socket D/N.sock, its one host
// connection, and the descriptor D/N.json that announces it.
#pragma once

#include "HexText.h"

#include <string>

namespace simkbd {

class SimPlug {
public:
    SimPlug(std::string dir, std::string name);
    ~SimPlug();
    SimPlug(const SimPlug&) = delete;
    SimPlug& operator=(const SimPlug&) = delete;

    // $CORVYN_SIM_DIR, else $XDG_RUNTIME_DIR/corvyn-sim, else /tmp/corvyn-sim-<uid>.
    static std::string defaultDir();
    // mkdir -p with mode 0700 for what it creates.
    static bool makeDirs(const std::string& dir);
    // The names the host's enumeration lists: printable ASCII without '/', not starting with
    // '.', at most 64 bytes. A keyboard under any other name would be plugged and never seen.
    static bool isValidName(const std::string& name);

    // Listens, then writes the descriptor (temporary file, rename). Refuses when a live keyboard
    // already answers on the socket path.
    bool plug(const std::string& descriptorJson, std::string* error = nullptr);
    // Descriptor first, then the connection and the socket.
    void unplug();
    bool isPlugged() const { return listenFd_ >= 0; }

    int listenFd() const { return listenFd_; }
    int clientFd() const { return clientFd_; }
    bool hasHost() const { return clientFd_ >= 0; }

    // The listening socket is readable: take the connection, or turn a second one away.
    void acceptHost();

    enum class ReadResult { Report, WrongSize, Nothing, Closed };
    ReadResult read(Report& report);
    // False when the report could not be sent (the connection is then closed if it broke).
    bool write(const Report& report);
    void closeHost();

    std::string socketPath() const { return dir_ + "/" + name_ + ".sock"; }
    std::string descriptorPath() const { return dir_ + "/" + name_ + ".json"; }

private:
    std::string dir_;
    std::string name_;
    int listenFd_ = -1;
    int clientFd_ = -1;
};

} // namespace simkbd
