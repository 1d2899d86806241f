#include "FaultPlan.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace simkbd {

int parseByte(const std::string& text) {
    if (text.empty())
        return -1;
    char* end = nullptr;
    const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    const long v = std::strtol(hex ? text.c_str() + 2 : text.c_str(), &end, hex ? 16 : 10);
    if (*end != '\0' || v < 0 || v > 255)
        return -1;
    return static_cast<int>(v);
}

static int parseCount(const std::string& text, long max) {
    if (text.empty())
        return -1;
    char* end = nullptr;
    const long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < 0 || v > max)
        return -1;
    return static_cast<int>(v);
}

void FaultPlan::add(const FaultRule& rule) {
    rules_.push_back({rule, 0, false});
}

void FaultPlan::clear() {
    rules_.clear();
    failNextDownload_ = false;
    imageFault_ = ImageFault::None;
}

bool FaultPlan::fires(Armed& a) {
    if (a.spent)
        return false;
    ++a.seen;
    if (a.rule.nth == 0)
        return true;
    if (a.seen == a.rule.nth) {
        a.spent = true;
        return true;
    }
    return false;
}

AnswerFault FaultPlan::onAnswer(uint8_t command) {
    AnswerFault f;
    for (Armed& a : rules_) {
        if (a.rule.command != command || a.rule.kind == FaultKind::Vanish || a.rule.kind == FaultKind::Refuse)
            continue;
        if (!fires(a))
            continue;
        switch (a.rule.kind) {
        case FaultKind::Drop:
            f.drop = true;
            break;
        case FaultKind::Garbage:
            f.garbage = true;
            break;
        case FaultKind::Delay:
            f.delayMs += a.rule.delayMs;
            break;
        case FaultKind::Short:
            f.cutTo = f.cutTo == 0 ? a.rule.length : std::min(f.cutTo, a.rule.length);
            break;
        case FaultKind::Vanish:
        case FaultKind::Refuse:
            break;
        }
    }
    return f;
}

bool FaultPlan::onReceived(uint8_t command) {
    bool vanish = false;
    for (Armed& a : rules_)
        if (a.rule.kind == FaultKind::Vanish && a.rule.command == command && fires(a))
            vanish = true;
    return vanish;
}

bool FaultPlan::onRefused(uint8_t command) {
    bool refused = false;
    for (Armed& a : rules_)
        if (a.rule.kind == FaultKind::Refuse && a.rule.command == command && fires(a))
            refused = true;
    return refused;
}

bool FaultPlan::takeFailNextDownload() {
    const bool v = failNextDownload_;
    failNextDownload_ = false;
    return v;
}

ImageFault FaultPlan::takeImageFault() {
    const ImageFault f = imageFault_;
    imageFault_ = ImageFault::None;
    return f;
}

bool FaultPlan::parse(const std::vector<std::string>& w, FaultRule& rule, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error)
            *error = why;
        return false;
    };
    if (w.empty())
        return fail("fault: missing kind");
    if (w[0] == "drop")
        rule.kind = FaultKind::Drop;
    else if (w[0] == "delay")
        rule.kind = FaultKind::Delay;
    else if (w[0] == "garbage")
        rule.kind = FaultKind::Garbage;
    else if (w[0] == "vanish")
        rule.kind = FaultKind::Vanish;
    else if (w[0] == "refuse")
        rule.kind = FaultKind::Refuse;
    else if (w[0] == "short")
        rule.kind = FaultKind::Short;
    else
        return fail("fault: unknown kind \"" + w[0] + "\"");
    const bool fourth = rule.kind == FaultKind::Delay || rule.kind == FaultKind::Short;
    if (w.size() != (fourth ? 4u : 3u))
        return fail(rule.kind == FaultKind::Delay   ? "usage: fault delay CMD N MS"
                    : rule.kind == FaultKind::Short ? "usage: fault short CMD N LEN"
                                                    : "usage: fault " + w[0] + " CMD N");
    const int cmd = parseByte(w[1]);
    if (cmd < 0)
        return fail("fault: bad command \"" + w[1] + "\"");
    rule.command = static_cast<uint8_t>(cmd);
    rule.nth = parseCount(w[2], 1000000);
    if (rule.nth < 0)
        return fail("fault: bad count \"" + w[2] + "\"");
    rule.delayMs = 0;
    rule.length = 0;
    if (rule.kind == FaultKind::Delay) {
        rule.delayMs = parseCount(w[3], 600000);
        if (rule.delayMs < 0)
            return fail("fault: bad delay \"" + w[3] + "\"");
    }
    if (rule.kind == FaultKind::Short) {
        // A whole report is 64 bytes, and an empty message is no report at all.
        rule.length = parseCount(w[3], 63);
        if (rule.length < 1)
            return fail("fault: bad length \"" + w[3] + "\" (1-63)");
    }
    return true;
}

std::string FaultPlan::describe(const FaultRule& rule) {
    static const char* names[] = {"drop", "delay", "garbage", "vanish", "refuse", "short"};
    std::string s = names[static_cast<int>(rule.kind)];
    char cmd[8];
    std::snprintf(cmd, sizeof cmd, "0x%02x", rule.command);
    s += std::string(" ") + cmd + " " + std::to_string(rule.nth);
    if (rule.kind == FaultKind::Delay)
        s += " " + std::to_string(rule.delayMs);
    if (rule.kind == FaultKind::Short)
        s += " " + std::to_string(rule.length);
    return s;
}

} // namespace simkbd
