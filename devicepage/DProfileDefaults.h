// What a new profile starts with: three light items, five custom lights, and the key colours of the
// first two custom lights from the default custom-light file for the keyboard's layout key count.
// Everything is written through the profile store into one layer file.
#pragma once

#include <QByteArray>
#include <QString>

class keyboardButCustom;

class DProfileDefaults {
public:
    // profilePath: the layer file, local 8-bit. lightSynchronize: the default configuration's
    // light synchronisation switch.
    DProfileDefaults(QByteArray profilePath, int layoutKeyCount, bool lightSynchronize);

    // The resource file name for a layout key count.
    static QString defaultCustomLightFile(int layoutKeyCount);

    // Each returns false when any store write failed (the rest is still attempted).
    bool setDefaultLightItems(int profileIndex) const;
    bool setDefaultCustomLightNodes(int profileIndex) const;
    bool loadDefaultCustomLightData(int profileIndex, int customIndex) const;
    // Both of the above.
    bool writeAll(int profileIndex) const;

    // The colours painted in Custom mode become custom light customIndex of the profile: every key
    // of the 6 x 22 grid whose custom-light colour is not black, in one store write that replaces
    // the light's keys. false when the light does not exist or the write failed (the stored light
    // is unchanged then).
    bool saveCustomLight(int profileIndex, int customIndex, keyboardButCustom* const (&keys)[6][22]) const;

private:
    QByteArray m_profilePath;
    int m_layoutKeyCount;
    bool m_lightSynchronize;
};
