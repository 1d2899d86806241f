// A layer file in a temporary folder with profiles 1 and 2, written through the store API.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <string>

class LinkProfileFile {
public:
    LinkProfileFile();
    bool ok() const { return m_ok; }
    const char* path() const { return m_path.constData(); }
    QByteArray bytes() const;
    QString folder() const { return m_dir.path(); }
    bool setLocks(const char* altTab, const char* altF4, const char* shiftTab, const char* winKey);
    bool setKey(int keyCode, int type, const std::string& value);

private:
    QTemporaryDir m_dir;
    QByteArray m_path;
    bool m_ok = false;
};
