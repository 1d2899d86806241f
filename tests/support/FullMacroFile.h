#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// A macro file of count macros "Macro<n>" without events, written whole and without line breaks;
// count 0 fills it to within 4 KiB of the 16 MiB the store reads (some 400,000 macros). The path in
// local 8-bit, empty when the file could not be written.
inline QByteArray writeCompactMacroFile(const QString& path, int count) {
    constexpr int readLimit = 16 << 20;
    QByteArray text = R"(<?xml version="1.0" encoding="UTF-8"?><dravikStore version="1">)";
    const QByteArray tail = "</dravikStore>";
    for (int i = 1; count == 0 || i <= count; ++i) {
        const QByteArray n = QByteArray::number(i);
        const QByteArray element = "<macro index=\"" + n + "\" name=\"Macro" + n + "\"/>";
        if (text.size() + element.size() + tail.size() + 4096 > readLimit)
            break;
        text += element;
    }
    text += tail;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        return QByteArray();
    return QFile::encodeName(path);
}
