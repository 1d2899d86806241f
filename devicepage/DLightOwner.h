// Which profile of a keyboard its light was last given for: the layer and the profile shown when
// the keyboard was shown or given a profile's light. Kept in the keyboard's profile folder, so that
// a later start can tell the keyboard's answer to its light inquiry from a change made on the
// keyboard: a light the program gave another profile (the FN layer shown when the program ended)
// is not that of the profile shown at the start. A plain class over one small file.
#pragma once

#include "dravik_sdk.h"

#include <QString>

#include <functional>

class DLightOwner {
public:
    // folder: the keyboard's profile folder; empty: nothing is kept or read.
    explicit DLightOwner(QString folder);

    // The keyboard's light is now that of this layer and profile. False when it could not be kept.
    bool note(int layer, int profileIndex) const;

    // Whether the keyboard's reported light is the one the program gave a profile other than the
    // given one: the profile last noted is another one, and its keyboard light in use, read from its
    // layer file, is exactly the reported one. layerFile gives a layer's file (local 8-bit).
    bool isAnotherProfilesLight(int layer, int profileIndex, const colorInfoData& reported,
                                const std::function<QByteArray(int layer)>& layerFile) const;

private:
    QString m_file;
};
