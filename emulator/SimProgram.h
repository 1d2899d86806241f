// The corvyn-simkbd process: one keyboard on its plug-in socket, a control socket beside it,
// a trace, and a single-threaded poll() loop until SIGTERM or SIGINT.
#pragma once

#include "SimBootloader.h"
#include "SimKeyboard.h"
#include "SimPlug.h"
#include "SimUpdateVolume.h"
#include "TraceLog.h"

#include <chrono>
#include <string>
#include <vector>

namespace simkbd {

struct ProgramOptions {
    SimConfig config;
    std::string dir;
    std::string name;
    std::string tracePath;
    bool keyboardAbsent = false; // receiver: start with its keyboard away
    bool startPlugged = true;
    std::vector<std::string> controls; // control commands run once plugged
};

class SimProgram {
public:
    explicit SimProgram(ProgramOptions options);
    ~SimProgram();
    SimProgram(const SimProgram&) = delete;
    SimProgram& operator=(const SimProgram&) = delete;

    // 0 after a clean stop, 1 when the keyboard could not start.
    int run();

    // The descriptor text of the plugged keyboard.
    static std::string descriptorJson(const SimKeyboard& keyboard);
    // The descriptor of the same keyboard in its bootloader (update-mode USB id).
    static std::string bootloaderJson(const SimKeyboard& keyboard);
    // Keyboards on the chip-vendor processor come back as a volume, the others as a bootloader.
    static bool updatesThroughVolume(const std::string& model);

private:
    struct ControlClient {
        int fd;
        std::string buffer;
    };

    double nowMs() const;
    bool openControl(std::string* error);
    void closeControl();
    void acceptControl();
    bool readControl(ControlClient& client);
    std::string runCommand(const std::string& line);
    bool plug();
    void unplug();
    void readHost();
    void flushOutput();
    void saveWhenIdle(bool force);
    // Firmware-update mode: after the host's 0x0A the keyboard leaves and comes back as its
    // bootloader or its volume; once an image was taken (or the write failed) it returns.
    enum class UpdatePhase { None, Bootloader, Volume, Away };
    void enterUpdateMode();
    // The bootloader or the volume shows up; false when it could not.
    bool showUpdateDevice();
    void leaveUpdateMode();
    void readBootloader();
    void stepUpdateMode();
    std::string runFirmwareCommand(const std::string& line);

    ProgramOptions options_;
    SimKeyboard keyboard_;
    SimPlug plug_;
    TraceLog trace_;
    SimPlug bootPlug_;
    SimBootloader boot_;
    SimUpdateVolume volume_;
    UpdatePhase phase_ = UpdatePhase::None;
    double returnAtMs_ = -1;     // when the keyboard plugs back in after its update mode
    int volumeFailures_ = 0;     // fault: images the volume refuses
    bool volumeVanish_ = false;  // fault: the volume is pulled while the next image is written
    bool stayAway_ = false;      // fault: the next 0x0A unplugs and nothing comes back
    int lateUpdateModeMs_ = 0;   // fault: the next update device shows up this long after the keyboard left
    double updateModeAtMs_ = -1; // when a late update device shows up
    int controlFd_ = -1;
    int signalFd_ = -1;
    std::vector<ControlClient> controlClients_;
    bool quit_ = false;
    double lastInputMs_ = 0;
    double dirtySinceMs_ = -1;
    std::chrono::steady_clock::time_point start_;
};

} // namespace simkbd
