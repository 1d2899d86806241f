// Asks the sound server for the name of its default output (sink), for the music mode's poll that
// follows the user's output device. Empty when no server answers within the wait.
#pragma once

#include <QString>

class PulseDefaultSink {
public:
    static QString name(int waitMs = 500);
};
