#pragma once
#include <QObject>
#include <QPoint>
#include <QString>

// What a page needs of its toast notice: show a short text that fades out by itself.
class CbNoticeInterface {
public:
    virtual ~CbNoticeInterface() = default;
    // Shows the current text again, centred on the default centre.
    virtual void reshowNotice() = 0;
    // Shows the text centred on the default centre.
    virtual void showNotice(QString text) = 0;
    // Shows the text centred on the given point; the null point (0, 0) stands for the default centre.
    virtual void showNoticeAt(QString text, QPoint centre) = 0;
};

Q_DECLARE_INTERFACE(CbNoticeInterface, "CbNoticeInterface")
