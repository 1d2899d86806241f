// The software keyboard's core: one keyboard (or receiver) of a supported model, answering the
// 64-byte host reports from the keyboard's side. No sockets and no clock of its own: the caller
// feeds reports with the time in milliseconds and collects what the keyboard sends.
#pragma once

#include "FaultPlan.h"
#include "HexText.h"
#include "SimState.h"

#include <optional>
#include <string>
#include <vector>

namespace dravik {
struct SupportedModel;
struct UsbId;
} // namespace dravik

namespace simkbd {

struct SimConfig {
    std::string model;                 // model code of the supported-model table
    bool receiver = false;             // a 2.4G receiver with its keyboard behind it
    std::optional<std::string> serial; // replaces the stored serial number (any text, even a bad one)
    std::string statePath;             // state file; empty keeps the state in memory only
    bool autoSave = true;              // save after every report that changed the state
    std::string firmwareVersion = "V1.0.0";
};

class SimKeyboard {
public:
    // Loads the state file when it exists, else starts from the model's defaults.
    bool init(const SimConfig& config, std::string* error = nullptr);

    const dravik::SupportedModel& model() const { return *model_; }
    bool isReceiver() const { return config_.receiver; }
    uint16_t vendorId() const;
    uint16_t productId() const;
    // "chip,number,kind,code,model,version": the model code is the fifth field.
    std::string identity() const;

    // One report from the host.
    void receive(const Report& in, double nowMs);
    // A report on its way to the host: only its first `length` bytes leave (a fault may cut an
    // answer short; the report holds zeros past them).
    struct Outgoing {
        Report report;
        size_t length = 64;
    };
    // Everything due at `nowMs`, in sending order.
    std::vector<Outgoing> takeOutgoing(double nowMs);
    // The same, as whole reports.
    std::vector<Report> takeOutput(double nowMs);
    // What the fault switches make of the answer `out` to host command `hostCommand` that goes out
    // at once (the bootloader's): nothing when it is dropped; a delay does not apply.
    std::optional<Outgoing> answerNow(uint8_t hostCommand, Report out);
    // When the next held-back answer falls due; nullopt when none is held.
    std::optional<double> nextDueMs() const;
    // The host closed the device: held answers are lost with the connection.
    void hostClosed();
    // Set by a vanish fault; reading clears it.
    bool takeVanish();
    // Set by host 0x0A; reading clears it.
    bool takeFirmwareRequest();

    // Unsolicited reports.
    void sendStatus(double nowMs);
    void sendKeyState(const std::array<uint8_t, 8>& report, double nowMs);
    void sendFullKey(const std::array<uint8_t, 13>& keys, double nowMs);
    // A light change made on the keyboard: stores it, then 0x07 (target 0) or 0x08 (target 1).
    void changeLightOnKeyboard(int target, const LightSetting& setting, double nowMs);
    // The keyboard switched to its custom light from `slot`: 0x09.
    void sendCustomSlot(int slot, double nowMs);
    void sendPcAction(uint8_t key, bool pressed, double nowMs);
    void sendRaw(const Report& report, double nowMs);
    // A flood: `count` unsolicited reports taken from `reports` in turn, the first at nowMs and
    // then `perSecond` a second, on top of the answers. A new flood replaces one under way.
    void startFlood(std::vector<Report> reports, long count, double perSecond, double nowMs);
    void stopFlood() { flood_ = Flood{}; }
    // Flood reports handed out so far, and how many the flood has in all.
    long floodSent() const { return flood_.sent; }
    long floodCount() const { return flood_.count; }

    // Run-time settings.
    void setReceiverKeyboardPresent(bool present) { keyboardPresent_ = present; }
    bool receiverKeyboardPresent() const { return keyboardPresent_; }
    void setBattery(int percent);
    void setCharging(int state);
    void setSerial(const std::string& serial);
    // After a firmware update: the identity's version field from now on.
    void setFirmwareVersion(const std::string& version) { config_.firmwareVersion = version; }
    void setModes(int target, const ModeList& modes);
    FaultPlan& faults() { return faults_; }

    const SimState& state() const { return state_; }
    bool dirty() const { return dirty_; }
    bool saveState(std::string* error = nullptr);

    // Decoding the onboard memory: layer byte 0 (Default) or 2 (FN), as 0x17 wrote it.
    KeyEntry keyEntry(int layerByte, int row, int col) const;
    const MacroSlot& macro(int slot) const { return state_.macros.at(slot); }
    // Download status the next status report will carry (0 none, 1 ok, 2 failed).
    int pendingDownloadStatus() const { return downloadStatus_; }

    // What the host streamed and wrote, for tests and the dump.
    bool syncOn() const { return syncOn_; }
    int streamPackets() const { return streamPackets_; }
    // Colour-stream batches (key packets 0-7 then the side packets, each once and in order) that
    // arrived whole, and those another batch cut short; a batch counts when the next one begins.
    int streamBatches() const { return streamBatches_; }
    int streamPartialBatches() const { return streamPartialBatches_; }
    // The longest time between the starts of two batches, in milliseconds.
    double streamLongestGapMs() const { return streamLongestGapMs_; }
    int syncFrames() const { return syncFrames_; }
    const std::array<uint8_t, kMatrixKeys * 3>& streamKeyColours() const { return streamKeys_; }
    const std::vector<uint8_t>& streamSideColours() const { return streamSide_; }
    const Report& lastSyncFrame() const { return lastSyncFrame_; }
    const std::array<uint8_t, 8>& filteredKeyReport() const { return filteredKeys_; }
    const std::array<uint8_t, 13>& fullKeyEcho() const { return fullKeyEcho_; }

    // The state plus the run-time observations, one line of JSON.
    std::string dumpJson() const;

private:
    struct Pending {
        double due;
        unsigned long order;
        Report report;
        size_t length = 64;
    };

    static Report make(uint8_t cmd, uint8_t sel = 0);
    Report statusReport();
    Report modeListReport(uint8_t cmd, const ModeList& list) const;
    Report lightReport(uint8_t cmd, const LightSetting& s) const;
    void answer(uint8_t hostCommand, Report out, double nowMs);
    // Garbage and a cut applied to an answer; the bytes that leave.
    size_t spoil(const AnswerFault& fault, Report& out);
    void push(const Report& r, double dueMs, size_t length = 64);
    void changed();
    void onboardMacro(const Report& in);
    void onboardKeys(const Report& in);
    void colourStream(const Report& in, double nowMs);
    void endStreamBatch();
    void resetOnboard();

    SimConfig config_;
    const dravik::SupportedModel* model_ = nullptr;
    SimState state_;
    FaultPlan faults_;
    bool keyboardPresent_ = true;
    bool dirty_ = false;
    bool vanish_ = false;
    bool firmwareRequest_ = false;
    std::vector<Pending> pending_;
    unsigned long order_ = 0;
    struct Flood {
        std::vector<Report> reports;
        long count = 0;
        long sent = 0;
        double startMs = 0;
        double perSecond = 0;
        double dueMs(long n) const { return startMs + double(n) * 1000.0 / perSecond; }
    };
    Flood flood_;
    uint32_t garbageSeed_ = 0x9E3779B9u;

    // Onboard download bookkeeping: packets of each slot since the last finished download.
    std::array<uint8_t, kMacroSlots> downloadPackets_{};
    bool downloadBadSlot_ = false;
    bool downloadJustEvaluated_ = false;
    int lastDownloadResult_ = 0;
    int downloadStatus_ = 0;

    bool syncOn_ = false;
    int streamPackets_ = 0;
    int streamBatches_ = 0;
    int streamPartialBatches_ = 0;
    double streamLongestGapMs_ = 0;
    // The batch under way: packets taken in order so far, -1 before the first.
    int batchPackets_ = -1;
    bool batchBroken_ = false;
    double batchStartMs_ = 0;
    int syncFrames_ = 0;
    std::array<uint8_t, kMatrixKeys * 3> streamKeys_{};
    std::vector<uint8_t> streamSide_;
    Report lastSyncFrame_{};
    std::array<uint8_t, 8> filteredKeys_{};
    std::array<uint8_t, 13> fullKeyEcho_{};
};

} // namespace simkbd
