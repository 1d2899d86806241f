#include "SimKeyboard.h"

#include "ModelTable.h"

#include <algorithm>
#include <cjson/cJSON.h>
#include <cstdio>
#include <memory>
#include <sys/stat.h>

namespace simkbd {

namespace {

// Host commands (byte 1).
enum : uint8_t {
    kHeartbeat = 0x00,
    kInquireSideModes = 0x01,
    kKeyReport = 0x03,
    kFullKeyEcho = 0x04,
    kKbLight = 0x06,
    kSideLight = 0x07,
    kCustomLeds = 0x08,
    kInquireKbModes = 0x09,
    kFirmware = 0x0A,
    kCheckLayout = 0x0D,
    kColourStream = 0x0E,
    kSettings = 0x13,
    kSnInquiry = 0x14,
    kWriteSn = 0x15,
    kSyncSwitch = 0x16,
    kOnboardKeys = 0x17,
    kOnboardMacro = 0x18,
    kSyncFrame = 0x28,
};

constexpr uint8_t kMarker = 0xA5;
constexpr int kKeysPerStreamPacket = 18;
constexpr int kStreamKeyPackets = 8;

bool fileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

} // namespace

bool SimKeyboard::init(const SimConfig& config, std::string* error) {
    config_ = config;
    model_ = dravik::ModelTable::builtin().find(config.model);
    if (!model_) {
        if (error)
            *error = "unknown model \"" + config.model + "\"";
        return false;
    }
    if (config.receiver && !model_->receiver) {
        if (error)
            *error = "model " + config.model + " has no receiver";
        return false;
    }
    state_ = SimState::defaults(*model_);
    if (!config.statePath.empty() && fileExists(config.statePath)) {
        std::string why;
        if (!state_.load(config.statePath, &why)) {
            // Never overwrite a state file we cannot read: the user may want it back.
            if (error)
                *error = "state file unusable: " + why;
            return false;
        }
    } else {
        dirty_ = true; // a new state file is written with the defaults
    }
    if (config.serial)
        setSerial(*config.serial);
    streamSide_.assign(static_cast<size_t>(model_->sideLeds) * 3, 0);
    if (config_.autoSave && dirty_)
        saveState();
    return true;
}

uint16_t SimKeyboard::vendorId() const {
    return config_.receiver ? model_->receiver->vid : model_->wired.vid;
}
uint16_t SimKeyboard::productId() const {
    return config_.receiver ? model_->receiver->pid : model_->wired.pid;
}

std::string SimKeyboard::identity() const {
    return "CVK32F1,01," + std::string(config_.receiver ? "receiver" : "keyboard") + "," +
           dravik::formatHex16(productId()) + "," + model_->model + "," + config_.firmwareVersion;
}

Report SimKeyboard::make(uint8_t cmd, uint8_t sel) {
    Report r{};
    r[0] = 1;
    r[1] = cmd;
    r[2] = sel;
    return r;
}

Report SimKeyboard::statusReport() {
    Report r = make(0x01);
    r[5] = 8;
    const bool keyboardThere = !config_.receiver || keyboardPresent_;
    // The key filter is on while any lock asks the program to hold keys back.
    r[6] = std::any_of(state_.locks.begin(), state_.locks.end(), [](uint8_t v) { return v != 0; }) ? 1 : 0;
    r[9] = keyboardThere ? static_cast<uint8_t>(state_.charging) : 0;
    r[10] = keyboardThere ? static_cast<uint8_t>(state_.battery) : 0;
    r[11] = config_.receiver ? 1 : 0;
    r[12] = config_.receiver && !keyboardPresent_ ? 1 : 0;
    // One-shot: a latched result would count against every later download.
    r[13] = static_cast<uint8_t>(downloadStatus_);
    downloadStatus_ = 0;
    return r;
}

Report SimKeyboard::modeListReport(uint8_t cmd, const ModeList& list) const {
    Report r = make(cmd);
    size_t i = 6;
    for (uint8_t m : list.modes) {
        if (i >= 61)
            break; // keep room for the marker and the two maxima
        r[i++] = m;
    }
    // Always a marker: without one every byte of the payload would read as a mode.
    r[i++] = kMarker;
    r[i++] = list.speedMax;
    r[i++] = list.brightnessMax;
    r[5] = static_cast<uint8_t>(i - 6);
    return r;
}

Report SimKeyboard::lightReport(uint8_t cmd, const LightSetting& s) const {
    Report r = make(cmd);
    r[5] = 12;
    const auto bytes = s.toBytes();
    std::copy(bytes.begin(), bytes.end(), r.begin() + 6);
    return r;
}

void SimKeyboard::push(const Report& r, double dueMs, size_t length) {
    pending_.push_back({dueMs, order_++, r, length});
}

size_t SimKeyboard::spoil(const AnswerFault& f, Report& out) {
    if (f.garbage) {
        // Bytes 0 and 1 stay, so the garbage reaches the parser of that answer.
        for (size_t i = 2; i < out.size(); ++i) {
            garbageSeed_ ^= garbageSeed_ << 13;
            garbageSeed_ ^= garbageSeed_ >> 17;
            garbageSeed_ ^= garbageSeed_ << 5;
            out[i] = static_cast<uint8_t>(garbageSeed_);
        }
    }
    if (f.cutTo <= 0 || size_t(f.cutTo) >= out.size())
        return out.size();
    std::fill(out.begin() + f.cutTo, out.end(), 0);
    return size_t(f.cutTo);
}

void SimKeyboard::answer(uint8_t hostCommand, Report out, double nowMs) {
    const AnswerFault f = faults_.onAnswer(hostCommand);
    if (f.drop)
        return;
    const size_t length = spoil(f, out);
    push(out, nowMs + f.delayMs, length);
}

std::optional<SimKeyboard::Outgoing> SimKeyboard::answerNow(uint8_t hostCommand, Report out) {
    const AnswerFault f = faults_.onAnswer(hostCommand);
    if (f.drop)
        return std::nullopt;
    const size_t length = spoil(f, out);
    return Outgoing{out, length};
}

void SimKeyboard::changed() {
    dirty_ = true;
    if (config_.autoSave)
        saveState();
}

bool SimKeyboard::saveState(std::string* error) {
    if (config_.statePath.empty()) {
        dirty_ = false;
        return true;
    }
    if (!state_.save(config_.statePath, error))
        return false;
    dirty_ = false;
    return true;
}

void SimKeyboard::receive(const Report& in, double nowMs) {
    const uint8_t cmd = in[1];
    const uint8_t sel = in[2];
    const bool vanishNow = faults_.onReceived(cmd);
    if (faults_.onRefused(cmd)) {
        // The report never made it into the keyboard: nothing applied, nothing answered.
        vanish_ = vanish_ || vanishNow;
        return;
    }
    // Behind a receiver whose keyboard is away only the receiver answers: its status, the
    // paired keyboard's serial number and capabilities, and the firmware switch. The serial
    // number it reports it also takes: otherwise a short one would be replaced by a new one
    // on every open and the keyboard's profile folder would change each time.
    const bool keyboardThere = !config_.receiver || keyboardPresent_;
    const bool receiverOwn = cmd == kHeartbeat || cmd == kSnInquiry || cmd == kWriteSn ||
                             cmd == kInquireKbModes || cmd == kInquireSideModes || cmd == kFirmware;
    if (!keyboardThere && !receiverOwn) {
        vanish_ = vanish_ || vanishNow;
        return;
    }

    switch (cmd) {
    case kHeartbeat:
        answer(cmd, statusReport(), nowMs);
        break;
    case kInquireSideModes:
        answer(cmd, modeListReport(0x02, state_.sideModes), nowMs);
        break;
    case kKeyReport:
        std::copy(in.begin() + 6, in.begin() + 14, filteredKeys_.begin());
        break;
    case kFullKeyEcho:
        std::copy(in.begin() + 6, in.begin() + 19, fullKeyEcho_.begin());
        break;
    case kKbLight:
    case kSideLight: {
        LightSetting& target = cmd == kKbLight ? state_.kbLight : state_.sideLight;
        if (sel == 0) {
            // A write is applied and never answered: an answer would read as a change made on
            // the keyboard and loop through the program.
            target = LightSetting::fromBytes(in.data() + 6);
            changed();
        } else if (sel == 1) {
            answer(cmd, lightReport(static_cast<uint8_t>(cmd + 1), target), nowMs);
        }
        break;
    }
    case kCustomLeds: {
        const int slot = sel;
        const int packet = in[4];
        if (slot < kCustomSlots && packet < 8) {
            const int keys = std::min(kKeysPerStreamPacket, kMatrixKeys - packet * kKeysPerStreamPacket);
            std::copy(in.begin() + 6, in.begin() + 6 + keys * 3,
                      state_.custom[slot].begin() + packet * kKeysPerStreamPacket * 3);
            changed();
        }
        break;
    }
    case kInquireKbModes:
        answer(cmd, modeListReport(0x0A, state_.kbModes), nowMs);
        break;
    case kFirmware:
        answer(cmd, make(0x0B), nowMs);
        firmwareRequest_ = true;
        break;
    case kCheckLayout: {
        Report r = make(0x0E);
        r[5] = 22;
        std::copy(state_.fnFixed.begin(), state_.fnFixed.end(), r.begin() + 6);
        answer(cmd, r, nowMs);
        break;
    }
    case kColourStream:
        colourStream(in, nowMs);
        break;
    case kSettings:
        if (sel == 0) {
            if (in[6] == 1) {
                resetOnboard();
            } else {
                for (int i = 0; i < 4; ++i)
                    state_.locks[i] = in[13 + i];
            }
            changed();
        } else if (sel == 1) {
            state_.lightSleepSeconds = in[9] << 8 | in[10];
            state_.keyboardSleepSeconds = in[11] << 8 | in[12];
            changed();
            answer(cmd, make(0x14, 0), nowMs);
        } else if (sel == 2) {
            Report r = make(0x14, 2);
            r[5] = 1;
            r[9] = static_cast<uint8_t>(state_.lightSleepSeconds >> 8);
            r[10] = static_cast<uint8_t>(state_.lightSleepSeconds);
            r[11] = static_cast<uint8_t>(state_.keyboardSleepSeconds >> 8);
            r[12] = static_cast<uint8_t>(state_.keyboardSleepSeconds);
            answer(cmd, r, nowMs);
        }
        break;
    case kSnInquiry: {
        Report r = make(0x15);
        r[5] = 32;
        const size_t n = std::min<size_t>(state_.serial.size(), 32);
        std::copy(state_.serial.begin(), state_.serial.begin() + n, r.begin() + 6);
        answer(cmd, r, nowMs);
        break;
    }
    case kWriteSn: {
        std::string sn;
        for (int i = 6; i < 38 && in[i] != 0; ++i)
            sn.push_back(static_cast<char>(in[i]));
        state_.serial = sn;
        changed();
        break;
    }
    case kSyncSwitch:
        syncOn_ = in[6] != 0;
        break;
    case kOnboardKeys: {
        onboardKeys(in);
        Report r = make(0x18, sel);
        r[4] = in[4];
        answer(cmd, r, nowMs);
        break;
    }
    case kOnboardMacro: {
        onboardMacro(in);
        Report r = make(0x19, sel);
        r[4] = in[4];
        answer(cmd, r, nowMs);
        break;
    }
    case kSyncFrame:
        lastSyncFrame_ = in;
        ++syncFrames_;
        break;
    default:
        break; // nothing described: stay silent
    }

    if (vanishNow) {
        // Gone before the answer to this report left.
        vanish_ = true;
        pending_.clear();
    }
}

void SimKeyboard::endStreamBatch() {
    const int sidePackets = (model_->sideLeds + kKeysPerStreamPacket - 1) / kKeysPerStreamPacket;
    if (batchPackets_ < 0)
        return;
    if (!batchBroken_ && batchPackets_ == kStreamKeyPackets + sidePackets)
        ++streamBatches_;
    else
        ++streamPartialBatches_;
}

void SimKeyboard::colourStream(const Report& in, double nowMs) {
    ++streamPackets_;
    const int packet = in[4];
    // Key packet 0 opens a batch; every other packet must be the one that follows.
    if (in[2] == 0 && packet == 0) {
        endStreamBatch();
        if (batchPackets_ >= 0)
            streamLongestGapMs_ = std::max(streamLongestGapMs_, nowMs - batchStartMs_);
        batchPackets_ = 1;
        batchBroken_ = false;
        batchStartMs_ = nowMs;
    } else if (batchPackets_ >= 0) {
        const int expected =
            batchPackets_ < kStreamKeyPackets ? batchPackets_ : batchPackets_ - kStreamKeyPackets;
        const int kind = batchPackets_ < kStreamKeyPackets ? 0 : 1;
        if (in[2] != kind || packet != expected)
            batchBroken_ = true;
        ++batchPackets_;
    }
    if (in[2] == 0) {
        const int first = packet * kKeysPerStreamPacket;
        const int keys = std::min(kKeysPerStreamPacket, kMatrixKeys - first);
        if (keys > 0)
            std::copy(in.begin() + 6, in.begin() + 6 + keys * 3, streamKeys_.begin() + first * 3);
    } else if (in[2] == 1) {
        const int first = packet * kKeysPerStreamPacket;
        const int leds = std::min(kKeysPerStreamPacket, model_->sideLeds - first);
        if (leds > 0)
            std::copy(in.begin() + 6, in.begin() + 6 + leds * 3, streamSide_.begin() + first * 3);
    }
}

void SimKeyboard::onboardKeys(const Report& in) {
    const int layer = in[2] == 0 ? 0 : in[2] == 2 ? 1 : -1;
    downloadJustEvaluated_ = false;
    if (layer < 0)
        return;
    // Byte 5 is not a length the keyboard trusts: all fourteen entries are taken, the
    // zero tail of a short last packet included, up to the end of the matrix.
    for (int i = 0; i < 14; ++i) {
        const int index = in[4] * 14 + i;
        if (index >= kMatrixKeys)
            break;
        std::copy(in.begin() + 6 + i * 4, in.begin() + 10 + i * 4, state_.layers[layer][index].begin());
    }
    changed();
}

void SimKeyboard::onboardMacro(const Report& in) {
    const int slot = in[2];
    const int packet = in[4];
    const bool resendOfLast = slot == kMacroSlots - 1 && packet == 4 && downloadJustEvaluated_;
    if (slot >= kMacroSlots || packet > 4) {
        downloadBadSlot_ = true;
        downloadJustEvaluated_ = false;
        return;
    }
    MacroSlot& m = state_.macros[slot];
    if (packet == 0) {
        m.playMode = in[7];
        m.length = in[9];
        m.playCount = in[11];
        std::copy(in.begin() + 14, in.end(), m.block.begin());
    } else if (packet < 4) {
        std::copy(in.begin() + 6, in.end(), m.block.begin() + 50 + 58 * (packet - 1));
    } else {
        std::copy(in.begin() + 6, in.begin() + 30, m.block.begin() + 224);
    }
    m.packets |= static_cast<uint8_t>(1 << packet);
    changed();

    if (resendOfLast) {
        // The host missed our answer and sent the last packet again: same result again.
        downloadStatus_ = lastDownloadResult_;
        return;
    }
    downloadPackets_[slot] |= static_cast<uint8_t>(1 << packet);
    downloadJustEvaluated_ = false;
    if (slot == kMacroSlots - 1 && packet == 4) {
        // The last packet of a download: every slot must have been written whole.
        bool whole = !downloadBadSlot_;
        for (uint8_t mask : downloadPackets_)
            whole = whole && mask == 0x1F;
        if (faults_.takeFailNextDownload())
            whole = false;
        lastDownloadResult_ = whole ? 1 : 2;
        downloadStatus_ = lastDownloadResult_;
        downloadPackets_.fill(0);
        downloadBadSlot_ = false;
        downloadJustEvaluated_ = true;
    }
}

void SimKeyboard::resetOnboard() {
    state_.kbLight = SimState::defaultKbLight();
    state_.sideLight = SimState::defaultSideLight(model_->sideLeds > 0);
    for (auto& slot : state_.custom)
        slot.fill(0);
    state_.layers = {};
    state_.macros = {};
}

std::vector<Report> SimKeyboard::takeOutput(double nowMs) {
    std::vector<Report> reports;
    for (Outgoing& o : takeOutgoing(nowMs))
        reports.push_back(o.report);
    return reports;
}

std::vector<SimKeyboard::Outgoing> SimKeyboard::takeOutgoing(double nowMs) {
    std::stable_sort(pending_.begin(), pending_.end(), [](const Pending& a, const Pending& b) {
        return a.due < b.due || (a.due == b.due && a.order < b.order);
    });
    std::vector<Outgoing> out;
    auto it = pending_.begin();
    while (it != pending_.end() && it->due <= nowMs) {
        out.push_back({it->report, it->length});
        ++it;
    }
    pending_.erase(pending_.begin(), it);
    // At most this many flood reports a call, so the caller's loop keeps answering the host.
    constexpr long kFloodTurn = 256;
    for (long n = 0; n < kFloodTurn && flood_.sent < flood_.count && flood_.dueMs(flood_.sent) <= nowMs;
         ++n) {
        out.push_back({flood_.reports[size_t(flood_.sent % long(flood_.reports.size()))]});
        ++flood_.sent;
    }
    return out;
}

void SimKeyboard::startFlood(std::vector<Report> reports, long count, double perSecond, double nowMs) {
    flood_ = Flood{};
    if (reports.empty() || count <= 0 || perSecond <= 0)
        return;
    flood_.reports = std::move(reports);
    flood_.count = count;
    flood_.startMs = nowMs;
    flood_.perSecond = perSecond;
}

std::optional<double> SimKeyboard::nextDueMs() const {
    std::optional<double> due;
    if (flood_.sent < flood_.count)
        due = flood_.dueMs(flood_.sent);
    for (const Pending& p : pending_)
        due = due ? std::min(*due, p.due) : p.due;
    return due;
}

void SimKeyboard::hostClosed() {
    pending_.clear();
    syncOn_ = false;
}

bool SimKeyboard::takeVanish() {
    const bool v = vanish_;
    vanish_ = false;
    return v;
}

bool SimKeyboard::takeFirmwareRequest() {
    const bool v = firmwareRequest_;
    firmwareRequest_ = false;
    return v;
}

void SimKeyboard::sendStatus(double nowMs) {
    push(statusReport(), nowMs);
}

void SimKeyboard::sendKeyState(const std::array<uint8_t, 8>& report, double nowMs) {
    Report r = make(0x04);
    r[5] = 8;
    std::copy(report.begin(), report.end(), r.begin() + 6);
    push(r, nowMs);
}

void SimKeyboard::sendFullKey(const std::array<uint8_t, 13>& keys, double nowMs) {
    Report r = make(0x05);
    r[5] = 13;
    std::copy(keys.begin(), keys.end(), r.begin() + 6);
    push(r, nowMs);
}

void SimKeyboard::changeLightOnKeyboard(int target, const LightSetting& setting, double nowMs) {
    (target == 0 ? state_.kbLight : state_.sideLight) = setting;
    changed();
    push(lightReport(target == 0 ? 0x07 : 0x08, setting), nowMs);
}

void SimKeyboard::sendCustomSlot(int slot, double nowMs) {
    state_.kbLight.ledType = 10; // the keyboard now runs Custom
    changed();
    push(make(0x09, static_cast<uint8_t>(slot)), nowMs);
}

void SimKeyboard::sendPcAction(uint8_t key, bool pressed, double nowMs) {
    Report r = make(0x20);
    r[9] = key;
    r[10] = pressed ? 1 : 0;
    push(r, nowMs);
}

void SimKeyboard::sendRaw(const Report& report, double nowMs) {
    push(report, nowMs);
}

void SimKeyboard::setBattery(int percent) {
    state_.battery = std::clamp(percent, 0, 100);
    changed();
}

void SimKeyboard::setCharging(int s) {
    state_.charging = std::clamp(s, 0, 2);
    changed();
}

void SimKeyboard::setSerial(const std::string& serial) {
    state_.serial = serial;
    changed();
}

void SimKeyboard::setModes(int target, const ModeList& modes) {
    (target == 0 ? state_.kbModes : state_.sideModes) = modes;
    changed();
}

KeyEntry SimKeyboard::keyEntry(int layerByte, int row, int col) const {
    const int layer = layerByte == 2 ? 1 : 0;
    return state_.layers[layer].at(static_cast<size_t>(row * 22 + col));
}

std::string SimKeyboard::dumpJson() const {
    std::unique_ptr<cJSON, decltype(&cJSON_Delete)> root(cJSON_Parse(state_.toJson(true).c_str()),
                                                         cJSON_Delete);
    cJSON* run = cJSON_AddObjectToObject(root.get(), "runtime");
    cJSON_AddStringToObject(run, "model", model_->model.c_str());
    cJSON_AddBoolToObject(run, "receiver", config_.receiver);
    cJSON_AddBoolToObject(run, "keyboardPresent", keyboardPresent_);
    cJSON_AddBoolToObject(run, "sync", syncOn_);
    cJSON_AddNumberToObject(run, "streamPackets", streamPackets_);
    cJSON_AddNumberToObject(run, "streamBatches", streamBatches_);
    cJSON_AddNumberToObject(run, "streamPartialBatches", streamPartialBatches_);
    cJSON_AddNumberToObject(run, "streamLongestGapMs", streamLongestGapMs_);
    cJSON_AddNumberToObject(run, "syncFrames", syncFrames_);
    cJSON_AddStringToObject(run, "streamKeys", toHex(streamKeys_.data(), streamKeys_.size()).c_str());
    cJSON_AddStringToObject(run, "streamSide", toHex(streamSide_.data(), streamSide_.size()).c_str());
    cJSON_AddStringToObject(run, "lastSyncFrame", toHex(lastSyncFrame_).c_str());
    cJSON_AddStringToObject(run, "filteredKeys", toHex(filteredKeys_.data(), filteredKeys_.size()).c_str());
    cJSON_AddStringToObject(run, "fullKeyEcho", toHex(fullKeyEcho_.data(), fullKeyEcho_.size()).c_str());
    cJSON_AddNumberToObject(run, "pendingDownloadStatus", downloadStatus_);
    char* text = cJSON_PrintUnformatted(root.get());
    std::string out = text ? text : "{}";
    cJSON_free(text);
    return out;
}

} // namespace simkbd
