#include "ColourEditor.h"

#include <algorithm>

namespace {

// A stored component outside a byte shows as the keyboard gets it.
int byteOf(int value) {
    return std::clamp(value, 0, 255);
}

QColor colourOf(int r, int g, int b) {
    return QColor(byteOf(r), byteOf(g), byteOf(b));
}

} // namespace

const QStringList& ColourEditor::palette() {
    static const QStringList colours{"255,0,0",   "255,85,0",   "255,170,0",   "255,255,0", "170,255,170",
                                     "85,255,85", "0,255,0",    "0,255,85",    "0,255,170", "0,255,255",
                                     "0,170,255", "0,85,255",   "0,0,255",     "85,0,255",  "170,0,255",
                                     "255,0,255", "255,85,255", "255,170,255", "0,0,0",     "255,255,255"};
    return colours;
}

QColor ColourEditor::paletteColour(const QString& text) {
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 3)
        return QColor(0, 0, 0);
    int c[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        c[i] = parts[i].trimmed().toInt(&ok);
        if (!ok)
            return QColor(0, 0, 0);
    }
    return colourOf(c[0], c[1], c[2]);
}

std::optional<QColor> ColourEditor::shade(const QColor& base, int dial) {
    if (dial == 0)
        return std::nullopt;
    const int v = std::clamp(int((100 - dial) * 2.55), 0, 255);
    const QColor hsv = base.toHsv();
    return QColor::fromHsv(std::max(hsv.hsvHue(), 0), hsv.hsvSaturation(), v).toRgb();
}

ColourEditor::Typed ColourEditor::typed(const QString& text) {
    Typed out;
    const QString t = text.trimmed();
    bool ok = true;
    int v = 0;
    if (!t.isEmpty()) {
        // Digits only: a sign or any other character is refused like a value above 255.
        ok = std::all_of(t.begin(), t.end(), [](QChar c) { return c >= '0' && c <= '9'; });
        if (ok)
            v = t.toInt(&ok);
    }
    if (ok && v >= 0 && v < 256) {
        m_lastTyped = v;
        out.accepted = true;
        out.value = v;
    } else {
        out.putBack = QString::number(m_lastTyped);
    }
    return out;
}

void ColourEditor::setSelected(const QColor& colour) {
    (m_topSelected ? m_top : m_bottom) = colour;
}

void ColourEditor::showRecord(const colorInfoData& r) {
    m_top = colourOf(r.topR, r.topG, r.topB);
    m_bottom = colourOf(r.bottomR, r.bottomG, r.bottomB);
    m_base = m_top;
    m_topSelected = true;
}

QColor ColourEditor::select(bool top, const colorInfoData& r) {
    m_topSelected = top;
    m_base = top ? colourOf(r.topR, r.topG, r.topB) : colourOf(r.bottomR, r.bottomG, r.bottomB);
    return m_base;
}

void ColourEditor::picked(const QColor& colour) {
    m_base = colour;
    setSelected(colour);
}

void ColourEditor::shaded(const QColor& colour) {
    setSelected(colour);
}

void ColourEditor::applied(const QColor& colour, bool knobPressed) {
    if (!knobPressed)
        m_base = colour;
    setSelected(colour);
}

void ColourEditor::writeInto(colorInfoData& r) const {
    r.topR = m_top.red();
    r.topG = m_top.green();
    r.topB = m_top.blue();
    r.bottomR = m_bottom.red();
    r.bottomG = m_bottom.green();
    r.bottomB = m_bottom.blue();
}
