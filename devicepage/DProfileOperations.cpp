#include "DProfileOperations.h"

#include "CbNoticeInterface.h"
#include "DDataManager.h"
#include "DDialogStartFolder.h"
#include "DExportFileName.h"
#include "DKeyboardCommands.h"
#include "DProfileDefaults.h"
#include "DProfileDialogs.h"
#include "SentenceText.h"
#include "dravik_sdk.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalBlocker>

#include <cstring>
#include <list>
#include <string>
#include <utility>

static_assert(DProfileOperations::maxNameBytes + 1 == sizeof(profileNodeInfo::name),
              "a profile name is what the record reads back");

namespace {

// Texts reach this through QT_TRANSLATE_NOOP, so the catalogues list them under the page.
QString pageText(const char* text) {
    return QCoreApplication::translate("DDevicePage", text);
}

QByteArray indexText(int index) {
    return QByteArray::number(index);
}

// The path as the store sees it, with the folder part resolved where it exists, so that two
// spellings of one file compare equal before the file itself exists.
QString comparablePath(const QString& path) {
    const QFileInfo info(path);
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    return folder.isEmpty() ? info.absoluteFilePath() : folder + QLatin1Char('/') + info.fileName();
}

} // namespace

DProfileOperations::DProfileOperations(QString userConfigDir, QObject* parent)
    : QObject(parent), m_userConfigDir(std::move(userConfigDir)) {}

QString DProfileOperations::folderNameFor(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const ushort u = c.unicode();
        const bool keep = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') ||
                          u == '_' || u == '-';
        if (!keep)
            c = QLatin1Char('_');
    }
    return out;
}

QString DProfileOperations::exportFileNameFor(const QString& profileName) {
    return DExportFileName::forName(profileName, QStringLiteral(".xml"));
}

QString DProfileOperations::layerFilePath(int layer) const {
    if (m_profileFolder.isEmpty())
        return QString();
    return m_profileFolder + QLatin1Char('/') + QLatin1String(layer == 0 ? defaultLayerFile : fnLayerFile);
}

bool DProfileOperations::setProfilePath(const QByteArray& path) {
    if (path.isEmpty() || path.size() >= pathBufferSize) {
        qDebug() << "Profile path refused, it does not fit" << pathBufferSize - 1 << "bytes:" << path;
        return false;
    }
    std::memcpy(m_profilePath.data(), path.constData(), size_t(path.size()) + 1);
    return true;
}

bool DProfileOperations::writeDefaults(int profileIndex) const {
    return DProfileDefaults(profilePath(), m_currentHidInfo.layoutKeyCount,
                            DDataManager::getInstance()->getLightSynchronize())
        .writeAll(profileIndex);
}

QList<QPair<int, QString>> DProfileOperations::readNodes(const QByteArray& path) const {
    std::list<std::pair<std::string, std::string>> nodes;
    QList<QPair<int, QString>> out;
    if (CDravikXML_SelectProFileAllNodes(path.constData(), &nodes) != 0)
        return out;
    for (const auto& node : nodes)
        out.append({QByteArray::fromStdString(node.first).toInt(), QString::fromStdString(node.second)});
    return out;
}

QString DProfileOperations::notMovedAsideText(const QString& path) {
    const QFileInfo file(path);
    return pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile file %1 in the folder %2 could not be "
                                                     "read, nor moved aside. Make the folder writable, "
                                                     "then plug the keyboard in again."))
        .arg(SentenceText::path(file.fileName()),
             SentenceText::path(QDir::toNativeSeparators(file.absolutePath())));
}

QString DProfileOperations::keptAsideText(const QString& path, const QString& aside) {
    const QFileInfo file(path);
    return pageText(QT_TRANSLATE_NOOP("DDevicePage", "The profile file %1 could not be read. It was kept as "
                                                     "%2 in the folder %3, and a new one was created."))
        .arg(SentenceText::path(file.fileName()), SentenceText::path(QFileInfo(aside).fileName()),
             SentenceText::path(QDir::toNativeSeparators(file.absolutePath())));
}

QString DProfileOperations::exportFailedText(DExportFailure::Reason reason) {
    return pageText(QT_TRANSLATE_NOOP("DDevicePage", "Export profile failed: %1"))
        .arg(SentenceText::name(DExportFailure::text(reason)));
}

bool DProfileOperations::prepareLayerFile(const QString& path) {
    const QByteArray local = path.toLocal8Bit();
    if (local.size() >= pathBufferSize) {
        qDebug() << "Layer file path too long:" << path;
        return false;
    }
    const int state = CDravikXML_CheckStoreFile(local.constData());
    if (state == 0)
        return true; // an existing file is the user's: never touched here
    if (state < 0) {
        // Kept for the user to look at, never silently overwritten. The notice names the file, the
        // name it was kept under and the folder, so the user can find it however narrow the page.
        const QString aside = path + QStringLiteral(".bad-") +
                              QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
        if (!QFile::rename(path, aside)) {
            qDebug() << "Damaged layer file could not be moved aside:" << path;
            tellProfileFailure(notMovedAsideText(path));
            return false;
        }
        notice(keptAsideText(path, aside));
    }
    if (CDravikXML_CreateXMLFile(local.constData()) != 0 ||
        CDravikXML_CreateProFileXmlParentNode(local.constData(), "1", "Profile1", 0) != 0 ||
        CDravikXML_ModifyXMLFileProfileIndex(local.constData(), 1) != 0) {
        qDebug() << "Layer file could not be created:" << path;
        return false;
    }
    m_profileIndex = 1;
    setProfilePath(local);
    if (!writeDefaults(1)) {
        qDebug() << "Defaults of profile 1 incomplete in" << path;
        tellProfileFailure(QString());
    }
    return true;
}

void DProfileOperations::tellProfileFailure(const QString& text) {
    // One notice per showing of a keyboard: later failures of the same showing would only cut the
    // first one short.
    if (m_profileFailureTold)
        return;
    m_profileFailureTold = true;
    notice(!text.isEmpty() ? text
                           : pageText(QT_TRANSLATE_NOOP(
                                 "DDevicePage", "The profiles of this keyboard could not be saved. Free "
                                                "some disk space or make the data folder writable, then "
                                                "plug the keyboard in again.")));
}

bool DProfileOperations::loadDeviceProfiles(const hidStructInfoAll& record, const QString& serialNumber) {
    if (prepareDeviceProfiles(record, serialNumber))
        return true;
    // The pages, the link and the data object still hold the previous keyboard's file: hand out no
    // file at all, so nothing edited now can land in another keyboard's profiles.
    withdrawProfile();
    emit sigProfileApplied(QByteArray(), -1);
    return false;
}

void DProfileOperations::releaseKeyboard() {
    m_keyboardShown = false;
    withdrawProfile();
}

void DProfileOperations::withdrawProfile() {
    m_profilePath.fill('\0');
    m_profileIndex = -1;
    m_nodes.clear();
    ++m_generation;
    DDataManager* data = DDataManager::getInstance();
    data->clearCurrentKey();
    data->setProfileXmlPath("");
    data->setProfileIndex(-1);
}

bool DProfileOperations::prepareDeviceProfiles(const hidStructInfoAll& record, const QString& serialNumber) {
    m_currentSN = serialNumber;
    m_currentHidInfo = record;
    m_currentLayer = 0;
    m_keyboardShown = false;
    m_profileFailureTold = false;
    if (std::strcmp(record.deviceType, "keyboard") != 0)
        return false;

    const QString modelFolder = m_userConfigDir + QLatin1Char('/') + QString::fromLatin1(record.hidName);
    const QString folder =
        serialNumber.isEmpty() ? modelFolder : modelFolder + QLatin1Char('/') + folderNameFor(serialNumber);
    if (!QDir().mkpath(folder)) {
        qDebug() << "Keyboard folder could not be created:" << folder;
        tellProfileFailure(QString());
        return false;
    }
    m_profileFolder = folder;

    bool ok = prepareLayerFile(layerFilePath(0));
    ok = prepareLayerFile(layerFilePath(1)) && ok;
    if (!ok || !setProfilePath(layerFilePath(0).toLocal8Bit())) {
        tellProfileFailure(QString());
        return false;
    }
    m_keyboardShown = true;
    applyCurrentProfile();
    return true;
}

void DProfileOperations::applyCurrentProfile() {
    DDataManager* data = DDataManager::getInstance();
    data->clearCurrentKey();
    if (keySelectFrame* frame = data->getKeySelectFrame())
        frame->setLightView(false);
    m_profileIndex = CDravikXML_GetCreateXMLFileProfileIndex(m_profilePath.data());
    ++m_generation;
    data->setProfileIndex(m_profileIndex);
    data->setProfileXmlPath(m_profilePath.data());
    emit sigProfileApplied(profilePath(), m_profileIndex);
    refreshProfileList();
}

void DProfileOperations::refreshProfileList() {
    m_nodes = readNodes(profilePath());

    std::list<std::string> keyCodes;
    CDravikXML_ProFileKeyInfoSelectAll(m_profilePath.data(), indexText(m_profileIndex).constData(),
                                       &keyCodes);
    m_customizedKeys.clear();
    for (const std::string& code : keyCodes)
        m_customizedKeys.append(std::atoi(code.c_str()));

    const QMap<int, keyboardButCustom*> buttons = DDataManager::getInstance()->getKeyButtonMap();
    for (keyboardButCustom* button : buttons)
        if (button)
            button->setCustomized(false);
    for (int code : qAsConst(m_customizedKeys))
        if (keyboardButCustom* button = buttons.value(code))
            button->setCustomized(true);
    emit sigProfileListChanged();
}

void DProfileOperations::fillProfileCombo(QComboBox* combo) const {
    const QSignalBlocker blocker(combo);
    combo->clear();
    for (const auto& node : m_nodes)
        combo->addItem(node.second, node.first);
    combo->setCurrentIndex(combo->findData(m_profileIndex));
}

void DProfileOperations::onProfileCreate() {
    qDebug() << "-------------------[Create]----------------------";
    const QList<QPair<int, QString>> nodes = readNodes(profilePath());
    if (nodes.size() >= maxProfiles) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "The number of profile has reached the maximum")));
        return;
    }
    // The store keeps profiles sorted, so the last index is the largest.
    const int newIndex = nodes.isEmpty() ? 1 : nodes.last().first + 1;
    const QByteArray index = indexText(newIndex);
    if (CDravikXML_IsExistenceSelectProfileNode(m_profilePath.data(), index.constData())) {
        notice(pageText(QT_TRANSLATE_NOOP(
            "DDevicePage", "Create failed, the index node is already existence, please checked")));
        return;
    }
    const QByteArray name = QStringLiteral("Profile%1").arg(newIndex).toLatin1();
    if (CDravikXML_CreateProFileXmlParentNode(m_profilePath.data(), index.constData(), name.constData(), 0) !=
        0) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Create profile failed")));
        return;
    }
    const bool defaults = writeDefaults(newIndex);
    refreshProfileList();
    notice(defaults ? pageText(QT_TRANSLATE_NOOP("DDevicePage", "Create profile successful"))
                    : pageText(QT_TRANSLATE_NOOP("DDevicePage", "Create profile failed")));
}

void DProfileOperations::onProfileDelete() {
    qDebug() << "-------------------[Delete]----------------------";
    if (readNodes(profilePath()).size() < 2) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Need keep at least one profile")));
        return;
    }
    if (CDravikXML_DeleteProFileSelectedNode(m_profilePath.data(), indexText(m_profileIndex).constData()) !=
        0) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Delete profile failed")));
        return;
    }
    const QList<QPair<int, QString>> nodes = readNodes(profilePath());
    if (!nodes.isEmpty()) {
        m_profileIndex = nodes.first().first;
        CDravikXML_ModifyXMLFileProfileIndex(m_profilePath.data(), m_profileIndex);
    }
    applyCurrentProfile();
    notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Delete profile successful")));
}

bool DProfileOperations::isOwnStoreFile(const QString& path) const {
    const QString target = comparablePath(path);
    // The program's whole store folder: layer files of every keyboard, the macro file.
    const QString own = QFileInfo(m_userConfigDir).canonicalFilePath();
    if (!own.isEmpty() && target.startsWith(own + QLatin1Char('/')))
        return true;
    char macroPath[DDataManager::pathBufferSize] = {};
    DDataManager::getInstance()->getMacroXmlPath(macroPath);
    const QString macro = QString::fromLocal8Bit(macroPath);
    if (!macro.isEmpty() && comparablePath(macro) == target)
        return true;
    for (int layer = 0; layer <= 1; ++layer) {
        const QString file = layerFilePath(layer);
        if (!file.isEmpty() && comparablePath(file) == target)
            return true;
    }
    return false;
}

QString DProfileOperations::dialogStartFolder() const {
    return DDialogStartFolder::choose(m_desktopPath, QDir::homePath());
}

void DProfileOperations::onProfileExport() {
    qDebug() << "-------------------[Export]----------------------";
    const quint64 askedAt = m_generation;
    const QString dir = m_dialogs ? m_dialogs->exportDirectory(dialogStartFolder()) : QString();
    // Checked first: the page closes the dialog when the profile changes, which answers nothing.
    if (!stillCurrent(askedAt)) {
        qDebug() << "Export abandoned: the shown profile changed while the dialog was open";
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Export profile failed")));
        return;
    }
    if (dir.isEmpty()) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Please select save directory first")));
        return;
    }
    profileNodeInfo info{};
    if (!CDravikXML_SelectProfileNodeInfo(m_profilePath.data(), indexText(m_profileIndex).constData(),
                                          &info)) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "This index node non-existent")));
        return;
    }
    // The whole name travels inside the file; the file name is only as much of it as fits.
    const QString file = DExportFileName::pathFor(dir, QString::fromUtf8(info.name));
    const QByteArray local = file.toLocal8Bit();
    if (local.size() >= pathBufferSize || isOwnStoreFile(file)) {
        qDebug() << "Export target refused:" << file;
        tellExportFailure(local.size() >= pathBufferSize ? DExportFailure::Reason::PathTooLong
                                                         : DExportFailure::Reason::OwnStoreFile);
        return;
    }
    if (QFileInfo::exists(file) && !(m_dialogs && m_dialogs->confirmReplace(file)))
        return;
    if (!stillCurrent(askedAt)) {
        qDebug() << "Export abandoned: the shown profile changed while the question was open";
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Export profile failed")));
        return;
    }
    if (!CDravikXML_ProFileExport(m_profilePath.data(), local.constData(),
                                  indexText(m_profileIndex).constData(), 0)) {
        tellExportFailure(DExportFailure::fromError(CDravikXML_LastWriteError()));
        return;
    }
    notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Export profile successful")));
}

void DProfileOperations::tellExportFailure(DExportFailure::Reason reason) {
    notice(exportFailedText(reason));
}

void DProfileOperations::onProfileImport() {
    qDebug() << "-------------------[Import]----------------------";
    const quint64 askedAt = m_generation;
    const QString file = m_dialogs ? m_dialogs->importFile(dialogStartFolder()) : QString();
    // Checked first: the page closes the dialog when the profile changes, which answers nothing.
    if (!stillCurrent(askedAt)) {
        qDebug() << "Import abandoned: the shown profile changed while the dialog was open";
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Import profile failed")));
        return;
    }
    if (file.isEmpty()) {
        noticeAtPageCentre(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Please select import file first")));
        return;
    }
    if (readNodes(profilePath()).size() >= maxProfiles) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "The number of profile has reached the maximum")));
        return;
    }
    // Checked whole before anything is written: a file that is not a profile store, or holds no
    // profile, changes nothing.
    const QByteArray local = file.toLocal8Bit();
    QList<QPair<int, QString>> sourceNodes;
    if (local.size() < pathBufferSize && CDravikXML_CheckStoreFile(local.constData()) == 0)
        sourceNodes = readNodes(local);
    if (sourceNodes.isEmpty()) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Import profile failed")));
        return;
    }
    const QByteArray sourceIndex = QString::number(sourceNodes.last().first).toUtf8();
    if (CDravikXML_ProFileImport(m_profilePath.data(), local.constData(), sourceIndex.constData())) {
        refreshProfileList();
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Import profile successful")));
    } else {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Import profile failed")));
    }
}

QString DProfileOperations::currentProfileName() const {
    qDebug() << "-------------------[Modify]----------------------";
    profileNodeInfo info{};
    if (!CDravikXML_SelectProfileNodeInfo(m_profilePath.data(), indexText(m_profileIndex).constData(), &info))
        return QString();
    return QString::fromUtf8(info.name);
}

bool DProfileOperations::renameCurrentProfile(const QString& name) {
    // Blanks alone would list as an empty line in the combo box and export as " .xml".
    if (name.trimmed().isEmpty()) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Profile name can't empty")));
        return false;
    }
    const bool ok =
        CDravikXML_ModifyProfileNodeInfo(m_profilePath.data(), indexText(m_profileIndex).constData(),
                                         name.toUtf8().constData()) == 0;
    refreshProfileList();
    notice(ok ? pageText(QT_TRANSLATE_NOOP("DDevicePage", "Modify profile info successful"))
              : pageText(QT_TRANSLATE_NOOP("DDevicePage", "Modify profile info failed")));
    return true;
}

void DProfileOperations::switchProfile(int profileIndex) {
    qDebug() << "----------------------------------------profileIndex:" << profileIndex;
    // Making a missing profile current would send every later write into nothing.
    if (!CDravikXML_IsExistenceSelectProfileNode(m_profilePath.data(), indexText(profileIndex).constData())) {
        qDebug() << "Profile switch ignored, no profile" << profileIndex << "in" << m_profilePath.data();
        return;
    }
    m_profileIndex = profileIndex;
    CDravikXML_ModifyXMLFileProfileIndex(m_profilePath.data(), profileIndex);
    applyCurrentProfile();
}

void DProfileOperations::onCustomEventChangProfile(int changeProfileIndex) {
    if (!m_keyboardShown)
        return;
    switchProfile(changeProfileIndex);
}

void DProfileOperations::onDefaultLayerAndFnLayerSwitch(int pageIndex,
                                                        const QList<QPair<int, int>>& supportKeys) {
    const int layer = pageIndex == 0 ? 0 : 1;
    if (layer == m_currentLayer || !m_keyboardShown)
        return;
    if (!setProfilePath(layerFilePath(layer).toLocal8Bit()))
        return;
    m_currentLayer = layer;
    applyCurrentProfile();
    const QList<keyboardButCustom*> buttons = DDataManager::getInstance()->getKeyButtonList();
    for (const auto& key : supportKeys)
        for (keyboardButCustom* button : buttons)
            if (button && button->getRowIndex() == key.first && button->getColumnIndex() == key.second)
                button->setRemappable(layer == 0);
    emit sigLayerChanged(layer);
}

void DProfileOperations::onResetoreCurrentProfile() {
    const quint64 askedAt = m_generation;
    if (!m_dialogs || !m_dialogs->confirmReset())
        return;
    // "Yes" was said to the profile and keyboard shown when asked; resetting whatever is shown
    // now would wipe a profile and a keyboard's memory nobody asked about.
    if (!stillCurrent(askedAt)) {
        qDebug() << "Reset abandoned: the shown profile changed while the question was open";
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Reset the current profile failed")));
        return;
    }
    qDebug() << "--------------------------- Reset Profile ----------------------------";
    const QByteArray index = indexText(m_profileIndex);
    profileNodeInfo info{};
    // Without the name the profile could not be recreated as it was: nothing is deleted then.
    if (!CDravikXML_SelectProfileNodeInfo(m_profilePath.data(), index.constData(), &info)) {
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Reset the current profile failed")));
        return;
    }
    // The record holds a name to its field's end; the list has it whole (an imported profile's name
    // may be longer), and the profile comes back under the name it had.
    QByteArray name(info.name);
    for (const auto& node : readNodes(profilePath()))
        if (node.first == m_profileIndex)
            name = node.second.toUtf8();
    if (CDravikXML_DeleteProFileSelectedNode(m_profilePath.data(), index.constData()) != 0 ||
        CDravikXML_CreateProFileXmlParentNode(m_profilePath.data(), index.constData(), name.constData(), 0) !=
            0) {
        applyCurrentProfile();
        notice(pageText(QT_TRANSLATE_NOOP("DDevicePage", "Reset the current profile failed")));
        return;
    }
    const bool defaults = writeDefaults(m_profileIndex);
    applyCurrentProfile();
    if (m_commands)
        m_commands->resetKeyboard();
    // The keyboard went back to a light of its own: it is given the profile's again.
    emit sigProfileRewritten();
    notice(defaults ? pageText(QT_TRANSLATE_NOOP("DDevicePage", "Reset the current profile successful"))
                    : pageText(QT_TRANSLATE_NOOP("DDevicePage", "Reset the current profile failed")));
    if (m_commands)
        m_commands->checkSleepTime();
}

void DProfileOperations::notice(const QString& text) {
    if (m_notice)
        m_notice->showNotice(text);
}

void DProfileOperations::noticeAtPageCentre(const QString& text) {
    if (m_notice)
        m_notice->showNoticeAt(text, m_pageCentre);
}
