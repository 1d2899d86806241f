#include "MacroChoices.h"

#include "dravik_sdk.h"

#include <QSet>

#include <vector>

QVector<MacroEntry> MacroChoices::list(const QByteArray& macroFilePath) {
    QVector<MacroEntry> out;
    if (macroFilePath.isEmpty())
        return out;
    std::vector<macroNodeInfo> nodes;
    CDravikXML_SelectMacroAllNodes(macroFilePath.constData(), &nodes);
    QSet<int> seen;
    for (const macroNodeInfo& node : nodes) {
        bool ok = false;
        const int index = QString::fromStdString(node.first).toInt(&ok);
        if (!ok || index < 1 || seen.contains(index))
            continue;
        seen.insert(index);
        out.append({index, QString::fromStdString(node.second)});
    }
    return out;
}

int MacroChoices::playCount(const QString& text) {
    bool ok = false;
    const int count = text.trimmed().toInt(&ok);
    return ok && count >= 1 && count <= maxPlayCount ? count : 0;
}
