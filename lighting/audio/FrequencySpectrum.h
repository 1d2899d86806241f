// One analysed spectrum: per frequency bin its frequency (Hz), amplitude (0..1), phase (not
// computed, 0) and whether the amplitude was clipped to 1. Passed by value between queued slots.
#pragma once

#include <QMetaType>
#include <QVector>

class FrequencySpectrum {
public:
    struct Element {
        double frequency = 0.0;
        double amplitude = 0.0;
        double phase = 0.0;
        bool clipped = false;
    };

    explicit FrequencySpectrum(int numPoints = 0) : elements(numPoints) {}

    void reset() { elements.fill(Element()); }
    int count() const { return elements.size(); }
    Element& operator[](int index) { return elements[index]; }
    const Element& operator[](int index) const { return elements[index]; }
    QVector<Element>::const_iterator begin() const { return elements.constBegin(); }
    QVector<Element>::const_iterator end() const { return elements.constEnd(); }

private:
    QVector<Element> elements;
};

Q_DECLARE_METATYPE(FrequencySpectrum)
