#pragma once

#include <QTextCodec>

// File names encoded as UTF-8 for as long as this lives, whatever locale the test runs in, then
// the encoding put back: a test that counts the bytes of a file name gets the same count on every
// machine.
class Utf8FileNames {
public:
    Utf8FileNames() : m_saved(QTextCodec::codecForLocale()) {
        QTextCodec::setCodecForLocale(QTextCodec::codecForName("UTF-8"));
    }
    ~Utf8FileNames() { QTextCodec::setCodecForLocale(m_saved); }
    Utf8FileNames(const Utf8FileNames&) = delete;
    Utf8FileNames& operator=(const Utf8FileNames&) = delete;

private:
    QTextCodec* m_saved;
};
