#include "KeyItemStore.h"

#include "DDataManager.h"
#include "dravik_sdk.h"

#include <QDebug>

#include <cstring>
#include <list>
#include <memory>

namespace {

QByteArray decimal(int n) {
    return QByteArray::number(n);
}

QString field(const char* text, std::size_t size) {
    return QString::fromUtf8(text, int(strnlen(text, size)));
}

} // namespace

KeyItemTarget KeyItemTarget::current() {
    DDataManager* data = DDataManager::getInstance();
    KeyItemTarget t;
    char path[DDataManager::pathBufferSize] = {};
    data->getProfileXmlPath(path);
    t.profilePath = QByteArray(path);
    t.profileIndex = data->getProfileIndex();
    t.keyCode = data->getCurrentKeyCode();
    t.keyName = data->getCurrentKeyName();
    return t;
}

int KeyItem::number(const QString& text) {
    const QString t = text.trimmed();
    int end = 0;
    if (end < t.size() && (t[end] == QLatin1Char('-') || t[end] == QLatin1Char('+')))
        ++end;
    const int digitsFrom = end;
    while (end < t.size() && end - digitsFrom < 9 && t[end] >= QLatin1Char('0') && t[end] <= QLatin1Char('9'))
        ++end;
    if (end == digitsFrom)
        return 0;
    return t.left(end).toInt();
}

int KeyItem::typeNumber() const {
    if (!exists())
        return -1;
    const QString t = type.trimmed();
    const int first = t.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (first >= t.size() || !t[first].isDigit())
        return unknownType;
    return number(t);
}

KeyItem KeyItemStore::read(const QByteArray& profilePath, int profileIndex, int keyCode) {
    KeyItem item;
    if (profilePath.isEmpty() || keyCode == -1)
        return item;
    // The record is large; it lives on the heap, filled by the store only when the key has an item.
    auto record = std::make_unique<keyOperateInfo>();
    std::memset(record.get(), 0, sizeof(keyOperateInfo));
    std::strcpy(record->keyCode, "-1");
    CDravikXML_SelectProFileKeyOperateInfo(profilePath.constData(), decimal(profileIndex).constData(),
                                           decimal(keyCode).constData(), record.get());
    const QString code = field(record->keyCode, sizeof(record->keyCode));
    if (KeyItem::number(code) == -1 || code.isEmpty())
        return item;
    item.keyCode = KeyItem::number(code);
    item.keyName = field(record->keyName, sizeof(record->keyName));
    item.type = field(record->type, sizeof(record->type));
    item.p1 = field(record->p1, sizeof(record->p1));
    item.p2 = field(record->p2, sizeof(record->p2));
    item.value = field(record->value, sizeof(record->value));
    return item;
}

QByteArray KeyItemStore::macroCopyName(int macroIndex) {
    return QByteArrayLiteral("Macro") + decimal(macroIndex);
}

bool KeyItemStore::profileExists(const KeyItemTarget& target) {
    return !target.profilePath.isEmpty() &&
           CDravikXML_IsExistenceSelectProfileNode(target.profilePath.constData(),
                                                   decimal(target.profileIndex).constData());
}

KeyItemStore::Result KeyItemStore::copyMacro(const KeyItemTarget& target, const QByteArray& macroIndex) {
    char macroPath[DDataManager::pathBufferSize] = {};
    DDataManager::getInstance()->getMacroXmlPath(macroPath);
    std::list<keyOrMouseEventInfo> events;
    if (!CDravikXML_SelectAllKeyOrMouseEvent(macroPath, macroIndex.constData(), &events)) {
        qWarning() << "---------- *** [Bind macro] the macro is not in the macro file ***" << macroIndex
                   << "----------";
        return Result::MacroMissing;
    }
    const QByteArray index = decimal(target.profileIndex);
    const QByteArray name = macroCopyName(macroIndex.toInt());
    CDravikXML_DeleteProFileBindMacroNode(target.profilePath.constData(), index.constData(),
                                          macroIndex.constData(), name.constData());
    if (CDravikXML_AddProFileBindMacroItem(target.profilePath.constData(), index.constData(), events,
                                           macroIndex.constData(), name.constData()) != 0)
        return Result::Failed;
    return Result::Stored;
}

KeyItemStore::Result KeyItemStore::store(const KeyItemTarget& target, int type, const QString& p1,
                                         const QString& p2, const QString& value) {
    if (!target.hasKey())
        return Result::NoKey;
    if (!profileExists(target))
        return Result::NoProfile;
    const QByteArray name = target.keyName.toUtf8();
    const QByteArray typeText = decimal(type);
    const QByteArray p1Text = p1.toUtf8();
    const QByteArray p2Text = p2.toUtf8();
    const QByteArray valueText = value.toUtf8();
    if (name.size() > maxNameBytes || p1Text.size() > maxShortFieldBytes ||
        p2Text.size() > maxShortFieldBytes || valueText.size() > maxValueBytes)
        return Result::TooLong;
    const QByteArray index = decimal(target.profileIndex);
    const QByteArray key = decimal(target.keyCode);
    const char* path = target.profilePath.constData();

    // The count is taken before the key's own old item goes, so only the first key of the
    // profile that plays this macro makes the copy; later ones keep the copy as it was made.
    if (type == 1 && CDravikXML_GetProFileValueNum(path, index.constData(), "1", valueText.constData()) < 1) {
        const Result copied = copyMacro(target, valueText);
        if (copied != Result::Stored)
            return copied;
    }
    CDravikXML_DeleteProFileMacroWithKeyInfoItem(path, index.constData(), key.constData(), name.constData());
    if (CDravikXML_AddProFileMacroWithKeyInfoItem(path, index.constData(), key.constData(), name.constData(),
                                                  typeText.constData(), p1Text.constData(),
                                                  p2Text.constData(), valueText.constData()) != 0) {
        qWarning() << "---------- *** [Save key item] Failed *** ---------- key:" << target.keyCode
                   << "type:" << type;
        return Result::Failed;
    }
    return Result::Stored;
}

KeyItemStore::Result KeyItemStore::remove(const KeyItemTarget& target) {
    if (!target.hasKey())
        return Result::NoKey;
    if (!profileExists(target))
        return Result::NoProfile;
    const KeyItem item = read(target.profilePath, target.profileIndex, target.keyCode);
    if (!item.exists())
        return Result::Stored;
    const QByteArray index = decimal(target.profileIndex);
    const char* path = target.profilePath.constData();
    if (item.typeNumber() == 1) {
        const QByteArray value = item.value.toUtf8();
        // This key is the last of the profile that plays the macro: its copy goes with it.
        if (CDravikXML_GetProFileValueNum(path, index.constData(), "1", value.constData()) == 1) {
            const int macro = KeyItem::number(item.value);
            CDravikXML_DeleteProFileBindMacroNode(path, index.constData(), decimal(macro).constData(),
                                                  macroCopyName(macro).constData());
        }
    }
    // Matched by key code: the name is carried only for the store's log.
    if (CDravikXML_DeleteProFileMacroWithKeyInfoItem(path, index.constData(),
                                                     decimal(target.keyCode).constData(),
                                                     target.keyName.toUtf8().constData()) != 0)
        return Result::Failed;
    return Result::Stored;
}
