// Turns one effect step's frame records into preview colours (colour and alpha, darkened by the
// brightness), the same rule for every mode with a different source of colour and alpha. What it
// writes is what the keyboard view shows and what a wired keyboard receives.
#pragma once

#include "LightBrightness.h"
#include "dravik_sdk.h"
#include "lightEffectParams.h"

#include <QColor>
#include <QMap>

#include <functional>

class LightPreviewRenderer {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    static constexpr int kKeys = kRows * kColumns;
    static constexpr int kSideLeds = 60;

    // The effect's mixed colour of a key in the current step.
    using MixFunction = std::function<rgbStu(int row, int column)>;

    // The 132 keys row by row into out[row x 22 + column]. Speed Respond also fills levels (cleared
    // first) with its lit rows. False, and nothing written, for a mode without a renderer.
    static bool renderKeyboard(const lightEffectParams& effect, const LightBrightness& brightness,
                               const ledRuningInfoStu* records, const MixFunction& mix, QColor* out,
                               QMap<int, int>* speedRespondLevels);
    // The first `count` side LEDs (at most 60). False for a mode without a renderer.
    static bool renderSide(const lightEffectParams& effect, const LightBrightness& brightness,
                           const ledRuningInfoStu* records, int count, QColor* out);
    // A stored custom colour as the preview shows it: see-through where the key is black.
    static QColor renderCustom(const QColor& stored, const LightBrightness& brightness, int level);

    static bool hasKeyboardRenderer(int mode);

private:
    static QColor keyColour(const lightEffectParams& effect, const ledRuningInfoStu& record,
                            const rgbStu& mixed);
    static QColor sideColour(const lightEffectParams& effect, const ledRuningInfoStu& record);
};
