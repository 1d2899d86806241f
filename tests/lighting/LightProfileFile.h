// A layer file with empty profiles in a temporary folder, and a look at one of its light items,
// for the lighting tests.
#pragma once

#include "dravik_sdk.h"

#include <QByteArray>

#include <initializer_list>

namespace lighttest {

// Creates the file with one empty profile per index; false when the store refused.
inline bool createProfileFile(const QByteArray& path, std::initializer_list<int> indexes) {
    if (CDravikXML_CreateXMLFile(path.constData()) != 0)
        return false;
    for (int index : indexes) {
        const QByteArray text = QByteArray::number(index);
        if (CDravikXML_CreateProFileXmlParentNode(path.constData(), text.constData(), "Profile" + text, 0) !=
            0)
            return false;
    }
    return true;
}

// The stored item, or a record with ledType -99 when the profile holds none.
inline colorInfoData storedItem(const QByteArray& path, const QByteArray& index, int target, int mode) {
    colorInfoData r{};
    r.ledType = -99;
    CDravikXML_SelectProfileColorDataInfo(path.constData(), index.constData(), target, mode, &r);
    return r;
}

} // namespace lighttest
