// The geometry of the colour knob: a 120 x 120 control with a hue disc of diameter 80 in its middle
// and a shade dial ring around it. A press inside the disc picks a colour; a press or drag anywhere
// else turns the dial to the pointer's angle. Plain arithmetic, so the widget only paints and emits.
#pragma once

class ColorDial {
public:
    static constexpr int kSize = 120;
    static constexpr int kDiscDiameter = 80;
    static constexpr double kMin = 0.0;
    static constexpr double kMax = 100.0;

    // Whether a press at widget pixel (x, y) falls inside the hue disc (distance from (60, 60)
    // below 40, truncated as the knob measures it).
    static bool insideDisc(int x, int y);
    // The dial position for the pointer at (x, y): 0 just left of straight up, growing
    // anticlockwise on screen to 100 just right of it (straight up itself gives 100).
    static double valueAt(int x, int y);
    // The knob's rotation in degrees for a dial position: 0 at 0, -360 at 100.
    static double rotationOf(double value);
    // The dial position whose shade has the colour's brightness (HSV value 0..255): 0 for a full
    // colour, 100 for black; the inverse of the shade a position gives.
    static double valueOfBrightness(int hsvValue);

    double value() const { return m_value; }
    bool pressedInside() const { return m_pressedInside; }

    // What a press or move did to the dial.
    struct Outcome {
        bool pick = false;        // a press inside the disc: the colour under the pointer is picked
        bool dialChanged = false; // the dial moved (also back to 0 by a pick)
    };
    Outcome press(int x, int y);
    // A drag keeps turning the dial only when its press was outside the disc.
    Outcome move(int x, int y);
    // Back to 0; true when it moved.
    bool reset();
    // Shows a position without the press that would choose it; true when it moved.
    bool show(double value);

private:
    bool setValue(double value);

    double m_value = 0.0;
    bool m_pressedInside = false;
};
