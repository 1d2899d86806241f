// The music mode without sound: the spectrum analyser on generated PCM, the bands and their columns,
// the levels, the falling cells and their colours.
#include "DSoundCardAudioCapture.h"
#include "MusicRhythm.h"
#include "SpectrumAnalyser.h"

#include <gtest/gtest.h>

#include <QAudioFormat>

#include <cmath>
#include <vector>

namespace {

QAudioFormat format() {
    return DSoundCardAudioCapture::audioFormat();
}

// 4,096 stereo frames; the left channel a cosine on the given bin, the right channel noise-free.
QByteArray cosine(double bin, double scale) {
    QByteArray pcm(4096 * 4, '\0');
    const double pi = std::acos(-1.0);
    for (int i = 0; i < 4096; ++i) {
        const int v = static_cast<int>(std::lround(scale * 32767.0 * std::cos(2 * pi * bin * i / 4096)));
        pcm[4 * i] = static_cast<char>(v & 0xFF);
        pcm[4 * i + 1] = static_cast<char>((v >> 8) & 0xFF);
        pcm[4 * i + 2] = static_cast<char>(0x55); // the right channel is not read
    }
    return pcm;
}

struct Result {
    int reports = 0;
    FrequencySpectrum last;
};

Result analyse(const QByteArray& pcm) {
    SpectrumAnalyser analyser;
    Result r;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](FrequencySpectrum s) {
        ++r.reports;
        r.last = s;
    });
    analyser.calculate(pcm, format());
    return r;
}

} // namespace

TEST(SpectrumAnalyser, SilenceCosinesAndTheirClipping) {
    Result silence = analyse(QByteArray(16384, '\0'));
    ASSERT_EQ(silence.reports, 1);
    for (const auto& e : silence.last) {
        EXPECT_EQ(e.amplitude, 0.0);
        EXPECT_FALSE(e.clipped);
    }
    // Full scale on bin 46 (495.26 Hz): |X| about 1024 through the Hann window's half, a = 1.04.
    Result full = analyse(cosine(46, 1.0));
    ASSERT_EQ(full.reports, 1);
    EXPECT_NEAR(full.last[46].frequency, 495.26, 0.01);
    EXPECT_DOUBLE_EQ(full.last[46].amplitude, 1.0);
    EXPECT_TRUE(full.last[46].clipped);
    Result tenth = analyse(cosine(46, 0.1));
    EXPECT_NEAR(tenth.last[46].amplitude, 0.694, 0.01);
    EXPECT_FALSE(tenth.last[46].clipped);
    // Far from the tone the spectrum is quiet; bins 0 and 1 and the upper half are never filled.
    EXPECT_LT(tenth.last[200].amplitude, 0.1);
    EXPECT_EQ(full.last[1].frequency, 0.0);
    EXPECT_EQ(full.last[3000].amplitude, 0.0);
    EXPECT_NEAR(full.last[2048].frequency, 22050.0, 0.01);
}

TEST(SpectrumAnalyser, OneAnalysisAtATime) {
    SpectrumAnalyser analyser;
    int reports = 0;
    QObject::connect(&analyser, &SpectrumAnalyser::spectrumChanged, [&](FrequencySpectrum) {
        ++reports;
        EXPECT_FALSE(analyser.isIdle());
        analyser.calculate(cosine(10, 0.5), format()); // from inside the report: ignored
    });
    analyser.calculate(cosine(46, 0.5), format());
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(analyser.isIdle());
    analyser.cancelPending();                            // idle: nothing to cancel, the next one is reported
    analyser.calculate(QByteArray(100, '\0'), format()); // short: read as far as it goes
    EXPECT_EQ(reports, 2);
}

TEST(MusicRhythm, BandsShareTheColumnsWithTheExtraOnesInTheMiddle) {
    struct Case {
        int keys;
        std::vector<int> columns;
        std::vector<int> bandOfColumn; // columns 0 .. 21
    } cases[] = {
        {104, {2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {0, 0, 1, 1, 2, 2, 3, 3, 4, 4,  5,
                                                  5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10}},
        {84, {1, 1, 1, 2, 2, 2, 2, 2, 1, 1, 1}, {0, 1, 2, 3, 3,  4, 4, 5, 5, 6, 6,
                                                 7, 7, 8, 9, 10, 0, 0, 0, 0, 0, 0}},
        {34, {0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0}, {2, 3, 4, 5, 6, 7, 8, 0, 0, 0, 0,
                                                 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        MusicRhythm m;
        m.init(c.keys, 11, 30.0, 930.0);
        ASSERT_EQ(m.bandColumns().size(), 22);
        for (int b = 0; b < 11; ++b)
            EXPECT_EQ(m.bandColumns()[b], c.columns[b]) << "band " << b;
        for (int b = 11; b < 22; ++b)
            EXPECT_EQ(m.bandColumns()[b], 0);
        for (int col = 0; col < 22; ++col)
            EXPECT_EQ(m.columnBand(col), c.bandOfColumn[col]) << "column " << col;
    }
    EXPECT_EQ(MusicRhythm::columnsForKeyCount(98), 19);
    EXPECT_EQ(MusicRhythm::columnsForKeyCount(61), 15);
    EXPECT_EQ(MusicRhythm::columnsForKeyCount(108), 22);
}

TEST(MusicRhythm, FrequenciesFallIntoBandsAndLoudnessIntoLevels) {
    MusicRhythm m;
    m.init(104, 11, 30.0, 930.0);
    EXPECT_EQ(m.bandIndexOfFrequency(30.0), 0);
    EXPECT_EQ(m.bandIndexOfFrequency(29.9), -1);
    EXPECT_EQ(m.bandIndexOfFrequency(930.0), -1);
    EXPECT_EQ(m.bandIndexOfFrequency(500.0), 5);
    EXPECT_EQ(m.bandIndexOfFrequency(929.9), 10);
    const std::pair<double, int> levels[] = {{-0.5, 0},   {0.0, 0},  {0.0999, 0}, {0.1, 1},
                                             {0.2499, 1}, {0.25, 2}, {0.4, 3},    {0.55, 4},
                                             {0.6999, 4}, {0.7, 5},  {1.0, 5}};
    for (const auto& l : levels)
        EXPECT_EQ(MusicRhythm::levelOf(l.first), l.second) << l.first;
    m.addToBar(500.0, 0.3, false);
    m.addToBar(510.0, 0.6, true);
    m.addToBar(505.0, 0.2, false);
    m.addToBar(2000.0, 1.0, true); // outside: ignored
    EXPECT_DOUBLE_EQ(m.barValue(5), 0.6);
    EXPECT_DOUBLE_EQ(m.barValue(10), 0.0);
}

TEST(MusicRhythm, ALitBandFallsInElevenStepsWithTheCascadeInTheSameTick) {
    MusicRhythm m;
    m.init(104, 11, 30.0, 930.0);
    lightEffectParams e;
    e.topR = 255; // red over blue, full colour off, top brightness
    e.bottomB = 255;
    e.brightness = 6;
    LightBrightness b;
    b.setBrightnessMax(5);
    std::vector<ledRuningInfoStu> cells(132);
    m.fillBase(e, cells.data());
    m.addToBar(500.0, 0.99, false); // band 5 at level 5: columns 10 and 11 fully lit
    m.updateBandLevels(cells.data());
    EXPECT_EQ(cells[0 * 22 + 10].state, 2);
    EXPECT_EQ(cells[5 * 22 + 11].value, 255);
    // A quiet band lights its bottom cell with level 0, which shows as unlit.
    EXPECT_EQ(cells[5 * 22 + 9].level, 0);
    EXPECT_EQ(cells[4 * 22 + 9].value, 0);
    std::vector<QColor> preview(132);
    QVector<int> levels, values;
    m.step(cells.data(), e, b, preview.data(), levels, values);
    ASSERT_EQ(levels.size(), 22);
    EXPECT_EQ(levels[10], 5);
    EXPECT_EQ(values[10], 230);
    EXPECT_EQ(levels[0], 0);
    // A lit cell under it at full value: red, blended into blue by 255.
    EXPECT_EQ(preview[3 * 22 + 10], QColor(254, 0, 0, 180));
    // An unlit column shows the bottom colour.
    EXPECT_EQ(preview[3 * 22 + 0], QColor(0, 0, 254, 180));
    int steps = 1;
    while (cells[0 * 22 + 10].value > 0) {
        m.step(cells.data(), e, b, preview.data(), levels, values);
        ++steps;
    }
    EXPECT_EQ(steps, 11);
    // The top cell reached 0 and the one below started falling in that same tick.
    EXPECT_EQ(cells[1 * 22 + 10].value, 230);
    EXPECT_EQ(cells[0 * 22 + 10].state, 0);
    // The column's pair still comes from its top cell, now at value 0.
    EXPECT_EQ(levels[10], 5);
    EXPECT_EQ(values[10], 0);
}

TEST(MusicRhythm, FullColourTakesTheBandPaletteAndADarkBottomIsSeeThrough) {
    MusicRhythm m;
    m.init(104, 11, 30.0, 930.0);
    lightEffectParams e;
    e.fullColor = true;
    e.brightness = 6;
    LightBrightness b;
    b.setBrightnessMax(5);
    std::vector<ledRuningInfoStu> cells(132);
    m.fillBase(e, cells.data());
    EXPECT_EQ(cells[2 * 22 + 12].g, 255); // column 12: band 6, cyan
    EXPECT_EQ(cells[2 * 22 + 12].b, 255);
    EXPECT_EQ(cells[2 * 22 + 12].r, 0);
    m.addToBar(40.0, 0.3, false); // band 0 at level 2
    m.updateBandLevels(cells.data());
    std::vector<QColor> preview(132);
    QVector<int> levels, values;
    m.step(cells.data(), e, b, preview.data(), levels, values);
    EXPECT_EQ(preview[5 * 22 + 0].alpha(), 200);
    EXPECT_EQ(preview[5 * 22 + 0].red(), 254);
    EXPECT_EQ(preview[0 * 22 + 0].alpha(), 0); // dark cell over a black bottom
    EXPECT_EQ(levels[0], 2);
}
