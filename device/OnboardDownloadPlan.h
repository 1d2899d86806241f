// Everything one onboard-download attempt sends, in sending order, read from the two layer files
// of a keyboard's profile folder before any report leaves: the 0x17 reports of the Default layer
// with the five 0x18 reports of each macro ahead of the report that names its slot, the same for
// the FN layer, then the 0x18 reports that empty the slots no key took. Only reads the files.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVector>

class OnboardDownloadPlan {
public:
    enum class Result {
        Ready,
        NoCurrentProfile, // a layer file is missing, unreadable or holds no profile
        TooManyMacroKeys, // more keys bound to macros than the keyboard has slots
    };

    // profileFolder: the keyboard's folder with appProfile_Default.xml and appProfile_FN.xml.
    // keyCodes: the key positions in the keyboard's matrix order (row by row, 22 per row;
    // 0 a blank position, -10 Fn). On anything but Ready the plan holds no report.
    Result build(const QString& profileFolder, const QVector<int>& keyCodes);

    const QList<QByteArray>& reports() const { return m_reports; }
    // Keys of both layers bound to a macro, counted also when the plan was refused.
    int macroKeyCount() const { return m_macroKeys; }
    int keyReportCount() const;
    int macroReportCount() const;
    // Index of the first report that empties a free slot (reports().size() when none is left);
    // everything before it belongs to the two layers.
    int firstClearingReport() const { return m_firstClearing; }

    static QString layerFileName(int layer);

private:
    bool buildLayer(int layer, const QString& path, const QVector<int>& keyCodes);

    QList<QByteArray> m_reports;
    int m_macroKeys = 0;
    int m_firstClearing = 0;
};
