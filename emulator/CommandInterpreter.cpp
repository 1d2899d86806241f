#include "CommandInterpreter.h"

#include "SimKeyboard.h"

#include <cstdlib>
#include <sstream>

namespace simkbd {

std::string CommandResult::reply() const {
    if (ok)
        return text.empty() ? "ok" : "ok " + text;
    return "error: " + text;
}

std::vector<std::string> CommandInterpreter::split(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

const char* CommandInterpreter::help() {
    return "plug | unplug | quit | receiver-keyboard on|off | status | send HEX | key-state HEX8 | "
           "full-key HEX13 | light kb|side [HEX12] | custom-slot 0|1 | pc-action KEY 1|0 | "
           "flood COUNT PERSECOND HEX... | flood | flood stop | "
           "fault drop|garbage|vanish|refuse CMD N | fault delay CMD N MS | fault short CMD N LEN | "
           "fault download-fail | fault "
           "clear | "
           "battery PCT | charging 0|1|2 | serial [TEXT] | modes kb|side LIST|none SPEEDMAX BRIGHTNESSMAX | "
           "save | dump | help";
}

namespace {

CommandResult fail(const std::string& why) {
    return {false, why, HostAction::None};
}
CommandResult done(const std::string& text = std::string(), HostAction a = HostAction::None) {
    return {true, text, a};
}

bool parseInt(const std::string& s, long lo, long hi, long& out) {
    if (s.empty())
        return false;
    char* end = nullptr;
    const bool hex = s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X');
    out = std::strtol(hex ? s.c_str() + 2 : s.c_str(), &end, hex ? 16 : 10);
    return *end == '\0' && out >= lo && out <= hi;
}

template <size_t N>
bool parseFixedHex(const std::vector<std::string>& w, size_t from, std::array<uint8_t, N>& out) {
    std::string text;
    for (size_t i = from; i < w.size(); ++i)
        text += w[i];
    const auto bytes = fromHex(text);
    if (!bytes || bytes->size() != N)
        return false;
    std::copy(bytes->begin(), bytes->end(), out.begin());
    return true;
}

} // namespace

CommandResult CommandInterpreter::run(const std::string& line, double nowMs) {
    const std::vector<std::string> w = split(line);
    if (w.empty())
        return fail("empty command");
    const std::string& c = w[0];
    SimKeyboard& kb = keyboard_;

    if (c == "plug" && w.size() == 1)
        return done("", HostAction::Plug);
    if (c == "unplug" && w.size() == 1)
        return done("", HostAction::Unplug);
    if (c == "quit" && w.size() == 1)
        return done("", HostAction::Quit);
    if (c == "help")
        return done(help());
    if (c == "receiver-keyboard" && w.size() == 2 && (w[1] == "on" || w[1] == "off")) {
        if (!kb.isReceiver())
            return fail("not a receiver");
        kb.setReceiverKeyboardPresent(w[1] == "on");
        return done();
    }
    if (c == "status" && w.size() == 1) {
        kb.sendStatus(nowMs);
        return done();
    }
    if (c == "send" && w.size() >= 2) {
        std::string text;
        for (size_t i = 1; i < w.size(); ++i)
            text += w[i];
        const auto r = reportFromHex(text);
        if (!r)
            return fail("send: at most 64 bytes of hex");
        kb.sendRaw(*r, nowMs);
        return done();
    }
    if (c == "key-state") {
        std::array<uint8_t, 8> r{};
        if (!parseFixedHex(w, 1, r))
            return fail("key-state: 8 bytes of hex");
        kb.sendKeyState(r, nowMs);
        return done();
    }
    if (c == "full-key") {
        std::array<uint8_t, 13> r{};
        if (!parseFixedHex(w, 1, r))
            return fail("full-key: 13 bytes of hex");
        kb.sendFullKey(r, nowMs);
        return done();
    }
    if (c == "light" && w.size() >= 2 && (w[1] == "kb" || w[1] == "side")) {
        const int target = w[1] == "kb" ? 0 : 1;
        LightSetting s = target == 0 ? kb.state().kbLight : kb.state().sideLight;
        if (w.size() > 2) {
            std::array<uint8_t, 12> bytes{};
            if (!parseFixedHex(w, 2, bytes))
                return fail("light: 12 setting bytes of hex");
            s = LightSetting::fromBytes(bytes.data());
        }
        kb.changeLightOnKeyboard(target, s, nowMs);
        return done();
    }
    if (c == "custom-slot" && w.size() == 2) {
        long slot = 0;
        if (!parseInt(w[1], 0, 255, slot))
            return fail("custom-slot: a slot number");
        kb.sendCustomSlot(static_cast<int>(slot), nowMs);
        return done();
    }
    if (c == "flood") {
        if (w.size() == 1)
            return done(std::to_string(kb.floodSent()) + " " + std::to_string(kb.floodCount()));
        if (w.size() == 2 && w[1] == "stop") {
            kb.stopFlood();
            return done();
        }
        long count = 0, perSecond = 0;
        if (w.size() < 4 || !parseInt(w[1], 1, 1000000000L, count) || !parseInt(w[2], 1, 1000000L, perSecond))
            return fail("flood: COUNT (1-10^9) PERSECOND (1-10^6) and one report of hex or more");
        std::vector<Report> reports;
        for (size_t i = 3; i < w.size(); ++i) {
            const auto r = reportFromHex(w[i]);
            if (!r)
                return fail("flood: each report at most 64 bytes of hex, no spaces inside");
            reports.push_back(*r);
        }
        kb.startFlood(std::move(reports), count, double(perSecond), nowMs);
        return done();
    }
    if (c == "pc-action" && w.size() == 3) {
        long key = 0, pressed = 0;
        if (!parseInt(w[1], 0, 255, key) || !parseInt(w[2], 0, 1, pressed))
            return fail("pc-action: KEY 1|0");
        kb.sendPcAction(static_cast<uint8_t>(key), pressed == 1, nowMs);
        return done();
    }
    if (c == "fault" && w.size() >= 2) {
        if (w[1] == "clear" && w.size() == 2) {
            kb.faults().clear();
            return done();
        }
        if (w[1] == "download-fail" && w.size() == 2) {
            kb.faults().setFailNextDownload(true);
            return done();
        }
        FaultRule rule;
        std::string why;
        if (!FaultPlan::parse(std::vector<std::string>(w.begin() + 1, w.end()), rule, &why))
            return fail(why);
        kb.faults().add(rule);
        return done(FaultPlan::describe(rule));
    }
    if (c == "battery" && w.size() == 2) {
        long v = 0;
        if (!parseInt(w[1], 0, 100, v))
            return fail("battery: 0 to 100");
        kb.setBattery(static_cast<int>(v));
        return done();
    }
    if (c == "charging" && w.size() == 2) {
        long v = 0;
        if (!parseInt(w[1], 0, 2, v))
            return fail("charging: 0, 1 or 2");
        kb.setCharging(static_cast<int>(v));
        return done();
    }
    if (c == "serial" && w.size() <= 2) {
        kb.setSerial(w.size() == 2 ? w[1] : std::string());
        return done();
    }
    if (c == "modes" && w.size() == 5 && (w[1] == "kb" || w[1] == "side")) {
        ModeList m;
        if (w[2] != "none") {
            std::istringstream in(w[2]);
            std::string item;
            while (std::getline(in, item, ',')) {
                long v = 0;
                if (!parseInt(item, 0, 255, v) || v == 0xA5 || v == 0x5A)
                    return fail("modes: mode numbers 0-255 (not a marker)");
                m.modes.push_back(static_cast<uint8_t>(v));
            }
            if (m.modes.size() > 55)
                return fail("modes: at most 55 modes");
        }
        long speed = 0, bright = 0;
        if (!parseInt(w[3], 0, 255, speed) || !parseInt(w[4], 0, 255, bright))
            return fail("modes: SPEEDMAX and BRIGHTNESSMAX are bytes");
        m.speedMax = static_cast<uint8_t>(speed);
        m.brightnessMax = static_cast<uint8_t>(bright);
        kb.setModes(w[1] == "kb" ? 0 : 1, m);
        return done();
    }
    if (c == "save" && w.size() == 1) {
        std::string why;
        if (!kb.saveState(&why))
            return fail(why);
        return done();
    }
    if (c == "dump" && w.size() == 1)
        return done(kb.dumpJson());
    return fail("unknown command \"" + line + "\"; try help");
}

} // namespace simkbd
