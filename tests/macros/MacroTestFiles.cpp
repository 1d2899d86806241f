#include "MacroTestFiles.h"

#include <QFile>

#include <vector>

namespace macrotest {

QList<MacroEvent> keyPress(int mark, int code, const QString& name, int downDelay, int upDelay) {
    const QString m = QString::number(mark);
    return {MacroEvent{m, downDelay, QStringLiteral("key"), code, name, QStringLiteral("down")},
            MacroEvent{m, upDelay, QStringLiteral("key"), code, name, QStringLiteral("up")}};
}

QList<MacroEvent> mousePress(int mark, int downCode, int downDelay, int upDelay) {
    const QString m = QString::number(mark);
    const QString name = QString::fromLatin1(MacroMouseButton::ofMessage(downCode)->name);
    return {MacroEvent{m, downDelay, QStringLiteral("mouse"), downCode, name, QStringLiteral("down")},
            MacroEvent{m, upDelay, QStringLiteral("mouse"), downCode + 1, name, QStringLiteral("up")}};
}

MacroFolder::MacroFolder() = default;

QByteArray MacroFolder::makeMacroFile(const QString& name, const QList<int>& indices) const {
    const QByteArray file = path(name).toLocal8Bit();
    CDravikXML_CreateXMLFile(file.constData());
    for (int index : indices) {
        const QByteArray i = QByteArray::number(index);
        CDravikXML_CreateMacroXmlParentNode(file.constData(), i.constData(), ("Macro" + i).constData());
    }
    return file;
}

void addEvents(const QByteArray& file, const QString& index, const QList<MacroEvent>& events) {
    CDravikXML_AddKeyOrMouseEventItem(file.constData(), MacroEvent::toRecords(events),
                                      index.toLatin1().constData());
}

QStringList macroList(const QByteArray& file) {
    std::vector<macroNodeInfo> nodes;
    QStringList out;
    CDravikXML_SelectMacroAllNodes(file.constData(), &nodes);
    for (const auto& node : nodes)
        out << QString::fromUtf8(node.first.c_str()) + QLatin1Char(':') +
                   QString::fromUtf8(node.second.c_str());
    return out;
}

QStringList eventList(const QByteArray& file, const QString& index) {
    std::list<keyOrMouseEventInfo> records;
    if (!CDravikXML_SelectAllKeyOrMouseEvent(file.constData(), index.toLatin1().constData(), &records))
        return {QStringLiteral("<unreadable>")};
    QStringList out;
    for (const MacroEvent& e : MacroEvent::fromRecords(records))
        out << QStringLiteral("%1:%2:%3").arg(e.markNum, e.operateExplain).arg(e.keyCode);
    return out;
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
}

} // namespace macrotest
