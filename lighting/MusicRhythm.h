// The music mode's bars without sound or widgets: 11 bands between 30 and 930 Hz spread over the
// keyboard's columns, each band's loudness as a level 0..5 lighting its columns from the bottom row,
// and the falling cells between two analyses. The cells are the engine's 6 x 22 frame records
// (colour, value, state 0 resting / 2 falling, level).
#pragma once

#include "LightBrightness.h"
#include "dravik_sdk.h"
#include "lightEffectParams.h"

#include <QColor>
#include <QVector>

class MusicRhythm {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    static constexpr int kCells = kRows * kColumns;
    static constexpr int kFallStep = 25;

    // Keyboard columns that carry bars, by the layout's key count.
    static int columnsForKeyCount(int layoutKeyCount);
    // A loudness 0..1 as a level 0..5.
    static int levelOf(double amplitude);
    // state 1: rise by step (1 when it hits 255); state 2: fall by step (2 when it hits 0); else 0.
    static int stepCellValue(int& value, int step, int state);
    static rgbStu paletteColour(int band);

    void init(int layoutKeyCount, int bandCount, double lowHz, double highHz);
    int bandCount() const { return bars.size(); }
    // Columns of each band, padded with 0 to 22 entries.
    const QVector<int>& bandColumns() const { return columnsOfBand; }
    int columnBand(int column) const;
    // -1 for a frequency outside low (included) .. high (excluded).
    int bandIndexOfFrequency(double hz) const;

    // The loudest amplitude of each band in one spectrum; then the bars light the cells.
    void clearBars();
    void addToBar(double hz, double amplitude, bool clipped);
    void updateBandLevels(ledRuningInfoStu* cells) const;
    double barValue(int band) const { return band >= 0 && band < bars.size() ? bars[band].value : 0.0; }

    // Base colours: the band palette in full colour, else the top colour; cells reset to dark.
    void fillBase(const lightEffectParams& effect, ledRuningInfoStu* cells) const;
    // One tick: the cells fall (fall), then show.
    void step(ledRuningInfoStu* cells, const lightEffectParams& effect, const LightBrightness& brightness,
              QColor* preview, QVector<int>& columnLevels, QVector<int>& columnValues) const;
    // Each falling cell one step lower; a cell that reached 0 hands the fall to the one below.
    static void fall(ledRuningInfoStu* cells);
    // The cells as they stand: each column's (level, value) pair and the preview colours.
    static void show(const ledRuningInfoStu* cells, const lightEffectParams& effect,
                     const LightBrightness& brightness, QColor* preview, QVector<int>& columnLevels,
                     QVector<int>& columnValues);

private:
    struct Bar {
        double value = 0.0;
        bool clipped = false;
    };
    static void setBandColumnLevel(ledRuningInfoStu* cells, int level, int firstColumn, int count);

    QVector<Bar> bars;
    QVector<int> columnsOfBand;
    int bandOfColumn[kColumns] = {};
    double lowFrequency = 30.0;
    double highFrequency = 930.0;
};
