#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

#include <cstdint>

// One key cell or side-light segment of a key-layout file, unscaled, as the keyboard view keeps it:
// code is the key's "Dec" (0 for a blank cell) or the segment's "Index".
struct keyPositionInfo {
    int32_t code = 0;
    int32_t PosX = 0;
    int32_t PosY = 0;
    int32_t Width = 0;
    int32_t Height = 0;
    int32_t kind = 0;
    int32_t SidePosition = 0;
};

// Reads a model's key-layout file ("KeyInfo_<model>.config"): the 6 x 22 key cells with their
// labels and the side-light segments. Plain data, no widgets, so the keyboard view, the checker and
// the picture tool all read the files the same way.
//
// A file is taken whole or not at all: after a failed load nothing is kept, so a caller never
// publishes a half-built keyboard. A key row that is missing is filled with blank cells (the grid
// positions of the other rows stay right); a key row that is not exactly 22 entries long, an entry
// without its numbers, or text that is not JSON fails the load.
class KeyLayoutFile {
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    static constexpr int kCells = kRows * kColumns;
    static constexpr int32_t kKeyKind = 999;
    static constexpr int32_t kSideKind = 777;

    enum SidePosition { SideNone = 0, SideLeft = 1, SideRight = 2, SideTop = 3, SideBottom = 4 };

    struct KeyCell {
        keyPositionInfo position;
        QString label;
        int row = 0;
        int column = 0;
        bool isBlank() const { return position.code == 0; }
    };

    struct SideSegment {
        keyPositionInfo position; // code = "Index"
        int32_t validStatus = 0;
    };

    // ":/images/configDir/KeyInfo_<model>.config"
    static QString resourcePath(const QString& model);
    static QString fileName(const QString& model);

    // Reads and parses a file (a resource path works too); false when it cannot be read or parsed.
    bool load(const QString& path);
    // Parses layout text; anything after the top-level object is ignored.
    bool parse(const QByteArray& text);
    void clear();

    bool isLoaded() const { return loaded; }
    QString errorText() const { return error; }

    bool hasSideLights() const { return sideLights; }
    bool hasSpecialEnter() const { return specialEnter; }
    int32_t specialEnterShape() const { return enterShape; }

    // Row by row, within a row by column: kCells entries once loaded.
    const QVector<KeyCell>& keyCells() const { return keys; }
    // File order; empty unless the file declares side lights.
    const QVector<SideSegment>& sideSegments() const { return sides; }

    QVector<keyPositionInfo> keyPositions() const;
    QVector<keyPositionInfo> sidePositions() const;
    // The key cells that hold a key (code not 0).
    int keyCount() const;

    // The label rule of the view: the stored text as the JSON printer writes it, read as local 8-bit
    // text, with every double quote removed; the apostrophe keys (52, 504) get a fixed label.
    static QString labelFromPrinted(int32_t code, const QByteArray& printed);

private:
    bool fail(const QString& why);

    bool loaded = false;
    QString error;
    bool sideLights = false;
    bool specialEnter = false;
    int32_t enterShape = 0;
    QVector<KeyCell> keys;
    QVector<SideSegment> sides;
};
