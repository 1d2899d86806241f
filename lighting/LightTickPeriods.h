// The effect tick period for a speed step: five speeds (keyboards with SpeedMax up to 4) or ten. The
// side light takes the five-speed table only when its SpeedMax is exactly 4.
#pragma once

class LightTickPeriods {
public:
    // Periods in milliseconds; a speed index outside the table (a stale profile, an odd keyboard)
    // is first brought to its nearest end, so speed 0 is the slowest and speed 99 the fastest.
    static int keyboardPeriod(int speedMax, int speedIndex);
    static int sidePeriod(int speedMax, int speedIndex);
};
