#pragma once
#include <array>
#include <cstdint>

// The keys currently held, in press order: a repeated press of a listed key is auto-repeat.
class HeldKeyList {
public:
    static constexpr int kCapacity = 128;

    void clear();
    bool contains(int vk) const;
    // False (nothing stored) when the list is full.
    bool append(int vk);
    // Later entries move down one place; false when the key was not listed.
    bool remove(int vk);
    int count() const { return m_count; }
    int at(int index) const { return m_keys[static_cast<std::size_t>(index)]; }

private:
    std::array<std::uint8_t, kCapacity> m_keys{};
    int m_count = 0;
};
