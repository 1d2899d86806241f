#include "HeldKeyList.h"

void HeldKeyList::clear() {
    m_keys.fill(0);
    m_count = 0;
}

bool HeldKeyList::contains(int vk) const {
    for (int i = 0; i < m_count; ++i) {
        if (m_keys[static_cast<std::size_t>(i)] == static_cast<std::uint8_t>(vk)) {
            return true;
        }
    }
    return false;
}

bool HeldKeyList::append(int vk) {
    if (m_count >= kCapacity) {
        return false;
    }
    m_keys[static_cast<std::size_t>(m_count++)] = static_cast<std::uint8_t>(vk);
    return true;
}

bool HeldKeyList::remove(int vk) {
    for (int i = 0; i < m_count; ++i) {
        if (m_keys[static_cast<std::size_t>(i)] == static_cast<std::uint8_t>(vk)) {
            for (int j = i; j + 1 < m_count; ++j) {
                m_keys[static_cast<std::size_t>(j)] = m_keys[static_cast<std::size_t>(j + 1)];
            }
            --m_count;
            m_keys[static_cast<std::size_t>(m_count)] = 0;
            return true;
        }
    }
    return false;
}
