#include "MacroList.h"

#include "dravik_sdk.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

MacroList MacroList::read(const QByteArray& macroFile) {
    MacroList out;
    std::vector<macroNodeInfo> nodes;
    if (macroFile.isEmpty() || CDravikXML_SelectMacroAllNodes(macroFile.constData(), &nodes) != 0)
        return out;
    for (const macroNodeInfo& node : nodes)
        out.append(std::atoi(node.first.c_str()), node.second.data(), int(node.second.size()));
    out.squeeze();
    return out;
}

MacroList MacroList::withoutRepeatedIndices() const {
    if (std::adjacent_find(m_indices.cbegin(), m_indices.cend()) == m_indices.cend())
        return *this;
    MacroList out;
    for (int i = 0; i < size(); ++i) {
        if (i > 0 && m_indices.at(i) == m_indices.at(i - 1))
            continue;
        const int start = nameStart(i);
        out.append(m_indices.at(i), m_names.constData() + start, m_nameEnds.at(i) - start);
    }
    out.squeeze();
    return out;
}

void MacroList::append(int index, const char* nameUtf8, int nameBytes) {
    m_names.append(nameUtf8, nameBytes);
    m_indices.append(index);
    m_nameEnds.append(m_names.size());
}

MacroNode MacroList::at(int position) const {
    return {indexTextAt(position), nameAt(position)};
}

QString MacroList::indexTextAt(int position) const {
    return QString::number(m_indices.at(position));
}

QString MacroList::nameAt(int position) const {
    const int start = nameStart(position);
    return QString::fromUtf8(m_names.constData() + start, m_nameEnds.at(position) - start);
}

QList<int> MacroList::indices() const {
    return m_indices.toList();
}

int MacroList::positionOf(const QString& index) const {
    bool ok = false;
    const int wanted = index.toInt(&ok);
    if (!ok)
        return -1;
    const auto at = std::lower_bound(m_indices.cbegin(), m_indices.cend(), wanted);
    return at != m_indices.cend() && *at == wanted ? int(at - m_indices.cbegin()) : -1;
}

void MacroList::removeAt(int position) {
    const int start = nameStart(position);
    const int bytes = m_nameEnds.at(position) - start;
    m_names.remove(start, bytes);
    m_indices.remove(position);
    m_nameEnds.remove(position);
    for (int i = position; i < m_nameEnds.size(); ++i)
        m_nameEnds[i] -= bytes;
}

void MacroList::setName(int position, const QString& name) {
    const int start = nameStart(position);
    const QByteArray utf8 = name.toUtf8();
    const int grown = utf8.size() - (m_nameEnds.at(position) - start);
    m_names.replace(start, m_nameEnds.at(position) - start, utf8);
    for (int i = position; i < m_nameEnds.size(); ++i)
        m_nameEnds[i] += grown;
}

void MacroList::squeeze() {
    m_indices.squeeze();
    m_nameEnds.squeeze();
    m_names.squeeze();
}
