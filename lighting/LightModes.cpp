#include "LightModes.h"

#include <QCoreApplication>

namespace lightmodes {

namespace {

enum Direction { Right = 0, Left, Up, Down, Outwards, Inwards, Clockwise, Anticlockwise };

struct ModeName {
    int mode;
    const char* text;
};

constexpr ModeName kKeyboardNames[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Static")},
    {1, QT_TRANSLATE_NOOP("QObject", "Breath")},
    {2, QT_TRANSLATE_NOOP("QObject", "Wave")},
    {3, QT_TRANSLATE_NOOP("QObject", "Neon")},
    {4, QT_TRANSLATE_NOOP("QObject", "Radar")},
    {5, QT_TRANSLATE_NOOP("QObject", "Snake")},
    {6, QT_TRANSLATE_NOOP("QObject", "Reactive")},
    {7, QT_TRANSLATE_NOOP("QObject", "Aurora")},
    {8, QT_TRANSLATE_NOOP("QObject", "Ripple")},
    {9, QT_TRANSLATE_NOOP("QObject", "Twinkle")},
    {10, QT_TRANSLATE_NOOP("QObject", "Custom")},
    {11, QT_TRANSLATE_NOOP("QObject", "Cross")},
    {12, QT_TRANSLATE_NOOP("QObject", "Speed Respond")},
    {13, QT_TRANSLATE_NOOP("QObject", "DPI")},
    {14, QT_TRANSLATE_NOOP("QObject", "Auto Ripple")},
    {15, QT_TRANSLATE_NOOP("QObject", "Striation")},
    {16, QT_TRANSLATE_NOOP("QObject", "Fireworks")},
    {100, QT_TRANSLATE_NOOP("QObject", "Musical Rhythm")},
};

constexpr ModeName kSideNames[] = {
    {0, QT_TRANSLATE_NOOP("QObject", "Static")}, {1, QT_TRANSLATE_NOOP("QObject", "Breath")},
    {2, QT_TRANSLATE_NOOP("QObject", "Wave")},   {3, QT_TRANSLATE_NOOP("QObject", "Collision")},
    {4, QT_TRANSLATE_NOOP("QObject", "Neon")},   {5, QT_TRANSLATE_NOOP("QObject", "Close")},
};

template <typename Names> const char* findName(const Names& names, int mode) {
    for (const ModeName& n : names) {
        if (n.mode == mode)
            return n.text;
    }
    return nullptr;
}

template <typename Buttons> int findMode(const Buttons& buttons, int id) {
    for (const ModeButton& b : buttons) {
        if (b.id == id)
            return b.mode;
    }
    return -1;
}

template <typename Buttons> int findButton(const Buttons& buttons, int mode) {
    for (const ModeButton& b : buttons) {
        if (b.mode == mode)
            return b.id;
    }
    return -1;
}

int defaultKeyboardDirection(int mode) {
    switch (mode) {
    case 4:
    case 5:
    case 15:
        return Clockwise;
    case 7:
    case 8:
    case 14:
    case 16:
        return Outwards;
    case 12:
    case kMusicalRhythm:
        return Up;
    default:
        return Right;
    }
}

void hide(Controls& c, std::initializer_list<int> directions) {
    for (int d : directions)
        c.directions[size_t(d)] = false;
}

Controls keyboardControls(int mode) {
    Controls c;
    switch (mode) {
    case kStatic:
    case kCustom:
        c.speed = c.direction = c.fullColor = c.bottomColor = false;
        break;
    case kMusicalRhythm:
        c.speed = c.direction = false;
        break;
    case 1:
    case 3:
    case 6:
    case 8:
    case 9:
    case 11:
    case 14:
    case 16:
        c.direction = false;
        break;
    case 2:
        hide(c, {Clockwise, Anticlockwise});
        break;
    case 4:
    case 5:
    case 15:
        hide(c, {Left, Right, Up, Down, Inwards, Outwards});
        break;
    case 7:
        hide(c, {Left, Right, Up, Down, Clockwise, Anticlockwise});
        break;
    case 12:
        c.speed = false;
        hide(c, {Left, Right, Inwards, Outwards, Clockwise, Anticlockwise});
        break;
    default:
        break;
    }
    return c;
}

Controls sideControls(int mode) {
    Controls c;
    switch (mode) {
    case kStatic:
        c.speed = c.direction = c.fullColor = c.bottomColor = false;
        break;
    case 2:
        hide(c, {Clockwise, Anticlockwise});
        c.direction = false;
        break;
    case 1:
    case 3:
    case 4:
        c.direction = false;
        break;
    case kSideClose:
        c.brightness = c.speed = c.direction = c.fullColor = c.bottomColor = false;
        break;
    default:
        break;
    }
    return c;
}

} // namespace

const std::array<ModeButton, 18>& keyboardButtons() {
    static const std::array<ModeButton, 18> buttons{{
        {0, 0, "toolButton_Static", "keyboard/Static"},
        {1, 3, "toolButton_Neon", "keyboard/Neon"},
        {2, 1, "toolButton_Breath", "keyboard/Breath"},
        {3, 2, "toolButton_Wave", "keyboard/Wave"},
        {4, 9, "toolButton_Twinkle", "keyboard/Twinkle"},
        {5, 5, "toolButton_Snack", "keyboard/Snack"},
        {6, 4, "toolButton_Radar", "keyboard/Radar"},
        {7, 14, "toolButton_AutoRipple", "keyboard/AutoRipple"},
        {8, 15, "toolButton_Striation", "keyboard/Striation"},
        {9, 7, "toolButton_Aurora", "keyboard/Aurora"},
        {10, 8, "toolButton_Ripple", "keyboard/Ripple"},
        {11, 6, "toolButton_Reactive", "keyboard/Reactive"},
        {12, 11, "toolButton_Cross", "keyboard/Cross"},
        {13, kDpi, "toolButton_MouseDPI", "keyboard/Dpi"},
        {14, 16, "toolButton_Fireworks", "keyboard/Fireworks"},
        {15, 12, "toolButton_SpeedRespond", "keyboard/SpeedRespond"},
        {16, kMusicalRhythm, "toolButton_MusicalRhythm", "keyboard/MusicalRhythm"},
        {17, kCustom, "toolButton_CustomLed", "keyboard/CustomLed"},
    }};
    return buttons;
}

const std::array<ModeButton, 6>& sideButtons() {
    static const std::array<ModeButton, 6> buttons{{
        {50, 0, "toolButton_SideStatic", "side/sideStatic"},
        {51, 4, "toolButton_SideNeon", "side/sideNeon"},
        {52, 1, "toolButton_SideBreath", "side/sideBreath"},
        {53, 2, "toolButton_SideWave", "side/sideWave"},
        {54, 3, "toolButton_SideCollision", "side/sideCollision"},
        {55, kSideClose, "toolButton_SideClose", "side/sideClose"},
    }};
    return buttons;
}

const std::array<const char*, kDirectionCount>& directionButtons() {
    static const std::array<const char*, kDirectionCount> names{{
        "pushButton_Right",
        "pushButton_Left",
        "pushButton_Up",
        "pushButton_Down",
        "pushButton_Dispersion",
        "pushButton_Gather",
        "pushButton_CW",
        "pushButton_UnCW",
    }};
    return names;
}

int modeOfButton(int target, int id) {
    return target == Keyboard ? findMode(keyboardButtons(), id) : findMode(sideButtons(), id);
}

int buttonOfMode(int target, int mode) {
    return target == Keyboard ? findButton(keyboardButtons(), mode) : findButton(sideButtons(), mode);
}

QString modeName(int target, int mode) {
    const char* text = target == Keyboard ? findName(kKeyboardNames, mode) : findName(kSideNames, mode);
    return text ? QCoreApplication::translate("QObject", text) : QString();
}

bool isOffered(int target, int mode, const lightTypeInfo& capabilities) {
    if (buttonOfMode(target, mode) < 0)
        return false;
    if (target == Keyboard) {
        if (mode == kDpi)
            return false;
        if (mode == kMusicalRhythm || mode == kCustom)
            return true;
    }
    return capabilities.lightTypeList.contains(mode);
}

colorInfoData defaultRecord(int target, int mode) {
    colorInfoData r{};
    r.hidType = target;
    r.ledType = mode;
    r.brightness = 3;
    r.speed = 3;
    const bool dark = target == Side && mode == kSideClose;
    r.topR = dark ? 0 : 255;
    r.direction = target == Keyboard ? defaultKeyboardDirection(mode) : Right;
    r.fullColor = 1;
    return r;
}

Controls controlsFor(int target, int mode) {
    return target == Keyboard ? keyboardControls(mode) : sideControls(mode);
}

} // namespace lightmodes
