#include "LightPreviewRenderer.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb recordColour(const ledRuningInfoStu& rec) {
    return {rec.r, rec.g, rec.b};
}

bool isSet(const Rgb& c) {
    return c.r != 0 || c.g != 0 || c.b != 0;
}

// The renderers' arithmetic: divisions by 256 that truncate, as the keyboard's own firmware does.
Rgb blend(const Rgb& a, const Rgb& b, int v) {
    return {(a.r * v + b.r * (255 - v)) / 256, (a.g * v + b.g * (255 - v)) / 256,
            (a.b * v + b.b * (255 - v)) / 256};
}

Rgb scale(const Rgb& a, int v) {
    return {a.r * v / 256, a.g * v / 256, a.b * v / 256};
}

int clampByte(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

QColor make(const Rgb& c, int alpha) {
    return QColor(clampByte(c.r), clampByte(c.g), clampByte(c.b), clampByte(alpha));
}

int capOf(const ledRuningInfoStu& rec) {
    return rec.value < 200 ? rec.value : 200;
}

bool justHit(const ledRuningInfoStu& rec) {
    return rec.counter >= 1 && rec.counter <= 9;
}

} // namespace

bool LightPreviewRenderer::hasKeyboardRenderer(int mode) {
    return (mode >= 0 && mode <= 9) || mode == 11 || mode == 12 || mode == 14 || mode == 15 || mode == 16;
}

QColor LightPreviewRenderer::keyColour(const lightEffectParams& e, const ledRuningInfoStu& rec,
                                       const rgbStu& mixed) {
    const Rgb top{e.topR, e.topG, e.topB};
    const Rgb bottom{e.bottomR, e.bottomG, e.bottomB};
    const Rgb mix{mixed.r, mixed.g, mixed.b};
    const bool bottomSet = isSet(bottom);
    const int cap = capOf(rec);
    const int a2 = bottomSet ? 180 : cap;
    const int a1 = bottomSet || justHit(rec) ? 180 : cap;
    const bool full = e.fullColor;
    switch (e.ledType) {
    case 0:
        return make(recordColour(rec), isSet(top) ? 180 : 0);
    case 1: {
        const Rgb c = scale(recordColour(rec), rec.value);
        return make(c, isSet(top) || isSet(c) ? cap : 0);
    }
    case 2:
        return full ? make(recordColour(rec), 180)
                    : make(blend(top, bottom, rec.value), isSet(top) ? 180 : cap);
    case 3:
        return full ? make(recordColour(rec), 180)
                    : make(blend(recordColour(rec), bottom, rec.value), isSet(top) ? 180 : cap);
    case 4:
        return full ? make(recordColour(rec), 180) : make(blend(top, bottom, rec.value), a2);
    case 5:
        return full ? make(mix, a1) : make(blend(recordColour(rec), bottom, rec.value), a2);
    case 6:
    case 7:
    case 11:
    case 15:
    case 16:
        return make(mix, full ? a1 : a2);
    case 8:
    case 12:
    case 14:
        return make(mix, a2);
    case 9:
        return bottomSet ? make(blend(recordColour(rec), bottom, rec.value), 180)
                         : make(scale(recordColour(rec), cap), cap);
    default:
        return QColor();
    }
}

bool LightPreviewRenderer::renderKeyboard(const lightEffectParams& effect, const LightBrightness& brightness,
                                          const ledRuningInfoStu* records, const MixFunction& mix,
                                          QColor* out, QMap<int, int>* speedRespondLevels) {
    const int mode = effect.ledType;
    if (!hasKeyboardRenderer(mode))
        return false;
    const bool usesMix = mode == 6 || mode == 7 || mode == 8 || mode == 11 || mode == 12 || mode == 14 ||
                         mode == 15 || mode == 16 || (mode == 5 && effect.fullColor);
    if (mode == 12 && speedRespondLevels)
        speedRespondLevels->clear();
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            const int key = row * kColumns + column;
            const ledRuningInfoStu& rec = records[key];
            const rgbStu mixed = usesMix && mix ? mix(row, column) : rgbStu{0, 0, 0};
            out[key] = brightness.darken(keyColour(effect, rec, mixed), effect.brightness);
            if (mode == 12 && speedRespondLevels && column == 0) {
                const int v = effect.bottomSet() ? rec.value : capOf(rec);
                if (v > 0)
                    speedRespondLevels->insert(rec.level, v);
            }
        }
    }
    return true;
}

QColor LightPreviewRenderer::sideColour(const lightEffectParams& e, const ledRuningInfoStu& rec) {
    const Rgb top{e.topR, e.topG, e.topB};
    const Rgb bottom{e.bottomR, e.bottomG, e.bottomB};
    const bool bottomSet = isSet(bottom);
    const int cap = capOf(rec);
    const int onBottom = bottomSet ? 250 : cap;
    const bool full = e.fullColor;
    switch (e.ledType) {
    case 0:
        return make(recordColour(rec), isSet(top) ? 250 : 0);
    case 1: {
        const Rgb c = scale(recordColour(rec), rec.value);
        return make(c, bottomSet || isSet(c) ? cap : 0);
    }
    case 2:
        return full ? make(recordColour(rec), 250) : make(blend(top, bottom, rec.value), onBottom);
    case 3:
        return full ? make(blend(recordColour(rec), {rec.r2, rec.g2, rec.b2}, rec.value),
                           bottomSet || justHit(rec) ? 250 : cap)
                    : make(blend(recordColour(rec), bottom, rec.value), onBottom);
    case 4:
        return full ? make(recordColour(rec), 250)
                    : make(blend(recordColour(rec), bottom, rec.value), onBottom);
    default:
        return QColor();
    }
}

bool LightPreviewRenderer::renderSide(const lightEffectParams& effect, const LightBrightness& brightness,
                                      const ledRuningInfoStu* records, int count, QColor* out) {
    const int mode = effect.ledType;
    if (mode < 0 || mode > 5)
        return false;
    const int n = count < 0 ? 0 : (count > kSideLeds ? kSideLeds : count);
    for (int i = 0; i < n; ++i) {
        // Close is dark whatever the brightness.
        out[i] = mode == 5 ? QColor(0, 0, 0, 0)
                           : brightness.darken(sideColour(effect, records[i]), effect.brightness);
    }
    return true;
}

QColor LightPreviewRenderer::renderCustom(const QColor& stored, const LightBrightness& brightness,
                                          int level) {
    QColor colour(stored.red(), stored.green(), stored.blue(), 255);
    const bool black = stored.red() == 0 && stored.green() == 0 && stored.blue() == 0;
    colour.setAlpha(black ? 0 : 180);
    return brightness.darken(colour, level);
}
