#pragma once
#include <QMap>
#include <QString>

struct keyOperateInfo;

// What a key does in the current profile, in words: a title naming the kind of function
// ("Macro", "Multimedia", ...) and a detail naming the function itself ("Volume +", the macro's
// name, the text it types, ...). Built from the key's item record, the shown keyboard's key labels
// and two store look-ups; changes nothing. The data object stores the detail of the last call.
class KeyFunctionDescriber {
public:
    struct Description {
        QString title;
        QString detail;
    };

    static Description describe(const keyOperateInfo& record, const QMap<int, QString>& keyNames,
                                const char* macroPath, const char* profilePath);

    // "L_CTRL+L_SHIFT+A" from a value "3,4": modifier names of the mask bits, then the key's label.
    static QString combinationText(const QString& value, const QMap<int, QString>& keyNames);
};
