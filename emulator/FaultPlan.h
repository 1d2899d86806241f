// Misbehaviour on request: which answers to drop, hold back or spoil, and when to vanish.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace simkbd {

enum class FaultKind { Drop, Delay, Garbage, Vanish, Refuse, Short };

// One switch. `command` is the host command whose answer (or, for Vanish and Refuse, whose
// report) counts;
// `nth` counts from when the switch was set, 1 = the next one; 0 = every one, for ever.
struct FaultRule {
    FaultKind kind = FaultKind::Drop;
    uint8_t command = 0;
    int nth = 1;
    int delayMs = 0;
    int length = 0; // Short: the bytes of the answer that get through (1-63)
};

// What to do with one answer.
struct AnswerFault {
    bool drop = false;
    bool garbage = false;
    int delayMs = 0;
    int cutTo = 0; // 0: the whole report; else only its first cutTo bytes leave
};

// What the keyboard in its update mode does wrong with the next image that arrives whole and
// intact (through the bootloader or the update volume).
enum class ImageFault {
    None,
    TakenSilently, // starts the image but says nothing: no finish answer, no verdict file
    NotKept,       // says it took the image, then restarts on its old firmware
};

class FaultPlan {
public:
    void add(const FaultRule& rule);
    void clear();
    bool empty() const { return rules_.empty() && !failNextDownload_ && imageFault_ == ImageFault::None; }

    // Counts one answer to `command` and says what happens to it.
    AnswerFault onAnswer(uint8_t command);
    // Counts one received report of `command`; true when the keyboard should vanish now.
    bool onReceived(uint8_t command);
    // Counts one received report of `command`; true when the keyboard fails to take it in: a
    // write that does not reach the keyboard, so it is neither applied nor answered.
    bool onRefused(uint8_t command);

    // The next download ends with status 2 (failed) whatever arrived.
    void setFailNextDownload(bool on) { failNextDownload_ = on; }
    bool takeFailNextDownload();

    void setImageFault(ImageFault fault) { imageFault_ = fault; }
    ImageFault imageFaultPending() const { return imageFault_; }
    // The image fault for the image just taken; it applies once.
    ImageFault takeImageFault();

    // "drop 0x18 2", "delay 0x14 1 500", "garbage 0x09 0", "vanish 0x18 3", "refuse 0x06 1",
    // "short 0x34 1 2"; false on bad text.
    static bool parse(const std::vector<std::string>& words, FaultRule& rule, std::string* error);
    static std::string describe(const FaultRule& rule);

private:
    struct Armed {
        FaultRule rule;
        int seen = 0;
        bool spent = false;
    };
    // True when this count of the rule's command triggers it.
    static bool fires(Armed& a);

    std::vector<Armed> rules_;
    bool failNextDownload_ = false;
    ImageFault imageFault_ = ImageFault::None;
};

// "0x18", "18h"-free forms: hex with 0x, or decimal; -1 when not a byte.
int parseByte(const std::string& text);

} // namespace simkbd
