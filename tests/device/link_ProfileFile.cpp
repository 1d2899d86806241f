#include "link_ProfileFile.h"

#include "dravik_sdk.h"

#include <QDir>
#include <QFile>

LinkProfileFile::LinkProfileFile() : m_dir(QDir::tempPath() + "/corvyn-link-XXXXXX") {
    m_path = QFile::encodeName(m_dir.filePath("appProfile_Default.xml"));
    m_ok = m_dir.isValid() && CDravikXML_CreateXMLFile(path()) == 0 &&
           CDravikXML_CreateProFileXmlParentNode(path(), "1", "Profile1", 0) == 0 &&
           CDravikXML_CreateProFileXmlParentNode(path(), "2", "Profile2", 0) == 0 &&
           CDravikXML_ModifyXMLFileProfileIndex(path(), 1) == 0;
}

QByteArray LinkProfileFile::bytes() const {
    QFile f(QString::fromLocal8Bit(m_path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool LinkProfileFile::setLocks(const char* altTab, const char* altF4, const char* shiftTab,
                               const char* winKey) {
    return CDravikXML_AddProFileFunctionInfo(path(), "1", altTab, altF4, shiftTab, winKey) == 0;
}

bool LinkProfileFile::setKey(int keyCode, int type, const std::string& value) {
    const std::string key = std::to_string(keyCode);
    const std::string t = std::to_string(type);
    return CDravikXML_AddProFileMacroWithKeyInfoItem(path(), "1", key.c_str(), "Key", t.c_str(), "0", "0",
                                                     value.c_str()) == 0;
}
