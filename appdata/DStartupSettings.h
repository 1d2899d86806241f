#pragma once

#include <QString>

// What the data object takes from the two settings files when the program starts.
struct DStartupValues {
    int themeIndex = 0;
    bool bgImageUsing = false;
    bool myselfConfig = false;
    bool lightSynchronize = false;
    QString appVersion;
};

// Brings the user settings file in line with the default configuration at start-up: missing theme
// keys are written with their defaults, a theme "Other" that this build does not allow falls back to
// Dark, and the recorded program version follows the default configuration's. Keys already present
// are kept; nothing else in the file is touched.
class DStartupSettings {
public:
    static constexpr const char* defaultConfigPath = ":/images/configDir/DravikDefaultConfig.ini";
    static constexpr const char* fallbackVersion = "V_1.00.00";

    static DStartupValues apply(const QString& userFilePath, const QString& defaultConfigFilePath);
};
