// The lighting page on its own for the widget tests: a layer file with two empty profiles in a
// temporary folder, a worker on a recording transport, and a record of what the page signals, with
// a check at every signal that the profile already holds the record and its report is not out yet.
#pragma once

#include "DLightsConfigPage.h"
#include "FakeHidTransport.h"
#include "LightModes.h"
#include "LightProfileFile.h"
#include "MainHidInterFace.h"
#include "WaitUntil.h"
#include "sliderCustomWidget.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace lightmodes;

inline lightTypeInfo caps(QList<int> modes, int speedMax = 4, int brightnessMax = 4) {
    lightTypeInfo c;
    c.lightTypeList = modes;
    c.SpeedMax = speedMax;
    c.BrightnessMax = brightnessMax;
    return c;
}

const QList<int> kAllKeyboardModes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 14, 15, 16, 100};

class LightsPage : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("appProfile_Default.xml").toLocal8Bit();
        ASSERT_TRUE(lighttest::createProfileFile(path, {1, 2}));
        worker = std::make_unique<MainHidInterFace>(&transport, 0, QStringLiteral("T41RGB"));
        ASSERT_EQ(worker->openPath(QStringLiteral("fake")), 0);
        worker->start();
        // The serial-number inquiry of the open goes out first.
        ASSERT_TRUE(waitUntil(
            [&] { return worker->sendQueueSize() == 0 && transport.count(TransportEvent::Write) > 0; }));

        page = std::make_unique<DLightsConfigPage>();
        page->resize(1098, 272);
        page->setProfileIndex(1);
        page->setProfilePath(path.constData());
        page->setHidInterface(worker.get());
        page->setLightTypeInfo(caps(kAllKeyboardModes), caps({0, 1, 2, 3, 4, 5}));
        QObject::connect(page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_KB,
                         [this](int mode, colorInfoData r) { signalled("kb", mode, r); });
        QObject::connect(page.get(), &DLightsConfigPage::sigSelectCurrentLightTypeIndex_Side,
                         [this](int mode, colorInfoData r) { signalled("side", mode, r); });
        QObject::connect(page.get(), &DLightsConfigPage::sigLightConfigHaveChanged,
                         [this](int cause, colorInfoData r) { signalled("changed", cause, r); });
        QObject::connect(page.get(), &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage,
                         [this](QString text) { messages << text; });
    }

    void TearDown() override {
        page.reset();
        if (worker)
            worker->hidApi_Close(0);
    }

    // At every signal: the profile must already hold the record, and its report must not be out yet.
    void signalled(const char* what, int arg, const colorInfoData& r) {
        events.push_back(QString("%1 %2").arg(what).arg(arg).toStdString());
        if (!checkOrder)
            return;
        colorInfoData inFile{};
        const QByteArray index = QByteArray::number(page->profileIndex());
        EXPECT_TRUE(CDravikXML_SelectProfileColorDataInfo(path.constData(), index.constData(), r.hidType,
                                                          r.ledType, &inFile))
            << what << ": stored before the signal";
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(&inFile), sizeof inFile),
                  QByteArray(reinterpret_cast<const char*>(&r), sizeof r))
            << what;
        const int queued = worker ? worker->sendQueueSize() : 0;
        EXPECT_EQ(queued + lightReports().size(), reportsBefore) << what << ": report after the signal";
    }

    // Light-setting writes (0x06 / 0x07 with byte 2 = 0) that reached the transport.
    QList<QByteArray> lightReports() const {
        QList<QByteArray> out;
        for (const QByteArray& w : transport.writes()) {
            if (w.size() >= 64 && (w[1] == 0x06 || w[1] == 0x07) && w[2] == 0)
                out << w;
        }
        return out;
    }

    // Runs an action and returns the light reports it sent (waiting for them to be written).
    QList<QByteArray> sent(const std::function<void()>& action, int expected) {
        EXPECT_TRUE(waitUntil([&] { return worker->sendQueueSize() == 0; }));
        reportsBefore = lightReports().size();
        checkOrder = true;
        action();
        checkOrder = false;
        EXPECT_TRUE(waitUntil([&] { return lightReports().size() >= reportsBefore + expected; }));
        QTest::qWait(30); // nothing more arrives
        return lightReports().mid(reportsBefore);
    }

    QAbstractButton* button(const char* name) const { return page->findChild<QAbstractButton*>(name); }
    QFrame* frame(const char* name) const { return page->findChild<QFrame*>(name); }

    colorInfoData stored(int target, int mode, const char* index = "1") const {
        return lighttest::storedItem(path, index, target, mode);
    }
    int inUse(int target, const char* index = "1") const {
        return CDravikXML_SelectProFileMouseLightTypeUsingIndex(path.constData(), index, target);
    }

    static std::vector<int> setting(const QByteArray& report) {
        std::vector<int> out;
        for (int i = 5; i <= 17; ++i)
            out.push_back(static_cast<unsigned char>(report[i]));
        return out;
    }

    QTemporaryDir dir;
    QByteArray path;
    FakeHidTransport transport;
    std::unique_ptr<MainHidInterFace> worker;
    std::unique_ptr<DLightsConfigPage> page;
    std::vector<std::string> events;
    QStringList messages;
    int reportsBefore = 0;
    bool checkOrder = false; // inside sent(): every signal checks the order of store, signal, report
};
