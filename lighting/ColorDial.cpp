#include "ColorDial.h"

#include <cmath>

bool ColorDial::insideDisc(int x, int y) {
    const float dx = float(x - 60);
    const float dy = float(y - 60);
    const int distance = int(std::sqrt(dx * dx + dy * dy));
    return distance < kDiscDiameter / 2;
}

double ColorDial::valueAt(int x, int y) {
    // The angle is taken about the rectangle's integer centre, one pixel off the disc's.
    const double dx = double(x - (kSize - 1) / 2);
    const double dy = double(y - (kSize - 1) / 2);
    const double t = std::atan2(dx, dy) * 180.0 / M_PI;
    double v = (180.0 + t) * ((kMax - kMin) / 360.0) + kMin;
    if (kMin >= v)
        v = kMin;
    else if (v >= kMax)
        v = kMax;
    return v;
}

double ColorDial::rotationOf(double value) {
    return -(360.0 / (kMax - kMin)) * (value - kMin);
}

double ColorDial::valueOfBrightness(int hsvValue) {
    const int v = hsvValue < 0 ? 0 : (hsvValue > 255 ? 255 : hsvValue);
    return kMax - v * (kMax - kMin) / 255.0;
}

bool ColorDial::show(double value) {
    return setValue(value < kMin ? kMin : (value > kMax ? kMax : value));
}

bool ColorDial::setValue(double value) {
    if (value == m_value)
        return false;
    m_value = value;
    return true;
}

ColorDial::Outcome ColorDial::press(int x, int y) {
    Outcome out;
    m_pressedInside = insideDisc(x, y);
    if (m_pressedInside) {
        out.pick = true;
        out.dialChanged = setValue(kMin);
    } else {
        out.dialChanged = setValue(valueAt(x, y));
    }
    return out;
}

ColorDial::Outcome ColorDial::move(int x, int y) {
    Outcome out;
    if (!m_pressedInside)
        out.dialChanged = setValue(valueAt(x, y));
    return out;
}

bool ColorDial::reset() {
    return setValue(kMin);
}
