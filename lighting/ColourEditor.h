// The colour part of the lighting page without its widgets: which of the top and bottom colours is
// edited, the base colour the knob's shade dial works from, the edited colours the next save writes
// into the light record, the palette, and the rule for typed red, green and blue values.
#pragma once

#include "dravik_sdk.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

class ColourEditor {
public:
    // The 20 preset colours as "r,g,b" texts, palette label 01 first.
    static const QStringList& palette();
    // A palette text as a colour; black for a text that is not three numbers.
    static QColor paletteColour(const QString& text);

    // The colour of a shade dial position: the base colour's hue and saturation at value
    // trunc((100 - dial) x 2.55). None for dial 0, which the knob reports after every reset.
    static std::optional<QColor> shade(const QColor& base, int dial);

    // What a typed text gives: the accepted component value, or, when the text is refused, the
    // text to put back into the edit.
    struct Typed {
        bool accepted = false;
        int value = 0;
        QString putBack;
    };
    // Empty reads as 0; a number 0..255 (blanks around it allowed) is accepted; anything else (above
    // 255, negative, not a number) is refused and the last accepted value goes back into the edit.
    Typed typed(const QString& text);

    bool topSelected() const { return m_topSelected; }
    QColor base() const { return m_base; }
    QColor editedTop() const { return m_top; }
    QColor editedBottom() const { return m_bottom; }
    QColor edited() const { return m_topSelected ? m_top : m_bottom; }
    int lastTyped() const { return m_lastTyped; }

    // A record is shown: both edited colours from it, the top one selected and the base colour.
    void showRecord(const colorInfoData& record);
    // The top (true) or bottom colour is chosen for editing: the base becomes the record's colour.
    // Nothing the record holds changes.
    QColor select(bool top, const colorInfoData& record);
    // A colour from the disc: base and the selected edited colour.
    void picked(const QColor& colour);
    // A colour from the dial: only the selected edited colour; the base stays, so turning back
    // returns to it.
    void shaded(const QColor& colour);
    // A colour from the palette or typed values; the base follows unless the knob is held.
    void applied(const QColor& colour, bool knobPressed);
    // The record takes the two edited colours.
    void writeInto(colorInfoData& record) const;

private:
    void setSelected(const QColor& colour);

    bool m_topSelected = true;
    QColor m_base{0, 0, 0};
    QColor m_top{0, 0, 0};
    QColor m_bottom{0, 0, 0};
    int m_lastTyped = 0;
};
