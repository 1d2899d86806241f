#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

struct firmwareStu;

// The firmware information of every device the maker SDK enumerates: one entry per firmware
// title (identity texts 1-4 run together, "," and identity text 5) holding the version and the
// build time joined by "---". Entries are ordered by title; a later device with the same title
// replaces the earlier one's text.
class FirmwareInfoList {
public:
    // Asks the SDK now: every enumerated path, each read into freshly cleared records, so a short
    // answer never shows the previous device's text. Paths the SDK cannot read are left out.
    static QMap<QString, QString> collect();
    // The same for a given list of paths (tests, or a caller that enumerated already).
    static QMap<QString, QString> collect(const QStringList& paths);

    static QString title(const firmwareStu& firmware);
    static QString text(const firmwareStu& firmware);
    // What a row's first line shows of a title: the part after its first "-", or all of it.
    static QString shownTitle(const QString& title);
};
