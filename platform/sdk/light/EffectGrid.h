// Where each key of the 6 x 22 light matrix lies for the effects: its distance and angle from the
// centre, and its coordinate along each of the eight directions, in 1/64 of a key. Tabled once.
#pragma once

namespace effect {

constexpr int kRows = 6;
constexpr int kColumns = 22;
constexpr int kKeys = kRows * kColumns;
constexpr int kUnit = 64; // one key, in coordinate units

enum Direction { Right = 0, Left, Up, Down, Outwards, Inwards, Clockwise, Anticlockwise, DirectionCount };

class EffectGrid {
public:
    static const EffectGrid& instance();

    // A coordinate that grows the way the direction moves, so a pattern f(coordinate - speed x step)
    // travels that way. Unknown directions read as Right.
    int along(int direction, int key) const { return coords[validDirection(direction)][key]; }
    // Distance between two keys in 1/64 of a key (rows and columns are spaced alike).
    int distance(int rowA, int columnA, int rowB, int columnB) const;
    // Angle around the centre, 0..1535 for a full turn, growing clockwise on the screen.
    int angle(int key) const { return angles[key]; }
    static int validDirection(int direction) {
        return direction >= 0 && direction < DirectionCount ? direction : Right;
    }

private:
    EffectGrid();
    int coords[DirectionCount][kKeys];
    int angles[kKeys];
    int distances[kRows][kColumns]; // by row and column difference
};

} // namespace effect
