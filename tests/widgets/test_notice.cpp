#include "CbNotice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGraphicsOpacityEffect>
#include <QImage>
#include <QMap>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>
#include <QTextLayout>
#include <QTextOption>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace {
bool waitUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

class PressRecorder : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

void pressAt(QWidget* w, QPoint p) {
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

TEST(CbNotice, OneLinearRunGives1300MsOpaqueThen1000MsFade) {
    QWidget owner;
    owner.resize(600, 300);
    owner.show();
    CbNotice notice(&owner);
    notice.showNoticeAt(QStringLiteral("Sleep time has been set"), QPoint(300, 40));
    QPropertyAnimation* anim = notice.animation();
    ASSERT_EQ(anim->targetObject(), notice.opacityEffect());
    EXPECT_EQ(anim->propertyName(), QByteArray("opacity"));
    EXPECT_EQ(anim->easingCurve().type(), QEasingCurve::Linear);
    EXPECT_EQ(anim->duration(), 2300);
    EXPECT_DOUBLE_EQ(anim->startValue().toDouble(), 2.3);
    EXPECT_DOUBLE_EQ(anim->endValue().toDouble(), 0.0);

    // The opacity the user sees at points of the run, driven deterministically.
    struct Point {
        int ms;
        double opacity;
    };
    for (const Point p : {Point{0, 1.0}, Point{1000, 1.0}, Point{1290, 1.0}, Point{1400, 0.9},
                          Point{1800, 0.5}, Point{2200, 0.1}}) {
        anim->setCurrentTime(p.ms);
        EXPECT_NEAR(notice.opacityEffect()->opacity(), p.opacity, 0.011) << p.ms << " ms";
        EXPECT_TRUE(notice.isVisible()) << p.ms << " ms";
    }
    int finished = 0;
    QObject::connect(&notice, &CbNotice::sigFinished, [&] { ++finished; });
    anim->setCurrentTime(2300);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(notice.isVisible());
}

TEST(CbNotice, RealRunEndsHiddenAndASecondMessageRestartsTheCycle) {
    QWidget owner;
    owner.resize(600, 300);
    owner.show();
    CbNotice notice(&owner);
    int finished = 0;
    QObject::connect(&notice, &CbNotice::sigFinished, [&] { ++finished; });
    notice.showNoticeAt(QStringLiteral("first"), QPoint(300, 40));
    ASSERT_TRUE(notice.isVisible());
    waitUntil([&] { return notice.animation()->currentTime() >= 500; }, 10000);
    notice.showNoticeAt(QStringLiteral("second message"), QPoint(300, 40));
    EXPECT_EQ(notice.currentText(), QStringLiteral("second message"));
    EXPECT_LT(notice.animation()->currentTime(), 500) << "a new message gets a full cycle";
    EXPECT_DOUBLE_EQ(notice.opacityEffect()->opacity(), 1.0);
    EXPECT_TRUE(waitUntil([&] { return !notice.isVisible(); }, 20000));
    EXPECT_EQ(finished, 1) << "the cut-short run never finished";
}

TEST(CbNotice, SizeFollowsTextAndCentreFallsBackToTheDefault) {
    QWidget owner;
    owner.move(30, 0);
    owner.resize(600, 301);
    CbNotice notice(&owner);
    // Default centre from the owner: (x + width / 2, height * 2 / 3).
    EXPECT_EQ(notice.defaultCentre(), QPoint(30 + 300, 200));
    notice.setFontPixelSize(14);

    notice.showNoticeAt(QString(), QPoint(100, 100));
    EXPECT_EQ(notice.size(), QSize(36, 40)) << "an empty text";
    EXPECT_EQ(notice.pos(), QPoint(100 - 18, 100 - 20));

    const QString text = QStringLiteral("The device is offline");
    const int width = QFontMetrics(notice.font()).horizontalAdvance(text) + 36;
    notice.showNoticeAt(text, QPoint(300, 40));
    EXPECT_EQ(notice.size(), QSize(width, 40));
    EXPECT_EQ(notice.pos(), QPoint(300 - width / 2, 40 - 20));

    // The given point is not remembered; (0, 0) means the default centre.
    notice.showNoticeAt(text, QPoint(0, 0));
    EXPECT_EQ(notice.pos(), QPoint(330 - width / 2, 200 - 20));
    notice.showNotice(QStringLiteral("x"));
    EXPECT_EQ(notice.pos(), QPoint(330 - notice.width() / 2, 200 - 20));
    notice.hide();
    notice.reshowNotice();
    EXPECT_EQ(notice.currentText(), QStringLiteral("x"));
    EXPECT_EQ(notice.pos(), QPoint(330 - notice.width() / 2, 200 - 20));
    EXPECT_TRUE(notice.isVisibleTo(&owner));

    // Reached through the interface as every caller does, by cast and by meta-object name.
    CbNoticeInterface* iface = qobject_cast<CbNoticeInterface*>(&notice);
    ASSERT_EQ(iface, static_cast<CbNoticeInterface*>(&notice));
    EXPECT_EQ(notice.qt_metacast("CbNoticeInterface"), static_cast<void*>(iface));
    iface->showNoticeAt(QStringLiteral("via interface"), QPoint(50, 50));
    EXPECT_EQ(notice.currentText(), QStringLiteral("via interface"));
}

TEST(CbNotice, FullyRoundedEndsAndSeeThroughBackground) {
    CbNotice notice(nullptr);
    EXPECT_TRUE(notice.testAttribute(Qt::WA_TranslucentBackground)) << "no parent: a window of its own";
    EXPECT_EQ(notice.cornerRadius(), 22);
    notice.showNoticeAt(QStringLiteral("Hello"), QPoint(400, 300));
    notice.animation()->stop();
    QImage image(notice.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    notice.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    // The radius 22 is clamped to half the 40-pixel height: a point a 12-pixel corner would
    // cover lies outside the rounded end.
    EXPECT_EQ(qAlpha(image.pixel(3, 5)), 0);
    EXPECT_NEAR(qAlpha(image.pixel(3, 20)), 200, 2);
    EXPECT_NEAR(qAlpha(image.pixel(notice.width() / 2, 2)), 200, 2) << "partly see-through body";
}

TEST(CbNotice, ClickHidesAtOnceAndOnlyPressesPastTheLeftEdgeGoToTheOwner) {
    struct Case {
        int x;
        int ownerPresses;
    };
    for (const Case c : {Case{3, 0}, Case{5, 0}, Case{6, 1}, Case{20, 1}}) {
        SCOPED_TRACE(c.x);
        PressRecorder owner;
        owner.resize(400, 300);
        CbNotice notice(&owner);
        owner.show();
        notice.showNoticeAt(QStringLiteral("Sleep time set failed"), QPoint(200, 40));
        ASSERT_TRUE(notice.isVisible());
        pressAt(&notice, QPoint(c.x, 20));
        EXPECT_FALSE(notice.isVisible());
        EXPECT_EQ(owner.presses, c.ownerPresses);
    }
}
} // namespace

TEST(CbNotice, LongTextWrapsInsideTheOwner) {
    QWidget owner;
    owner.resize(260, 300);
    CbNotice notice(&owner);
    notice.setFontPixelSize(14);
    // A file name offers no place to break a line: it must break inside itself, or it runs past
    // the box.
    const QString kept = QStringLiteral("appProfile_FN.xml.bad-20261212-161800");
    const QString text =
        QStringLiteral("The profile file appProfile_FN.xml could not be read. It was kept as %1 "
                       "in the folder /home/someone/.local/share/corvyn/UserConfig/T41RGB/"
                       "SN0123456789ABCDEF, and a new one was created.")
            .arg(kept);
    const QFontMetrics metrics(notice.font());
    ASSERT_GT(metrics.horizontalAdvance(kept), owner.width()) << "the case needs a word wider than the owner";

    QImage canvas(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter measure(&canvas);
    measure.setFont(notice.font());
    QTextOption wrapping(Qt::AlignCenter);
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // The sentence, and the file name alone; centred near an edge, as the device page places its
    // notices.
    for (const QString& shown : {text, kept}) {
        for (const QPoint centre : {QPoint(130, 40), QPoint(10, 10), QPoint(255, 295)}) {
            SCOPED_TRACE(shown.toStdString());
            notice.showNoticeAt(shown, centre);
            const QRect box = notice.geometry();
            EXPECT_TRUE(QRect(QPoint(0, 0), owner.size()).contains(box))
                << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
            EXPECT_GT(box.height(), 40) << "more than one line";
            // Every line of the text fits the box it is drawn in.
            const QRectF needed =
                measure.boundingRect(QRectF(0, 0, box.width() - 36, 10000), shown, wrapping);
            EXPECT_LE(needed.width(), box.width() - 36);
            EXPECT_LE(needed.height(), box.height());
        }
    }

    // A sentence that fits the owner is painted on the one line its box has room for, whatever
    // fraction of a pixel its laid-out width has beyond the rounded advance.
    QWidget wide;
    wide.resize(740, 520);
    CbNotice oneLine(&wide);
    oneLine.setFontPixelSize(16);
    for (const char* sentence : {"Update failed: the keyboard was disconnected during the update.",
                                 "Update failed: the keyboard did not finish the update in time.",
                                 "No upgradeable devices found", "Set config success"}) {
        SCOPED_TRACE(sentence);
        oneLine.showNoticeAt(QString::fromUtf8(sentence), QPoint(370, 260));
        EXPECT_EQ(oneLine.height(), 40);
        QTextLayout painted(QString::fromUtf8(sentence), oneLine.font());
        QTextOption option(Qt::AlignCenter);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        painted.setTextOption(option);
        painted.beginLayout();
        int lines = 0;
        for (QTextLine line = painted.createLine(); line.isValid(); line = painted.createLine()) {
            line.setLineWidth(oneLine.width() - 36);
            ++lines;
        }
        painted.endLayout();
        EXPECT_EQ(lines, 1);
    }

    // A short text stays one line at its own width.
    notice.showNoticeAt(QStringLiteral("Set config success"), QPoint(130, 40));
    EXPECT_EQ(notice.height(), 40);
    EXPECT_NEAR(notice.width(), metrics.horizontalAdvance(QStringLiteral("Set config success")) + 36, 1);
}

namespace {

// Where the text's ink lies in a picture of a notice: pixels redder than the see-through body
// (the text is orange on a dark blue; the body's own edge pixels are never redder than the body).
QRect inkIn(const QImage& image) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qRed(row[x]) > 60) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    return ink;
}

// The ink of the text written once on one line, on the notice's body colour, nothing around it.
QRect oneLineInk(const QString& text, const QFont& font) {
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(text) + 40, metrics.height() + 20,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(image.rect(), QColor(52, 52, 85, 200));
    painter.setPen(QColor(255, 143, 31));
    painter.setFont(font);
    painter.drawText(QPointF(20, 10 + metrics.ascent()), text);
    painter.end();
    return inkIn(image);
}

// Every text of the 15 catalogues, by catalogue.
QMap<QString, QStringList> catalogueTexts() {
    QMap<QString, QStringList> out;
    const QDir folder(QStringLiteral(CORVYN_SOURCE_DIR "/app/translations"));
    for (const QString& name : folder.entryList({QStringLiteral("*.ts")})) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        QXmlStreamReader xml(&file);
        QStringList& texts = out[name];
        while (!xml.atEnd()) {
            if (xml.readNext() == QXmlStreamReader::StartElement &&
                xml.name() == QLatin1String("translation")) {
                const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!text.trimmed().isEmpty()) {
                    texts << text;
                }
            }
        }
    }
    return out;
}

} // namespace

TEST(CbNotice, EveryTextOfEveryLanguageShowsWholeOnOneLineWhereItFits) {
    const QMap<QString, QStringList> catalogues = catalogueTexts();
    ASSERT_EQ(catalogues.size(), 15);
    // The owners' text sizes: 14 on the device page and the macro editor, 16 in the dialogs.
    for (const int pixels : {14, 16}) {
        QWidget owner;
        owner.resize(1000, 600);
        CbNotice notice(&owner);
        notice.setFontPixelSize(pixels);
        const QFontMetrics metrics(notice.font());
        for (auto catalogue = catalogues.cbegin(); catalogue != catalogues.cend(); ++catalogue) {
            int oneLine = 0;
            for (const QString& text : catalogue.value()) {
                notice.showNoticeAt(text, QPoint(500, 40));
                notice.animation()->stop();
                QImage image(notice.size(), QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                notice.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
                const QRect ink = inkIn(image);
                const QRect expected = oneLineInk(text, notice.font());
                const std::string where = catalogue.key().toStdString() + " " + std::to_string(pixels) +
                                          "px: \"" + text.toStdString() + "\"";
                const int room = owner.width() - 20 - 36;
                if (metrics.horizontalAdvance(text) + 4 < room) {
                    ++oneLine;
                    // Whole, on one line: the ink is as wide and as high as the text written once.
                    EXPECT_EQ(notice.height(), 40) << where;
                    EXPECT_NEAR(ink.width(), expected.width(), 4) << where;
                    EXPECT_NEAR(ink.height(), expected.height(), 1) << where;
                } else if (expected.width() > room) {
                    EXPECT_GT(notice.height(), 40) << where;
                }
                EXPECT_TRUE(QRect(QPoint(1, 1), notice.size() - QSize(2, 2)).contains(ink)) << where;
            }
            EXPECT_GT(oneLine, catalogue.value().size() / 2) << catalogue.key().toStdString();
        }
    }
}
