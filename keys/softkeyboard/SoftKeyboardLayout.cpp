#include "SoftKeyboardLayout.h"

#include "DDataManager.h"

#include <QCoreApplication>
#include <QFile>

#include <cjson/cJSON.h>

#include <memory>

namespace {

using JsonPtr = std::unique_ptr<cJSON, decltype(&cJSON_Delete)>;

// Members are matched without regard to letter case (cJSON_GetObjectItem does so).
bool intMember(const cJSON* object, const char* name, int& out) {
    const cJSON* item = cJSON_GetObjectItem(object, name);
    if (!cJSON_IsNumber(item))
        return false;
    out = item->valueint;
    return true;
}

// The label of an entry: its Character printed back as JSON text with every double quote taken
// out, so an escaped quote leaves its backslash ("\"|" becomes "\|").
QString labelOf(const cJSON* entry) {
    const cJSON* character = cJSON_GetObjectItem(entry, "Character");
    if (!cJSON_IsString(character))
        return QString();
    std::unique_ptr<char, decltype(&cJSON_free)> printed(cJSON_PrintUnformatted(character), &cJSON_free);
    if (!printed)
        return QString();
    return QString::fromUtf8(printed.get()).remove(QLatin1Char('"'));
}

QString& layoutFolder() {
    static QString folder;
    return folder;
}

} // namespace

QString SoftKeyboardLayout::shippedResource() {
    return layoutFile(31);
}

QString SoftKeyboardLayout::layoutFile(int layoutNum) {
    Q_UNUSED(layoutNum) // every model has the US layout
    const QString folder = layoutFolder().isEmpty() ? QStringLiteral(":/images/configDir") : layoutFolder();
    return folder + QStringLiteral("/softKeyInfoNormalUS.config");
}

void SoftKeyboardLayout::setLayoutFolder(const QString& folder) {
    layoutFolder() = folder;
}

bool SoftKeyboardLayout::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return parse(file.readAll());
}

QString SoftKeyboardLayout::languageKeyName(int keyDec) {
    switch (keyDec) {
    case 144:
        return QCoreApplication::translate("QObject", "Korean/English");
    case 145:
        return QCoreApplication::translate("QObject", "Chinese");
    default:
        return QString();
    }
}

QMap<int, QString> SoftKeyboardLayout::namedNow(QMap<int, QString> keyNames) {
    for (int keyDec : {144, 145}) {
        auto it = keyNames.find(keyDec);
        if (it != keyNames.end())
            it.value() = languageKeyName(keyDec);
    }
    return keyNames;
}

bool SoftKeyboardLayout::parse(const QByteArray& text) {
    m_keys.clear();
    m_keyNameMap.clear();
    m_vkToHidMap.clear();
    JsonPtr root(cJSON_ParseWithLength(text.constData(), std::size_t(text.size())), &cJSON_Delete);
    if (!root || !cJSON_IsObject(root.get()))
        return false;
    // Rows 0 (media keys) and 7 (extra keys) are in the file but on no soft keyboard.
    for (int row = 1; row <= 6; ++row) {
        const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(row);
        const cJSON* entries = cJSON_GetObjectItem(root.get(), name.constData());
        if (!cJSON_IsArray(entries))
            continue;
        const cJSON* entry = nullptr;
        cJSON_ArrayForEach(entry, entries) {
            Key key;
            if (!cJSON_IsObject(entry) || !intMember(entry, "PosX", key.posX) ||
                !intMember(entry, "PosY", key.posY) || !intMember(entry, "Width", key.width) ||
                !intMember(entry, "Height", key.height) || !intMember(entry, "Dec", key.dec) ||
                !intMember(entry, "qtDec", key.qtDec))
                continue;
            key.label = labelOf(entry);
            if (key.dec == 52)
                key.label = QStringLiteral("' \"");
            else if (!languageKeyName(key.dec).isEmpty())
                key.label = languageKeyName(key.dec);
            m_vkToHidMap[key.qtDec] = key.dec;
            m_keyNameMap[key.dec] = key.label;
            m_keys.append(key);
        }
    }
    m_keyNameMap[-10] = QStringLiteral("Fn");
    return true;
}

void SoftKeyboardLayout::publish(DDataManager* data) const {
    data->setKeyNameMap(m_keyNameMap);
    data->setVkToHidMap(m_vkToHidMap);
}

bool SoftKeyboardLayout::publishShipped(DDataManager* data) {
    SoftKeyboardLayout layout;
    if (!layout.load(shippedResource()))
        return false;
    layout.publish(data);
    return true;
}
