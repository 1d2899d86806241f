// Layer and macro files in a temporary folder for the key-assignment tests, and looks at what they
// hold afterwards.
#pragma once

#include "DDataManager.h"
#include "dravik_sdk.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstring>
#include <list>
#include <string>

namespace keytest {

inline keyOrMouseEventInfo keyEvent(int keyCode, const char* explain) {
    keyOrMouseEventInfo e{};
    std::strcpy(e.delay, "10");
    std::strcpy(e.type, "key");
    std::strcpy(e.keyCode, std::to_string(keyCode).c_str());
    std::strcpy(e.codeName, "K");
    std::strcpy(e.operateExplain, explain);
    return e;
}

// A macro of `presses` key taps on keyCode.
inline std::list<keyOrMouseEventInfo> taps(int keyCode, int presses) {
    std::list<keyOrMouseEventInfo> events;
    for (int i = 0; i < presses; ++i) {
        events.push_back(keyEvent(keyCode, "down"));
        events.push_back(keyEvent(keyCode, "up"));
    }
    return events;
}

class KeyFiles {
public:
    KeyFiles() {
        layer = QFile::encodeName(dir.filePath("appProfile_Default.xml"));
        macros = QFile::encodeName(dir.filePath("appMacro.xml"));
        CDravikXML_CreateXMLFile(layer.constData());
        CDravikXML_CreateProFileXmlParentNode(layer.constData(), "1", "Profile1", 0);
        CDravikXML_CreateProFileXmlParentNode(layer.constData(), "2", "Profile2", 0);
        CDravikXML_CreateXMLFile(macros.constData());
        DDataManager* data = DDataManager::getInstance();
        data->setMacroXmlPath(macros.constData());
        data->setProfileXmlPath(layer.constData());
        data->setProfileIndex(1);
        data->clearCurrentKey();
    }

    void writeMacro(int index, const std::list<keyOrMouseEventInfo>& events) {
        const QByteArray mi = QByteArray::number(index);
        CDravikXML_DeleteMacroNode(macros.constData(), mi.constData());
        CDravikXML_CreateMacroXmlParentNode(macros.constData(), mi.constData(), ("Macro " + mi).constData());
        CDravikXML_AddKeyOrMouseEventItem(macros.constData(), events, mi.constData());
    }

    // The number of events of the profile's copy of a macro; -1 when the profile has no copy.
    int copyEvents(int macroIndex, const char* profile = "1") const {
        std::list<keyOrMouseEventInfo> events;
        const QByteArray mi = QByteArray::number(macroIndex);
        if (CDravikXML_ProFileMacroWithKeyInfoSelectAll(layer.constData(), profile, mi.constData(),
                                                        ("Macro" + mi).constData(), &events) != 0)
            return -1;
        return int(events.size());
    }

    int itemCount(const char* profile = "1") const {
        std::list<std::string> keys;
        CDravikXML_ProFileKeyInfoSelectAll(layer.constData(), profile, &keys);
        return int(keys.size());
    }

    QTemporaryDir dir;
    QByteArray layer;
    QByteArray macros;
};

} // namespace keytest
