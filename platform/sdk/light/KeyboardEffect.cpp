#include "KeyboardEffect.h"

namespace effect {

namespace {
// Phase travel per step: the caller's period sets the speed, so these are the slowest look.
constexpr int kWaveSpeed = 8;
constexpr int kNeonSpeed = 6;
constexpr int kRadarSpeed = 12;
constexpr int kRadarTail = 384;
constexpr int kSnakeLength = 14;
constexpr int kSnakeStepsPerKey = 2;
constexpr int kStripeSpeed = 6;
constexpr int kStripePeriod = 384;
constexpr int kTwinkleRise = 48;
constexpr int kTwinkleFall = 6;
constexpr int kAutoRippleEvery = 60;
constexpr int kEnergyPerPress = 40 * 16;
constexpr int kEnergyCooling = 24;

enum Mode {
    Static = 0,
    Breath = 1,
    Wave = 2,
    Neon = 3,
    Radar = 4,
    Snake = 5,
    Reactive = 6,
    AuroraMode = 7,
    RippleMode = 8,
    Twinkle = 9,
    CrossMode = 11,
    SpeedRespond = 12,
    AutoRipple = 14,
    Striation = 15,
    Fireworks = 16,
};

ledRuningInfoStu record(const rgbStu& colour, int value) {
    ledRuningInfoStu r{};
    r.r = colour.r;
    r.g = colour.g;
    r.b = colour.b;
    r.value = clampByte(value);
    return r;
}

// The snake runs the matrix back and forth, along the rows or, going up or down, along the columns.
int snakeKey(int direction, int place) {
    if (direction == Up || direction == Down) {
        const int column = place / kRows;
        int row = place % kRows;
        if (column % 2 == 1)
            row = kRows - 1 - row;
        if (direction == Up)
            row = kRows - 1 - row;
        return row * kColumns + column;
    }
    const int row = place / kColumns;
    int column = place % kColumns;
    if (row % 2 == 1)
        column = kColumns - 1 - column;
    if (direction == Left)
        column = kColumns - 1 - column;
    return row * kColumns + column;
}
} // namespace

KeyboardEffect::KeyboardEffect(uint32_t seedValue) : seed(seedValue), rng(seedValue) {}

void KeyboardEffect::applyConfig(const colorInfoData& c) {
    config = c;
    top = rgb(c.topR, c.topG, c.topB);
    bottom = rgb(c.bottomR, c.bottomG, c.bottomB);
    fullColour = c.fullColor == 1;
    direction = EffectGrid::validDirection(c.direction);
}

void KeyboardEffect::select(const colorInfoData& c) {
    applyConfig(c);
    tick = 0;
    rng = Random(seed);
    reactions.clear();
    for (int key = 0; key < kKeys; ++key) {
        sparkles[key] = 0;
        sparkleColours[key] = {0, 0, 0};
        recs[key] = {};
        mixes[key] = {0, 0, 0};
    }
    typingEnergy = 0;
    lastPressColour = {0, 0, 0};
    autoRipple = {0, 0, 0, 0, 0};
}

void KeyboardEffect::change(const colorInfoData& c) {
    const int mode = config.ledType;
    applyConfig(c);
    config.ledType = mode; // the mode itself changes only through select
}

rgbStu KeyboardEffect::mix(int row, int column) const {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return {0, 0, 0};
    return mixes[row * kColumns + column];
}

rgbStu KeyboardEffect::pressColour() {
    return fullColour ? hue(rng.below(kHueSteps)) : top;
}

void KeyboardEffect::keyClicked(int row, int column) {
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns)
        return;
    lastPressColour = pressColour();
    const int hueBase = rng.below(kHueSteps);
    switch (config.ledType) {
    case Reactive:
        reactions.light(row, column, lastPressColour);
        break;
    case AuroraMode:
        reactions.start(KeyReactions::Aurora, row, column, lastPressColour, fullColour, hueBase);
        break;
    case RippleMode:
        reactions.start(KeyReactions::Ripple, row, column, lastPressColour, false, hueBase);
        break;
    case CrossMode:
        reactions.start(KeyReactions::Cross, row, column, lastPressColour, fullColour, hueBase);
        break;
    case Fireworks:
        reactions.start(KeyReactions::Firework, row, column, lastPressColour, fullColour, hueBase);
        break;
    case SpeedRespond:
        typingEnergy = typingEnergy + kEnergyPerPress > 255 * 16 ? 255 * 16 : typingEnergy + kEnergyPerPress;
        reactions.light(row, column, lastPressColour);
        break;
    default:
        break;
    }
}

void KeyboardEffect::step() {
    ++tick;
    switch (config.ledType) {
    case Static:
        stepStatic();
        break;
    case Breath:
        stepBreath();
        break;
    case Wave:
        stepWave();
        break;
    case Neon:
        stepNeon();
        break;
    case Radar:
        stepRadar();
        break;
    case Snake:
        stepSnake();
        break;
    case Twinkle:
        stepTwinkle();
        break;
    case Reactive:
        stepReacting(5);
        break;
    case AuroraMode:
        stepReacting(12);
        break;
    case RippleMode:
        stepReacting(40);
        break;
    case CrossMode:
        stepReacting(36);
        break;
    case Fireworks:
        stepReacting(14);
        break;
    case SpeedRespond:
        stepSpeedRespond();
        break;
    case AutoRipple:
        stepAutoRipple();
        break;
    case Striation:
        stepStriation();
        break;
    default:
        // Custom, DPI and the music mode are drawn by the program itself.
        for (int key = 0; key < kKeys; ++key) {
            recs[key] = {};
            mixes[key] = {0, 0, 0};
        }
        break;
    }
}

void KeyboardEffect::stepStatic() {
    // Static is one colour whatever the full-colour flag says: the keyboard's own Static is told
    // single colour, and a receiver keyboard paints every key the colour of the first.
    for (int key = 0; key < kKeys; ++key) {
        recs[key] = record(top, 255);
        mixes[key] = top;
    }
}

void KeyboardEffect::stepBreath() {
    const BreathPoint point = breath(tick - 1);
    const rgbStu colour = fullColour ? hue(point.cycle * 256) : top;
    for (int key = 0; key < kKeys; ++key) {
        recs[key] = record(colour, point.value);
        recs[key].state = point.state;
        mixes[key] = scale(colour, point.value);
    }
}

void KeyboardEffect::stepWave() {
    const EffectGrid& grid = EffectGrid::instance();
    for (int key = 0; key < kKeys; ++key) {
        const int phase = grid.along(direction, key) - tick * kWaveSpeed;
        const int value = triangle(phase);
        recs[key] = record(fullColour ? hue(phase) : top, fullColour ? 255 : value);
        mixes[key] = fullColour ? hue(phase) : blend(top, bottom, value);
    }
}

void KeyboardEffect::stepNeon() {
    const int value = triangle(tick * 4);
    const rgbStu colour = fullColour ? hue(tick * kNeonSpeed) : top;
    for (int key = 0; key < kKeys; ++key) {
        recs[key] = record(colour, fullColour ? 255 : value);
        mixes[key] = fullColour ? colour : blend(top, bottom, value);
    }
}

void KeyboardEffect::stepRadar() {
    const EffectGrid& grid = EffectGrid::instance();
    const bool anticlockwise = direction == Anticlockwise || direction == Left || direction == Up;
    const int beam = tick * kRadarSpeed;
    for (int key = 0; key < kKeys; ++key) {
        const int angle = anticlockwise ? kHueSteps - grid.angle(key) : grid.angle(key);
        const int behind = wrap(beam - angle, kHueSteps);
        const int value = behind < kRadarTail ? 255 - behind * 255 / kRadarTail : 0;
        const rgbStu colour = fullColour ? scale(hue(grid.angle(key)), value) : top;
        recs[key] = record(colour, value);
        mixes[key] = fullColour ? colour : blend(top, bottom, value);
    }
}

void KeyboardEffect::stepSnake() {
    const int head = (tick - 1) / kSnakeStepsPerKey;
    for (int key = 0; key < kKeys; ++key) {
        recs[key] = record(top, 0);
        mixes[key] = bottom;
    }
    for (int back = 0; back < kSnakeLength; ++back) {
        const int key = snakeKey(direction, wrap(head - back, kKeys));
        const int value = 255 - back * 255 / kSnakeLength;
        recs[key] = record(top, value);
        recs[key].counter = back < 9 ? back + 1 : 0;
        const rgbStu body = fullColour ? hue(tick * 4 + back * 96) : top;
        mixes[key] = blend(body, bottom, value);
    }
}

void KeyboardEffect::stepTwinkle() {
    if (rng.below(100) < 40) {
        const int key = rng.below(kKeys);
        if (sparkles[key] == 0) {
            sparkles[key] = -1;
            sparkleColours[key] = fullColour ? hue(rng.below(kHueSteps)) : top;
        }
    }
    for (int key = 0; key < kKeys; ++key) {
        int& s = sparkles[key];
        if (s < 0) {
            s -= kTwinkleRise; // rising: -1 .. -255
            if (s <= -255)
                s = 255;
        } else if (s > 0) {
            s = s > kTwinkleFall ? s - kTwinkleFall : 0;
        }
        const int value = s < 0 ? -s : s;
        const rgbStu colour = fullColour ? sparkleColours[key] : top;
        recs[key] = record(colour, value);
        recs[key].state = s < 0 ? 1 : (s > 0 ? 2 : 0);
        mixes[key] = blend(colour, bottom, value);
    }
}

void KeyboardEffect::fromReactions() {
    for (int key = 0; key < kKeys; ++key) {
        const int heat = reactions.heat(key);
        recs[key] = record(reactions.colour(key), heat);
        recs[key].counter = reactions.counter(key);
        mixes[key] = blend(reactions.colour(key), bottom, heat);
    }
}

void KeyboardEffect::stepReacting(int cooling) {
    reactions.step(cooling);
    fromReactions();
}

void KeyboardEffect::stepSpeedRespond() {
    // Typing fills a bar from the bottom row up; it sinks again when the typing stops.
    reactions.step(8);
    typingEnergy = typingEnergy > kEnergyCooling ? typingEnergy - kEnergyCooling : 0;
    const int lit = typingEnergy * kRows / 16; // in 1/255 of a row
    fromReactions();
    for (int row = 0; row < kRows; ++row) {
        const int level = kRows - row; // the bottom row is level 1
        const int filled = lit - (level - 1) * 255;
        const int value = clampByte(filled);
        const rgbStu colour = fullColour ? hue(512 - (level - 1) * 96) : top;
        for (int column = 0; column < kColumns; ++column) {
            const int key = row * kColumns + column;
            if (value >= recs[key].value) {
                recs[key] = record(colour, value);
                mixes[key] = blend(colour, bottom, value);
            }
            recs[key].level = level;
        }
    }
}

void KeyboardEffect::stepAutoRipple() {
    reactions.step(40);
    recs[0].flag = 0;
    bool started = false;
    if ((tick - 1) % kAutoRippleEvery == 0) {
        const int row = rng.below(kRows);
        const int column = rng.below(kColumns);
        const rgbStu colour = pressColour();
        reactions.start(KeyReactions::Ripple, row, column, colour, false, 0);
        autoRipple = {row, column, colour.r, colour.g, colour.b};
        started = true;
    }
    fromReactions();
    recs[0].flag = started ? 1 : 0;
}

void KeyboardEffect::stepStriation() {
    const EffectGrid& grid = EffectGrid::instance();
    const int slant = (direction == Up || direction == Down) ? Right : Down;
    for (int key = 0; key < kKeys; ++key) {
        const int position = grid.along(direction, key) + grid.along(slant, key) / 2 - tick * kStripeSpeed;
        const int inStripe = wrap(position, kStripePeriod);
        const int value = inStripe < kStripePeriod / 2 ? triangle(inStripe * 512 / (kStripePeriod / 2)) : 0;
        const int stripe = (position - inStripe) / kStripePeriod;
        const rgbStu colour = fullColour ? hue(stripe * 320) : top;
        recs[key] = record(colour, value);
        mixes[key] = blend(colour, bottom, value);
    }
}

} // namespace effect
