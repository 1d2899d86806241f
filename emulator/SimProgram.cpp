#include "SimProgram.h"

#include "CommandInterpreter.h"
#include "ModelTable.h"

#include <algorithm>
#include <cerrno>
#include <cjson/cJSON.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace simkbd {

namespace {

// Unsaved state is written once the host has been quiet this long, or at the latest after
// the second figure: saving never stands between a report and its answer.
constexpr double kSaveQuietMs = 50;
constexpr double kSaveLatestMs = 1000;

} // namespace

SimProgram::SimProgram(ProgramOptions options)
    : options_(std::move(options)), plug_(options_.dir, options_.name),
      bootPlug_(options_.dir, options_.name + "-boot"), volume_(options_.dir, options_.name),
      start_(std::chrono::steady_clock::now()) {}

SimProgram::~SimProgram() {
    closeControl();
    if (signalFd_ >= 0)
        ::close(signalFd_);
}

double SimProgram::nowMs() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
}

std::string SimProgram::descriptorJson(const SimKeyboard& kb) {
    const dravik::SupportedModel& m = kb.model();
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_CreateObject(), cJSON_Delete);
    cJSON* r = root.get();
    cJSON_AddNumberToObject(r, "vendor_id", kb.vendorId());
    cJSON_AddNumberToObject(r, "product_id", kb.productId());
    cJSON_AddNumberToObject(r, "interface_number", m.interfaceNumber);
    cJSON_AddNumberToObject(r, "usage_page", m.usagePage);
    cJSON_AddNumberToObject(r, "usage", m.usage);
    cJSON_AddNumberToObject(r, "release_number", 0x0100);
    cJSON_AddStringToObject(r, "serial_number", kb.state().serial.c_str());
    cJSON_AddStringToObject(r, "manufacturer", "Corvyn");
    const std::string product = kb.isReceiver() ? m.product + " Receiver" : m.product;
    cJSON_AddStringToObject(r, "product", product.c_str());
    cJSON_AddStringToObject(r, "identity", kb.identity().c_str());
    char* text = cJSON_Print(r);
    std::string out = text ? std::string(text) + "\n" : "{}\n";
    cJSON_free(text);
    return out;
}

std::string SimProgram::bootloaderJson(const SimKeyboard& kb) {
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_CreateObject(), cJSON_Delete);
    cJSON* r = root.get();
    cJSON_AddNumberToObject(r, "vendor_id", 0x0416);
    cJSON_AddNumberToObject(r, "product_id", 0x3F00);
    cJSON_AddNumberToObject(r, "interface_number", 0);
    cJSON_AddNumberToObject(r, "usage_page", 0xFF00);
    cJSON_AddNumberToObject(r, "usage", 1);
    cJSON_AddNumberToObject(r, "release_number", 0x0100);
    cJSON_AddStringToObject(r, "serial_number", kb.state().serial.c_str());
    cJSON_AddStringToObject(r, "manufacturer", "Corvyn");
    cJSON_AddStringToObject(r, "product", (kb.model().product + " Bootloader").c_str());
    cJSON_AddStringToObject(r, "identity", kb.identity().c_str());
    char* text = cJSON_Print(r);
    std::string out = text ? std::string(text) + "\n" : "{}\n";
    cJSON_free(text);
    return out;
}

bool SimProgram::updatesThroughVolume(const std::string& model) {
    return model == "PL215BTRGB" || model == "Q28MVBTRGB";
}

bool SimProgram::openControl(std::string* error) {
    const std::string path = options_.dir + "/" + options_.name + ".ctl";
    sockaddr_un addr;
    std::memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) {
        *error = "control socket path too long: " + path;
        return false;
    }
    std::memcpy(addr.sun_path, path.c_str(), path.size() + 1);
    // A control socket that still answers belongs to a running keyboard of the same name.
    const int probe = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (probe >= 0) {
        const bool live = ::connect(probe, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        ::close(probe);
        if (live) {
            *error = "a keyboard named " + options_.name + " already runs in " + options_.dir;
            return false;
        }
    }
    ::unlink(path.c_str());
    controlFd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (controlFd_ < 0 || ::bind(controlFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        ::listen(controlFd_, 8) != 0) {
        *error = "control socket " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

void SimProgram::closeControl() {
    for (ControlClient& c : controlClients_)
        ::close(c.fd);
    controlClients_.clear();
    if (controlFd_ >= 0) {
        ::close(controlFd_);
        controlFd_ = -1;
        ::unlink((options_.dir + "/" + options_.name + ".ctl").c_str());
    }
}

void SimProgram::acceptControl() {
    for (;;) {
        const int fd = ::accept4(controlFd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        controlClients_.push_back({fd, std::string()});
    }
}

bool SimProgram::readControl(ControlClient& client) {
    char buf[4096];
    bool open = true;
    for (;;) {
        const ssize_t n = ::recv(client.fd, buf, sizeof buf, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0) {
            // A client may write its commands and hang up without waiting for the replies:
            // the lines it sent before the end still run.
            open = false;
            break;
        }
        client.buffer.append(buf, static_cast<size_t>(n));
        if (client.buffer.size() > 65536)
            return false; // no command is that long: a confused client
    }
    size_t eol;
    while ((eol = client.buffer.find('\n')) != std::string::npos) {
        std::string line = client.buffer.substr(0, eol);
        client.buffer.erase(0, eol + 1);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string reply = runCommand(line) + "\n";
        if (open &&
            ::send(client.fd, reply.data(), reply.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(reply.size()))
            open = false;
        // The reply leaves after the reports the command queued, so a client that reads
        // its "ok" can rely on them having been sent.
    }
    return open;
}

std::string SimProgram::runCommand(const std::string& line) {
    if (line.rfind("fw", 0) == 0 && (line.size() == 2 || line[2] == ' '))
        return runFirmwareCommand(line);
    CommandInterpreter interpreter(keyboard_);
    CommandResult result = interpreter.run(line, nowMs());
    if (result.ok) {
        switch (result.action) {
        case HostAction::Plug:
            leaveUpdateMode();
            if (!plug()) {
                result.ok = false;
                result.text = "plug failed";
            }
            break;
        case HostAction::Unplug:
            // Pulling the cable takes whatever is on it, the keyboard in its update mode too, and
            // nothing comes back until it is plugged in again.
            leaveUpdateMode();
            unplug();
            break;
        case HostAction::Quit:
            quit_ = true;
            break;
        case HostAction::None:
            break;
        }
    }
    flushOutput();
    return result.reply();
}

bool SimProgram::plug() {
    std::string why;
    if (!plug_.plug(descriptorJson(keyboard_), &why)) {
        std::fprintf(stderr, "corvyn-simkbd: %s\n", why.c_str());
        return false;
    }
    return true;
}

void SimProgram::unplug() {
    if (plug_.hasHost())
        keyboard_.hostClosed();
    plug_.unplug();
}

void SimProgram::readHost() {
    Report in;
    for (;;) {
        const SimPlug::ReadResult r = plug_.read(in);
        if (r == SimPlug::ReadResult::Nothing)
            return;
        if (r == SimPlug::ReadResult::Closed) {
            keyboard_.hostClosed();
            return;
        }
        if (r == SimPlug::ReadResult::WrongSize) {
            std::fprintf(stderr, "corvyn-simkbd: a message that is not 64 bytes was ignored\n");
            continue;
        }
        lastInputMs_ = nowMs();
        trace_.write(true, in);
        keyboard_.receive(in, lastInputMs_);
        if (keyboard_.takeVanish()) {
            unplug();
            return;
        }
        flushOutput();
        if (keyboard_.takeFirmwareRequest()) {
            enterUpdateMode();
            return;
        }
    }
}

std::string SimProgram::runFirmwareCommand(const std::string& line) {
    const std::vector<std::string> w = CommandInterpreter::split(line);
    if (w.size() == 3 && w[1] == "fail") {
        const int n = std::atoi(w[2].c_str());
        boot_.failNextAttempts(n);
        volumeFailures_ = n;
        return "ok";
    }
    if (w.size() == 2 && w[1] == "vanish") {
        boot_.vanishNextAttempt();
        volumeVanish_ = true;
        return "ok";
    }
    if (w.size() == 2 && w[1] == "no-boot") {
        stayAway_ = true;
        return "ok";
    }
    if (w.size() == 3 && w[1] == "late") {
        const int ms = std::atoi(w[2].c_str());
        if (ms <= 0)
            return "error: fw late MS (MS > 0)";
        lateUpdateModeMs_ = ms;
        return "ok";
    }
    if (w.size() == 2 && w[1] == "silent") {
        keyboard_.faults().setImageFault(ImageFault::TakenSilently);
        return "ok";
    }
    if (w.size() == 2 && w[1] == "not-kept") {
        keyboard_.faults().setImageFault(ImageFault::NotKept);
        return "ok";
    }
    if (w.size() == 2 && w[1] == "clear") {
        boot_.failNextAttempts(0);
        volumeFailures_ = 0;
        volumeVanish_ = false;
        stayAway_ = false;
        lateUpdateModeMs_ = 0;
        keyboard_.faults().setImageFault(ImageFault::None);
        return "ok";
    }
    if (w.size() == 2 && w[1] == "state") {
        static const char* names[] = {"keyboard", "bootloader", "volume", "away"};
        std::string where = names[static_cast<int>(phase_)];
        if (phase_ == UpdatePhase::None && !plug_.isPlugged())
            where = "unplugged";
        return "ok " + where + " " + keyboard_.identity();
    }
    return "error: fw fail N | fw vanish | fw no-boot | fw late MS | fw silent | fw not-kept | fw clear | "
           "fw state";
}

void SimProgram::enterUpdateMode() {
    unplug();
    if (stayAway_) {
        stayAway_ = false;
        phase_ = UpdatePhase::Away;
        std::fprintf(stderr, "corvyn-simkbd: update mode requested; staying away (fault)\n");
        return;
    }
    if (lateUpdateModeMs_ > 0) {
        // Away until the update device shows up, as a drive that takes its time to mount.
        phase_ = UpdatePhase::Away;
        updateModeAtMs_ = nowMs() + lateUpdateModeMs_;
        lateUpdateModeMs_ = 0;
        return;
    }
    if (showUpdateDevice())
        return;
    // The update mode could not be entered: the keyboard comes back as it was.
    phase_ = UpdatePhase::Away;
    returnAtMs_ = nowMs() + 500;
}

bool SimProgram::showUpdateDevice() {
    const std::string& model = keyboard_.model().model;
    if (updatesThroughVolume(model)) {
        if (volume_.create(model)) {
            phase_ = UpdatePhase::Volume;
            return true;
        }
    } else {
        boot_.setModel(model);
        boot_.reset();
        std::string why;
        if (bootPlug_.plug(bootloaderJson(keyboard_), &why)) {
            phase_ = UpdatePhase::Bootloader;
            return true;
        }
        std::fprintf(stderr, "corvyn-simkbd: %s\n", why.c_str());
    }
    return false;
}

void SimProgram::leaveUpdateMode() {
    bootPlug_.unplug();
    volume_.remove();
    phase_ = UpdatePhase::None;
    returnAtMs_ = -1;
    updateModeAtMs_ = -1;
}

void SimProgram::readBootloader() {
    Report in;
    for (;;) {
        const SimPlug::ReadResult r = bootPlug_.read(in);
        if (r == SimPlug::ReadResult::Nothing)
            return;
        if (r == SimPlug::ReadResult::Closed) {
            boot_.reset();
            return;
        }
        if (r == SimPlug::ReadResult::WrongSize)
            continue;
        trace_.write(true, in);
        std::optional<Report> out = boot_.receive(in);
        if (boot_.takeVanish()) {
            // Pulled mid-write: the old firmware is still whole and starts again.
            bootPlug_.unplug();
            phase_ = UpdatePhase::Away;
            returnAtMs_ = nowMs() + 1000;
            return;
        }
        if (const auto identity = boot_.takeFlashed()) {
            const ImageFault fault = keyboard_.faults().takeImageFault();
            if (fault != ImageFault::NotKept)
                keyboard_.setFirmwareVersion(identityField(*identity, 5));
            if (fault == ImageFault::TakenSilently)
                out.reset();
            returnAtMs_ = nowMs() + 300;
        }
        // The answer passes the same fault switches as the keyboard's own answers.
        const auto sent = out ? keyboard_.answerNow(in[1], *out) : std::nullopt;
        if (sent && bootPlug_.hasHost() && bootPlug_.write(sent->report, sent->length))
            trace_.write(false, sent->report, sent->length);
    }
}

void SimProgram::stepUpdateMode() {
    if (updateModeAtMs_ >= 0 && nowMs() >= updateModeAtMs_) {
        updateModeAtMs_ = -1;
        if (!showUpdateDevice())
            returnAtMs_ = nowMs() + 500;
    }
    if (phase_ == UpdatePhase::Volume && returnAtMs_ < 0 && volumeVanish_ && volume_.writeSeen()) {
        // Pulled while the image is being written: no verdict, the old firmware starts again.
        volumeVanish_ = false;
        volume_.remove();
        phase_ = UpdatePhase::Away;
        returnAtMs_ = nowMs() + 1000;
    }
    if (phase_ == UpdatePhase::Volume && returnAtMs_ < 0) {
        std::string version;
        const bool refuse = volumeFailures_ > 0;
        const bool silent = !refuse && keyboard_.faults().imageFaultPending() == ImageFault::TakenSilently;
        const auto verdict = volume_.take(keyboard_.model().model, refuse, &version, !silent);
        if (verdict != SimUpdateVolume::Verdict::Nothing) {
            if (volumeFailures_ > 0)
                --volumeFailures_;
            if (verdict == SimUpdateVolume::Verdict::Flashed &&
                keyboard_.faults().takeImageFault() != ImageFault::NotKept)
                keyboard_.setFirmwareVersion(version);
            // The stand-in library reads the verdict before the volume goes away.
            returnAtMs_ = nowMs() + 400;
        }
    }
    if (returnAtMs_ >= 0 && nowMs() >= returnAtMs_) {
        leaveUpdateMode();
        plug();
    }
}

void SimProgram::flushOutput() {
    for (const SimKeyboard::Outgoing& o : keyboard_.takeOutgoing(nowMs())) {
        // Without a host nobody reads the keyboard: its reports are lost, as on a bus.
        if (plug_.hasHost() && plug_.write(o.report, o.length))
            trace_.write(false, o.report, o.length);
    }
    if (keyboard_.dirty() && dirtySinceMs_ < 0)
        dirtySinceMs_ = nowMs();
}

void SimProgram::saveWhenIdle(bool force) {
    if (!keyboard_.dirty()) {
        dirtySinceMs_ = -1;
        return;
    }
    const double now = nowMs();
    if (force || now - lastInputMs_ >= kSaveQuietMs ||
        (dirtySinceMs_ >= 0 && now - dirtySinceMs_ >= kSaveLatestMs)) {
        std::string why;
        if (!keyboard_.saveState(&why))
            std::fprintf(stderr, "corvyn-simkbd: %s\n", why.c_str());
        dirtySinceMs_ = -1;
    }
}

int SimProgram::run() {
    std::string why;
    options_.config.autoSave = false;
    if (!keyboard_.init(options_.config, &why)) {
        std::fprintf(stderr, "corvyn-simkbd: %s\n", why.c_str());
        return 1;
    }
    if (options_.keyboardAbsent) {
        if (!keyboard_.isReceiver()) {
            std::fprintf(stderr, "corvyn-simkbd: --keyboard-absent needs --receiver\n");
            return 1;
        }
        keyboard_.setReceiverKeyboardPresent(false);
    }
    if (!options_.tracePath.empty() && !trace_.open(options_.tracePath, &why)) {
        std::fprintf(stderr, "corvyn-simkbd: %s\n", why.c_str());
        return 1;
    }

    sigset_t mask;
    sigemptyset(&mask);
    sigaddset(&mask, SIGTERM);
    sigaddset(&mask, SIGINT);
    sigaddset(&mask, SIGHUP);
    sigprocmask(SIG_BLOCK, &mask, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
    signalFd_ = ::signalfd(-1, &mask, SFD_CLOEXEC | SFD_NONBLOCK);
    if (signalFd_ < 0) {
        std::fprintf(stderr, "corvyn-simkbd: signalfd: %s\n", std::strerror(errno));
        return 1;
    }

    // The control socket exists before the descriptor: whoever sees the keyboard arrive can
    // already steer it.
    if (!SimPlug::prepareFolder(options_.dir, &why) || !openControl(&why)) {
        std::fprintf(stderr, "corvyn-simkbd: %s\n", why.c_str());
        return 1;
    }
    if (options_.startPlugged && !plug())
        return 1;
    for (const std::string& c : options_.controls) {
        const std::string reply = runCommand(c);
        if (reply.rfind("ok", 0) != 0) {
            std::fprintf(stderr, "corvyn-simkbd: --control \"%s\": %s\n", c.c_str(), reply.c_str());
            unplug();
            return 1;
        }
    }
    std::printf("corvyn-simkbd: %s %s%s in %s\n", options_.name.c_str(), keyboard_.model().model.c_str(),
                keyboard_.isReceiver() ? " (receiver)" : "", options_.dir.c_str());
    std::fflush(stdout);

    while (!quit_) {
        std::vector<pollfd> fds;
        fds.push_back({signalFd_, POLLIN, 0});
        fds.push_back({controlFd_, POLLIN, 0});
        const size_t listenAt = fds.size();
        fds.push_back({plug_.listenFd(), POLLIN, 0}); // -1 while unplugged: poll skips it
        const size_t hostAt = fds.size();
        fds.push_back({plug_.clientFd(), POLLIN, 0});
        const size_t bootListenAt = fds.size();
        fds.push_back({bootPlug_.listenFd(), POLLIN, 0});
        const size_t bootHostAt = fds.size();
        fds.push_back({bootPlug_.clientFd(), POLLIN, 0});
        const size_t clientsAt = fds.size();
        for (const ControlClient& c : controlClients_)
            fds.push_back({c.fd, POLLIN, 0});

        int timeout = -1;
        const double now = nowMs();
        if (const auto due = keyboard_.nextDueMs())
            timeout = std::max(0, static_cast<int>(*due - now + 0.999));
        if (keyboard_.dirty()) {
            const int save = static_cast<int>(kSaveQuietMs) + 1;
            timeout = timeout < 0 ? save : std::min(timeout, save);
        }
        // The volume is looked at every 50 ms for a written image; a return to keyboard mode is due.
        if (phase_ == UpdatePhase::Volume)
            timeout = timeout < 0 ? 50 : std::min(timeout, 50);
        for (const double at : {returnAtMs_, updateModeAtMs_}) {
            if (at < 0)
                continue;
            const int due = std::max(0, static_cast<int>(at - now + 0.999));
            timeout = timeout < 0 ? due : std::min(timeout, due);
        }
        const int n = ::poll(fds.data(), fds.size(), timeout);
        if (n < 0 && errno != EINTR) {
            std::fprintf(stderr, "corvyn-simkbd: poll: %s\n", std::strerror(errno));
            break;
        }
        if (n > 0) {
            if (fds[0].revents & POLLIN) {
                signalfd_siginfo info;
                while (::read(signalFd_, &info, sizeof info) == sizeof info)
                    quit_ = true;
            }
            if (fds[hostAt].revents & (POLLIN | POLLHUP | POLLERR))
                readHost();
            if (fds[listenAt].revents & POLLIN)
                plug_.acceptHost();
            if (fds[bootHostAt].revents & (POLLIN | POLLHUP | POLLERR))
                readBootloader();
            if (fds[bootListenAt].revents & POLLIN)
                bootPlug_.acceptHost();
            // Control clients: read what came, drop those that went away.
            std::vector<int> gone;
            for (size_t i = clientsAt; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                    continue;
                auto it = std::find_if(controlClients_.begin(), controlClients_.end(),
                                       [&](const ControlClient& c) { return c.fd == fds[i].fd; });
                if (it != controlClients_.end() && !readControl(*it))
                    gone.push_back(it->fd);
            }
            for (int fd : gone) {
                ::close(fd);
                controlClients_.erase(std::remove_if(controlClients_.begin(), controlClients_.end(),
                                                     [&](const ControlClient& c) { return c.fd == fd; }),
                                      controlClients_.end());
            }
            if (fds[1].revents & POLLIN)
                acceptControl();
        }
        flushOutput();
        stepUpdateMode();
        saveWhenIdle(false);
    }

    leaveUpdateMode();
    unplug();
    closeControl();
    saveWhenIdle(true);
    return 0;
}

} // namespace simkbd
