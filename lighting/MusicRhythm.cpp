#include "MusicRhythm.h"

#include <QDebug>

namespace {
int clampByte(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}

const rgbStu kPalette[11] = {{255, 0, 0}, {255, 128, 0}, {255, 255, 0}, {128, 255, 0},
                             {0, 255, 0}, {0, 255, 128}, {0, 255, 255}, {0, 128, 255},
                             {0, 0, 255}, {128, 0, 255}, {255, 0, 255}};
} // namespace

int MusicRhythm::columnsForKeyCount(int keys) {
    switch (keys) {
    case 34:
        return 7;
    case 61:
    case 62:
    case 63:
    case 65:
        return 15;
    case 68:
    case 69:
    case 84:
        return 16;
    case 81:
    case 82:
    case 83:
        return 17;
    case 87:
    case 88:
    case 91:
        return 18;
    case 97:
    case 98:
    case 99:
        return 19;
    default:
        return 22;
    }
}

int MusicRhythm::levelOf(double x) {
    if (x < 0.1)
        return 0;
    if (x < 0.25)
        return 1;
    if (x < 0.4)
        return 2;
    if (x < 0.55)
        return 3;
    if (x < 0.7)
        return 4;
    return 5;
}

int MusicRhythm::stepCellValue(int& value, int step, int state) {
    if (state == 1) {
        value += step;
        if (value > 255) {
            value = 255;
            return 1;
        }
        return 0;
    }
    if (state == 2) {
        if (value < step) {
            value = 0;
            return 2;
        }
        value -= step;
        return 0;
    }
    return 0;
}

rgbStu MusicRhythm::paletteColour(int band) {
    return band >= 0 && band < 11 ? kPalette[band] : kPalette[0];
}

void MusicRhythm::init(int layoutKeyCount, int bandCount, double lowHz, double highHz) {
    const int n = bandCount > 0 ? bandCount : 1;
    bars = QVector<Bar>(n);
    lowFrequency = lowHz;
    highFrequency = highHz;
    columnsOfBand.clear();
    const int columns = columnsForKeyCount(layoutKeyCount);
    const int q = columns / n;
    const int r = columns % n;
    // The extra columns go to the middle bands.
    const int firstWide = n / 2 - r / 2;
    for (int b = 0; b < n; ++b)
        columnsOfBand.append(r != 0 && b >= firstWide && b < firstWide + r ? q + 1 : q);
    while (columnsOfBand.size() < kColumns)
        columnsOfBand.append(0);
    for (int& band : bandOfColumn)
        band = 0;
    int column = 0;
    for (int b = 0; b < columnsOfBand.size() && column < kColumns; ++b)
        for (int k = 0; k < columnsOfBand[b] && column < kColumns; ++k)
            bandOfColumn[column++] = b;
    qDebug() << "------------- Init [Musical Rhythm] Over ---------------";
}

int MusicRhythm::columnBand(int column) const {
    return column >= 0 && column < kColumns ? bandOfColumn[column] : 0;
}

int MusicRhythm::bandIndexOfFrequency(double hz) const {
    if (bars.isEmpty() || hz < lowFrequency || hz >= highFrequency)
        return -1;
    const int band = static_cast<int>((hz - lowFrequency) / ((highFrequency - lowFrequency) / bars.size()));
    return band < bars.size() ? band : bars.size() - 1;
}

void MusicRhythm::clearBars() {
    for (Bar& bar : bars)
        bar = Bar();
}

void MusicRhythm::addToBar(double hz, double amplitude, bool clipped) {
    const int band = bandIndexOfFrequency(hz);
    if (band < 0)
        return;
    if (amplitude > bars[band].value)
        bars[band].value = amplitude;
    bars[band].clipped = bars[band].clipped || clipped;
}

void MusicRhythm::setBandColumnLevel(ledRuningInfoStu* cells, int level, int firstColumn, int count) {
    for (int column = firstColumn; column < firstColumn + count && column < kColumns; ++column) {
        for (int h = 0; h < kRows; ++h) {
            ledRuningInfoStu& cell = cells[(kRows - 1 - h) * kColumns + column];
            if (h <= level) {
                cell.value = 255;
                cell.state = h == level ? 2 : 0;
                cell.level = level;
            } else {
                cell.value = 0;
                cell.state = 0;
                cell.level = 0;
            }
        }
    }
}

void MusicRhythm::updateBandLevels(ledRuningInfoStu* cells) const {
    int first = 0;
    for (int band = 0; band < bars.size(); ++band) {
        const int columns = band < columnsOfBand.size() ? columnsOfBand[band] : 0;
        setBandColumnLevel(cells, levelOf(bars[band].value), first, columns);
        first += columns;
    }
}

void MusicRhythm::fillBase(const lightEffectParams& effect, ledRuningInfoStu* cells) const {
    for (int key = 0; key < kCells; ++key) {
        const rgbStu base = effect.fullColor ? paletteColour(columnBand(key % kColumns))
                                             : rgbStu{effect.topR, effect.topG, effect.topB};
        cells[key] = {};
        cells[key].r = clampByte(base.r);
        cells[key].g = clampByte(base.g);
        cells[key].b = clampByte(base.b);
    }
}

void MusicRhythm::step(ledRuningInfoStu* cells, const lightEffectParams& effect,
                       const LightBrightness& brightness, QColor* preview, QVector<int>& columnLevels,
                       QVector<int>& columnValues) const {
    fall(cells);
    show(cells, effect, brightness, preview, columnLevels, columnValues);
}

void MusicRhythm::fall(ledRuningInfoStu* cells) {
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            ledRuningInfoStu& cell = cells[row * kColumns + column];
            if (stepCellValue(cell.value, kFallStep, cell.state) != 0) {
                cell.state = 0;
                // The cell below starts falling in this same pass.
                if (row < kRows - 1)
                    cells[(row + 1) * kColumns + column].state = 2;
            }
        }
    }
}

void MusicRhythm::show(const ledRuningInfoStu* cells, const lightEffectParams& effect,
                       const LightBrightness& brightness, QColor* preview, QVector<int>& columnLevels,
                       QVector<int>& columnValues) {
    columnLevels.clear();
    columnValues.clear();
    const bool bottomSet = effect.bottomSet();
    for (int column = 0; column < kColumns; ++column) {
        bool paired = false;
        for (int row = 0; row < kRows; ++row) {
            const ledRuningInfoStu& cell = cells[row * kColumns + column];
            const int v = cell.level == 0 ? 0 : cell.value;
            if (!paired && cell.level > 0) {
                columnLevels.append(cell.level);
                columnValues.append(cell.value);
                paired = true;
            }
            if (!paired && row == kRows - 1) {
                columnLevels.append(0);
                columnValues.append(0);
            }
            const QColor colour(clampByte((cell.r * v + clampByte(effect.bottomR) * (255 - v)) / 256),
                                clampByte((cell.g * v + clampByte(effect.bottomG) * (255 - v)) / 256),
                                clampByte((cell.b * v + clampByte(effect.bottomB) * (255 - v)) / 256));
            const bool black = colour.red() == 0 && colour.green() == 0 && colour.blue() == 0;
            QColor withAlpha = colour;
            withAlpha.setAlpha(bottomSet ? 180 : (black ? 0 : qMin(cell.value, 200)));
            preview[row * kColumns + column] = brightness.darken(withAlpha, effect.brightness);
        }
    }
}
