// The profile files of the shown keyboard and what the user does with them: one layer file per key
// layer (Default, FN) in the keyboard's own folder, up to ten profiles each, and the operations of
// the profile menu, the combo box, the keys of type 7, the layer switch and the reset. Every change
// of the current file or profile ends in applyCurrentProfile(), which hands the file and index on
// through sigProfileApplied. The user's answers come from a DProfileDialogs, outcomes go to a
// toast, the reset report to a DKeyboardCommands; all three are injected. GUI thread only.
#pragma once

#include "DExportFailure.h"
#include "dravik_sdk.h"
#include "hidStructInfoAll.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <array>

class CbNoticeInterface;
class DKeyboardCommands;
class DProfileDialogs;
class QComboBox;

class DProfileOperations : public QObject {
    Q_OBJECT
public:
    static constexpr int maxProfiles = 10;
    // The most UTF-8 bytes of a profile name that the profile record reads back (its name field of
    // 640 bytes with the terminator): a longer name would be cut on a reset or an export.
    static constexpr int maxNameBytes = 639;
    static constexpr int pathBufferSize = DRAVIK_FILE_PATH_SIZE;
    static constexpr const char* defaultLayerFile = "appProfile_Default.xml";
    static constexpr const char* fnLayerFile = "appProfile_FN.xml";

    // userConfigDir: the folder the keyboards' folders go into.
    explicit DProfileOperations(QString userConfigDir, QObject* parent = nullptr);

    // None owned; each may be null (no question asked / no notice / no keyboard).
    void setDialogs(DProfileDialogs* dialogs) { m_dialogs = dialogs; }
    void setNotice(CbNoticeInterface* notice) { m_notice = notice; }
    void setKeyboardCommands(DKeyboardCommands* commands) {
        m_commands = commands;
        ++m_generation;
    }
    // Where the dialogs start: the user's desktop folder while it exists, else the home folder.
    void setDesktopPath(const QString& path) { m_desktopPath = path; }
    // Where notices that belong to the whole page appear; the null point is the notice's default.
    void setPageCentre(const QPoint& centre) { m_pageCentre = centre; }

    // A folder name made of any text: every character outside [A-Za-z0-9_-] becomes "_".
    static QString folderNameFor(const QString& text);
    // The export file name of a profile name, without ".xml": "/", "\", control characters and
    // leading dots become "_", and a long name is cut so that the name and ".xml" fit 255 bytes.
    static QString exportFileNameFor(const QString& profileName);
    // The notices of a profile file that could not be read: kept under another name, or left where
    // it is when it could not be moved; and of an export that could not be written, with its reason.
    static QString keptAsideText(const QString& path, const QString& aside);
    static QString notMovedAsideText(const QString& path);
    static QString exportFailedText(DExportFailure::Reason reason);

    // The keyboard became the shown one: finds or creates its two layer files (each new file holds
    // "Profile1" with the defaults), starts on the Default layer and applies its current profile.
    // false when the record is not a keyboard or a folder or file could not be made.
    bool loadDeviceProfiles(const hidStructInfoAll& record, const QString& serialNumber);
    // The shown keyboard goes (unplugged, or another is about to be shown): its file and profile
    // are handed out no longer, so nothing answered or edited afterwards can land in them.
    void releaseKeyboard();
    void applyCurrentProfile();
    void refreshProfileList();

    // Profile menu.
    void onProfileCreate();
    void onProfileDelete();
    void onProfileExport();
    void onProfileImport();
    // The current profile's name, empty when it cannot be read (rename does not start then).
    QString currentProfileName() const;
    // false when the name is empty (the rename page stays open).
    bool renameCurrentProfile(const QString& name);
    // A profile chosen in the combo box or by a key of type 7; an index without a profile is ignored.
    void switchProfile(int profileIndex);
    void onCustomEventChangProfile(int changeProfileIndex);
    // 0 Default, any other value FN. supportKeys: (row, column) of the keys the keyboard lists as not
    // remappable on its FN layer.
    void onDefaultLayerAndFnLayerSwitch(int pageIndex, const QList<QPair<int, int>>& supportKeys);
    // Asks first; only an explicit "Yes" resets.
    void onResetoreCurrentProfile();

    // Fills a combo box with the list (name as text, index as user data), signals blocked, and
    // selects the item of the current index: names may repeat, indices do not.
    void fillProfileCombo(QComboBox* combo) const;

    QByteArray profilePath() const { return QByteArray(m_profilePath.data()); }
    int profileIndex() const { return m_profileIndex; }
    int currentLayer() const { return m_currentLayer; }
    QString profileFolder() const { return m_profileFolder; }
    QString layerFilePath(int layer) const;
    // (index, name) of the current file, in file order, as of the last refresh.
    QList<QPair<int, QString>> profileNodes() const { return m_nodes; }
    // Key codes with an item in the current profile, as of the last refresh.
    QList<int> customizedKeyCodes() const { return m_customizedKeys; }

signals:
    void sigProfileApplied(QByteArray profilePath, int profileIndex);
    void sigProfileListChanged();
    void sigLayerChanged(int layer);
    // The shown profile was rewritten in place (a reset), and the keyboard went back to its own
    // light: the keyboard needs the profile's light again.
    void sigProfileRewritten();

private:
    bool setProfilePath(const QByteArray& path);
    // No file and no profile, here and in the data object; the current key goes with them.
    void withdrawProfile();
    bool prepareDeviceProfiles(const hidStructInfoAll& record, const QString& serialNumber);
    bool prepareLayerFile(const QString& path);
    bool writeDefaults(int profileIndex) const;
    QList<QPair<int, QString>> readNodes(const QByteArray& path) const;
    bool isOwnStoreFile(const QString& path) const;
    void notice(const QString& text);
    // "Export profile failed: " and why.
    void tellExportFailure(DExportFailure::Reason reason);
    // A failure to read or write the shown keyboard's profile files; empty text for the general one.
    void tellProfileFailure(const QString& text);
    void noticeAtPageCentre(const QString& text);
    // A dialog runs its own event loop, in which a keyboard can go, another be shown or the profile
    // change; the user's answer is about the profile that was current when asked.
    bool stillCurrent(quint64 askedAt) const { return askedAt == m_generation; }

    QString dialogStartFolder() const;

    QString m_userConfigDir;
    QString m_desktopPath;
    QPoint m_pageCentre;
    DProfileDialogs* m_dialogs = nullptr;
    CbNoticeInterface* m_notice = nullptr;
    bool m_profileFailureTold = false;
    DKeyboardCommands* m_commands = nullptr;

    std::array<char, pathBufferSize> m_profilePath{};
    int m_profileIndex = 1;
    int m_currentLayer = 0;
    QString m_currentSN;
    hidStructInfoAll m_currentHidInfo;
    QString m_profileFolder;
    bool m_keyboardShown = false;
    // Counts every change of the current profile, layer file or keyboard.
    quint64 m_generation = 0;
    QList<QPair<int, QString>> m_nodes;
    QList<int> m_customizedKeys;
};
