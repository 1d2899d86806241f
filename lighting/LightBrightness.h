// How one light target's brightness step darkens its preview: the keyboard reports its highest
// brightness N; step N + 1 leaves a colour as it is and each step below darkens it by 160 / N more
// (QColor's darker() factor 100 + level x step).
#pragma once

#include <QColor>
#include <QMap>

class LightBrightness {
public:
    // N = brightnessMax, taken as 1 when the keyboard says 0 or less.
    void setBrightnessMax(int brightnessMax);

    // The darkening level of a step; steps outside 1..N + 1 (a stale profile, an odd keyboard) are
    // first brought into that range, so a table never reads a step it does not hold.
    int level(int brightness) const;
    int darkerFactor(int brightness) const { return 100 + level(brightness) * step; }
    // The colour darkened for the step; its alpha is kept.
    QColor darken(const QColor& colour, int brightness) const;

    const QMap<int, int>& levels() const { return map; }
    int darkerStep() const { return step; }
    int brightnessMax() const { return max; }

private:
    QMap<int, int> map{{1, 2}, {2, 1}};
    int max = 1;
    int step = 160;
};
