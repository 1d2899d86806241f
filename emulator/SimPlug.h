// A plugged simulated keyboard: the listening SOCK_SEQPACKET socket D/N.sock, its one host
// connection, and the descriptor D/N.json that announces it. The folder, the names a keyboard may
// have and the two file names follow the host's folder rule (dravik::SimFolder).
#pragma once

#include "HexText.h"
#include "SimFolder.h"

#include <string>

namespace simkbd {

class SimPlug {
public:
    SimPlug(std::string dir, std::string name);
    ~SimPlug();
    SimPlug(const SimPlug&) = delete;
    SimPlug& operator=(const SimPlug&) = delete;

    // mkdir -p with mode 0700 for what it creates.
    static bool makeDirs(const std::string& dir);
    // The plug-in folder, made as makeDirs does, and only when it is then a folder of the user's
    // own that nobody else may write to (the host refuses any other); else false and why.
    static bool prepareFolder(const std::string& dir, std::string* why);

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
    // False when the report could not be sent (the connection is then closed if it broke). Only
    // the first `length` bytes leave: a message shorter than a report, as a faulty keyboard sends.
    bool write(const Report& report, size_t length = 64);
    void closeHost();

    // The host's own folder rule names both files, so the keyboard is found where it plugs in.
    std::string socketPath() const { return dravik::SimFolder(dir_).socketPath(name_); }
    std::string descriptorPath() const { return dravik::SimFolder(dir_).descriptorPath(name_); }

private:
    std::string dir_;
    std::string name_;
    int listenFd_ = -1;
    int clientFd_ = -1;
};

} // namespace simkbd
