// The device page's toast as the page's parts see it: every notice they show without a point of
// their own appears where the page shows its notices (its horizontal centre, near the top), not
// at the toast's own default centre.
#pragma once

#include "CbNoticeInterface.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class CbNotice;

class DPageNotice : public CbNoticeInterface {
public:
    // notice: the page's toast; position: where the page wants its notices, asked at each call
    // so a resized page still gets them in the right place.
    DPageNotice(CbNotice* notice, std::function<QPoint()> position);

    void reshowNotice() override;
    void showNotice(QString text) override;
    // The null point stands for the page's notice point.
    void showNoticeAt(QString text, QPoint centre) override;

private:
    QPointer<CbNotice> m_notice;
    std::function<QPoint()> m_position;
};
