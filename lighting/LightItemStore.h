// The light items of one profile of a layer file: the record of each light target and mode, and
// each target's mode in use, reached through the maker SDK's profile store.
#pragma once

#include "dravik_sdk.h"

#include <QByteArray>

class LightItemStore {
public:
    // profilePath: the layer file, local 8-bit; an empty path reaches no file (every call fails).
    LightItemStore(QByteArray profilePath, int profileIndex);

    bool hasFile() const { return !m_path.isEmpty(); }
    // The same layer file and profile.
    bool sameProfile(const LightItemStore& other) const {
        return m_path == other.m_path && m_index == other.m_index;
    }

    // The target's mode in use; -1 when the profile holds none (nor any item of the target).
    int modeInUse(int target) const;
    // false when the mode could not be stored (no file, no such profile, a failed write, mode -1).
    bool markInUse(int target, int mode) const;

    // The stored item of (target, mode); when the profile has none, the default item, which is
    // added to the profile. created tells which (may be null).
    colorInfoData loadOrCreate(int target, int mode, bool* created = nullptr) const;

    // Writes the record as the item of its (target, mode). An item that vanished from the file
    // (another writer, a reset) is added again rather than the user's change being lost.
    bool store(const colorInfoData& record) const;

private:
    QByteArray m_path;
    QByteArray m_index;
};
