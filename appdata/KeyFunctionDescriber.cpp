#include "KeyFunctionDescriber.h"

#include "dravik_sdk.h"

#include <QCoreApplication>
#include <QObject>
#include <QStringList>

#include <cstring>
#include <string>
#include <vector>

namespace {
// A record field up to its NUL, never past the field's end.
QByteArray fieldBytes(const char* field, std::size_t size) {
    return QByteArray(field, static_cast<int>(strnlen(field, size)));
}

// The leading decimal number of a text (optional sign, then digits); 0 when there is none.
int leadingNumber(const QByteArray& text) {
    int i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        negative = text[i] == '-';
        ++i;
    }
    long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        n = n * 10 + (text[i] - '0');
        if (n > 0x7fffffffLL) {
            n = 0x7fffffffLL;
        }
    }
    return static_cast<int>(negative ? -n : n);
}

// The two comma-separated numbers of a value; a missing or non-numeric part is absent.
struct Pair {
    int first = 0;
    bool hasSecond = false;
    int second = 0;
};
Pair numberPair(const QString& value) {
    Pair p;
    const int comma = value.indexOf(QLatin1Char(','));
    const QString a = comma < 0 ? value : value.left(comma);
    p.first = a.toInt();
    if (comma >= 0) {
        bool ok = false;
        p.second = value.mid(comma + 1).toInt(&ok);
        p.hasSecond = true;
        if (!ok) {
            p.second = 0;
        }
    }
    return p;
}

QString fromTable(const std::vector<const char*>& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size()) ||
        table[static_cast<std::size_t>(index)] == nullptr) {
        return QObject::tr("Unknow");
    }
    return QCoreApplication::translate("QObject", table[static_cast<std::size_t>(index)]);
}

QString macroName(const char* macroPath, int number) {
    std::string name;
    if (macroPath == nullptr ||
        CDravikXML_SelectMacroNodeName(macroPath, std::to_string(number).c_str(), &name) != 0)
        return QObject::tr("Unknow");
    return QString::fromStdString(name);
}

QString profileName(const char* profilePath, const QByteArray& index) {
    profileNodeInfo info;
    std::memset(&info, 0, sizeof info);
    // A profile the store does not hold has no name to show (the record would stay unset).
    if (profilePath == nullptr || !CDravikXML_SelectProfileNodeInfo(profilePath, index.constData(), &info)) {
        return QObject::tr("Unknow");
    }
    return QString::fromUtf8(fieldBytes(info.name, sizeof info.name));
}

QString keyConfig(int group, const QString& value) {
    const int n = leadingNumber(value.toUtf8());
    switch (group) {
    case 0:
        return QObject::tr("Lock keyboard");
    case 2:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Lock/Unlock Win"),
                          QT_TRANSLATE_NOOP("QObject", "Lock win"),
                          QT_TRANSLATE_NOOP("QObject", "Unlock win")},
                         n);
    case 8:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Default layer"),
                          QT_TRANSLATE_NOOP("QObject", "FN layer"),
                          QT_TRANSLATE_NOOP("QObject", "FN1 layer")},
                         n);
    case 10:
        return QObject::tr("Power query");
    case 11: {
        const Pair p = numberPair(value);
        if (p.first == 0 && p.hasSecond) {
            return fromTable({QT_TRANSLATE_NOOP("QObject", "Bluetooth 1"),
                              QT_TRANSLATE_NOOP("QObject", "Bluetooth 2"),
                              QT_TRANSLATE_NOOP("QObject", "Bluetooth 3")},
                             p.second);
        }
        if (p.first == 1) {
            return QObject::tr("2.4G switching");
        }
        if (p.first == 2) {
            return QObject::tr("USB switching");
        }
        return QObject::tr("Unknow");
    }
    default:
        return QObject::tr("Unknow");
    }
}

QString keyboardLight(int type, int p2, int n) {
    switch (type) {
    case 20:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Overall light"),
                          QT_TRANSLATE_NOOP("QObject", "Interaction light"),
                          QT_TRANSLATE_NOOP("QObject", "All light"), QT_TRANSLATE_NOOP("QObject", "Static")},
                         n);
    case 21:
        return fromTable(
            {QT_TRANSLATE_NOOP("QObject", "Brightness +"), QT_TRANSLATE_NOOP("QObject", "Brightness -")}, n);
    case 22:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Speed +"), QT_TRANSLATE_NOOP("QObject", "Speed -")},
                         n);
    case 23:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Direction +1"),
                          QT_TRANSLATE_NOOP("QObject", "Direction -1"),
                          QT_TRANSLATE_NOOP("QObject", "Direction Loop")},
                         n);
    case 24:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Into full color"),
                          QT_TRANSLATE_NOOP("QObject", "Top color changed"),
                          QT_TRANSLATE_NOOP("QObject", "Bottom color changed")},
                         n);
    case 25:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Custom 1"), QT_TRANSLATE_NOOP("QObject", "Custom 2")},
                         n);
    case 26:
        if (p2 == 0) {
            return fromTable(
                {QT_TRANSLATE_NOOP("QObject", "Close all"), QT_TRANSLATE_NOOP("QObject", "Close back light")},
                n);
        }
        if (p2 == 1) {
            return QObject::tr("Stop back light");
        }
        return QObject::tr("Unknow");
    case 27:
        return QObject::tr("Light recording");
    default:
        return QObject::tr("Unknow");
    }
}

QString sideLight(int type, int p2, int n) {
    switch (type) {
    case 30:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Overall light"),
                          QT_TRANSLATE_NOOP("QObject", "Interaction light"),
                          QT_TRANSLATE_NOOP("QObject", "All light")},
                         n);
    case 31:
        return fromTable(
            {QT_TRANSLATE_NOOP("QObject", "Brightness +"), QT_TRANSLATE_NOOP("QObject", "Brightness -")}, n);
    case 32:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Speed +"), QT_TRANSLATE_NOOP("QObject", "Speed -")},
                         n);
    case 33:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Into full color"),
                          QT_TRANSLATE_NOOP("QObject", "Top color changed"),
                          QT_TRANSLATE_NOOP("QObject", "Bottom color changed")},
                         n);
    case 34:
        return fromTable({QT_TRANSLATE_NOOP("QObject", "Close side light"),
                          QT_TRANSLATE_NOOP("QObject", "Stop side light")},
                         p2);
    default:
        return QObject::tr("Unknow");
    }
}
} // namespace

QString KeyFunctionDescriber::combinationText(const QString& value, const QMap<int, QString>& keyNames) {
    static const char* const kNames[8] = {"L_CTRL", "L_SHIFT", "L_ALT", "L_WIN",
                                          "R_CTRL", "R_SHIFT", "R_ALT", "R_WIN"};
    const Pair p = numberPair(value);
    QStringList parts;
    if (p.first > 0) {
        for (int bit = 0; bit < 8; ++bit) {
            if ((p.first & (1 << bit)) != 0) {
                parts << QString::fromLatin1(kNames[bit]);
            }
        }
    }
    if (p.hasSecond && keyNames.contains(p.second)) {
        parts << keyNames.value(p.second);
    }
    return parts.join(QLatin1Char('+'));
}

KeyFunctionDescriber::Description KeyFunctionDescriber::describe(const keyOperateInfo& record,
                                                                 const QMap<int, QString>& keyNames,
                                                                 const char* macroPath,
                                                                 const char* profilePath) {
    const int type = leadingNumber(fieldBytes(record.type, sizeof record.type));
    const int p2 = leadingNumber(fieldBytes(record.p2, sizeof record.p2));
    const QByteArray valueBytes = fieldBytes(record.value, sizeof record.value);
    const QString value = QString::fromUtf8(valueBytes);
    const int n = leadingNumber(valueBytes);

    Description d{QObject::tr("Default"), QObject::tr("Unknow")};
    switch (type) {
    case 0:
        d = {QObject::tr("Remap Key"), keyNames.value(n)};
        break;
    case 1:
        d = {QObject::tr("Macro"), macroName(macroPath, n)};
        break;
    case 2:
        d = {QObject::tr("Key Combination"), combinationText(value, keyNames)};
        break;
    case 3:
        d = {QObject::tr("Multimedia"),
             fromTable(
                 {QT_TRANSLATE_NOOP("QObject", "Volume +"), QT_TRANSLATE_NOOP("QObject", "Volume -"),
                  QT_TRANSLATE_NOOP("QObject", "Mute"), QT_TRANSLATE_NOOP("QObject", "Play/Pause"),
                  QT_TRANSLATE_NOOP("QObject", "Next track"), QT_TRANSLATE_NOOP("QObject", "Prev track"),
                  QT_TRANSLATE_NOOP("QObject", "Stop"), nullptr, QT_TRANSLATE_NOOP("QObject", "Player"),
                  QT_TRANSLATE_NOOP("QObject", "Calculator"), QT_TRANSLATE_NOOP("QObject", "Computer"),
                  QT_TRANSLATE_NOOP("QObject", "Browser"), QT_TRANSLATE_NOOP("QObject", "Email"),
                  QT_TRANSLATE_NOOP("QObject", "Screen brightness+"),
                  QT_TRANSLATE_NOOP("QObject", "Screen brightness-"), QT_TRANSLATE_NOOP("QObject", "Search")},
                 n)};
        break;
    case 4:
        d = {QObject::tr("Mouse"),
             fromTable(
                 {QT_TRANSLATE_NOOP("QObject", "Mouse Left"), QT_TRANSLATE_NOOP("QObject", "Mouse Center"),
                  QT_TRANSLATE_NOOP("QObject", "Mouse Right"), QT_TRANSLATE_NOOP("QObject", "Scroll Up"),
                  QT_TRANSLATE_NOOP("QObject", "Scroll Down"), QT_TRANSLATE_NOOP("QObject", "Forward"),
                  QT_TRANSLATE_NOOP("QObject", "Backward"), QT_TRANSLATE_NOOP("QObject", "Sniper Key")},
                 n)};
        break;
    case 5:
        d = {QObject::tr("Disable"), QObject::tr("Disable")};
        break;
    case 6:
        d = {QObject::tr("Text"), value};
        break;
    case 7:
        d = {QObject::tr("Switch Profile"), profileName(profilePath, valueBytes)};
        break;
    case 8:
        d = {QObject::tr("Launch Application"), value};
        break;
    case 9:
        d = {QObject::tr("Shortcuts"),
             fromTable({QT_TRANSLATE_NOOP("QObject", "Close window"),
                        QT_TRANSLATE_NOOP("QObject", "Switch windows"),
                        QT_TRANSLATE_NOOP("QObject", "Show desktop"),
                        QT_TRANSLATE_NOOP("QObject", "My computer"),
                        QT_TRANSLATE_NOOP("QObject", "Lock computer"), QT_TRANSLATE_NOOP("QObject", "Copy"),
                        QT_TRANSLATE_NOOP("QObject", "Cut"), QT_TRANSLATE_NOOP("QObject", "Paste"),
                        QT_TRANSLATE_NOOP("QObject", "Find"), QT_TRANSLATE_NOOP("QObject", "New"),
                        QT_TRANSLATE_NOOP("QObject", "Print"), QT_TRANSLATE_NOOP("QObject", "Save")},
                       n)};
        break;
    case 10:
        d = {QObject::tr("Unknow"), QObject::tr("Unknow")};
        break;
    case 19:
        d = {QObject::tr("Key Config"), keyConfig(p2, value)};
        break;
    default:
        if (type >= 20 && type <= 27) {
            d = {QObject::tr("Keyboard Light"), keyboardLight(type, p2, n)};
        } else if (type >= 30 && type <= 34) {
            d = {QObject::tr("Atmosphere Light"), sideLight(type, p2, n)};
        }
        break;
    }
    return d;
}
