// Expected reports written as the design states them: a few named bytes, every other byte 0.
#pragma once

#include <QByteArray>

#include <initializer_list>
#include <utility>

inline QByteArray reportWith(std::initializer_list<std::pair<int, int>> bytes) {
    QByteArray report(64, '\0');
    for (const auto& [index, value] : bytes)
        report[index] = char(value);
    return report;
}

inline QByteArray reportWithText(std::initializer_list<std::pair<int, int>> bytes, int at,
                                 const QByteArray& text) {
    QByteArray report = reportWith(bytes);
    for (int i = 0; i < text.size(); ++i)
        report[at + i] = text[i];
    return report;
}

inline bool isHeartbeat(const QByteArray& report) {
    return report == reportWith({{5, 1}});
}
