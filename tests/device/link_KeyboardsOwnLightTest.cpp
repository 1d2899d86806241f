// The keyboard link keeps the keyboard's light and times as they are, whichever side set them last:
// a report is judged against the inquiry it can answer, not the oldest one waiting; a change made on
// the keyboard is stored however many inquiries went unanswered; showing the keyboard stores its own
// report only while nothing the program wrote came after it; the keyboard's own sleep times are
// told once stored.
#include "DDeviceKeyboardLink.h"
#include "FakeHidTransport.h"
#include "MainHidInterFace.h"
#include "ReportBytes.h"
#include "link_ProfileFile.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

namespace {

QByteArray deviceReport(int cmd, std::initializer_list<std::pair<int, int>> bytes = {}) {
    QByteArray r = reportWith({{1, cmd}});
    for (const auto& [i, v] : bytes)
        r[i] = char(v);
    return r;
}

class OwnLight : public ::testing::Test {
public:
    void SetUp() override { start(); }
    void TearDown() override { link.reset(); }
    // A new keyboard on a new transport, with a new profile file.
    void start() {
        link.reset();
        transport = std::make_unique<FakeHidTransport>();
        transport->pause = std::chrono::microseconds(200);
        profile = std::make_unique<LinkProfileFile>();
        ASSERT_TRUE(profile->ok());
        link = std::make_unique<DDeviceKeyboardLink>(transport.get());
        hidStructInfoAll r;
        std::strcpy(r.hidPath, "sim:own");
        std::strcpy(r.hidName, "T41RGB");
        link->initHid(r);
        ASSERT_NE(link->getHidInterface(), nullptr);
    }

    void feed(const QByteArray& report) { link->onHidDataArrived(report, 64, 888); }
    // Keyboard modes 0-10 and side modes 0-5, as the keyboard's answers 0x0A and 0x02 bring them
    // (the link asks for the lists once the serial number came, and takes no list it did not ask for).
    void tellModes() {
        link->onHidSNDataArrived(reportWithText({{1, 0x15}, {5, 32}}, 6, QByteArray(32, 'a')), "T41RGB");
        QByteArray kb = reportWith({{1, 0x0A}});
        for (int m = 0; m <= 10; ++m)
            kb[6 + m] = char(m);
        kb[17] = char(0xA5);
        kb[18] = 4;
        kb[19] = 4;
        feed(kb);
        feed(reportWith(
            {{1, 0x02}, {6, 0}, {7, 1}, {8, 2}, {9, 3}, {10, 4}, {11, 5}, {12, 0xA5}, {13, 4}, {14, 4}}));
    }
    // A light setting written by the program (the lighting page's 0x06, or 0x07 for the side
    // light), mode in byte 6.
    void write(int mode, int command = 0x06) {
        const QByteArray r = reportWith({{0, 1}, {1, command}, {5, command == 0x06 ? 14 : 13}, {6, mode}});
        ASSERT_EQ(link->getHidInterface()->sendHidBuff(reinterpret_cast<const unsigned char*>(r.constData())),
                  0);
    }
    void writeSide(int mode) { write(mode, 0x07); }
    int modeIn(const char* index, int hidType = 0) const {
        return CDravikXML_SelectProFileMouseLightTypeUsingIndex(profile->path(), index, hidType);
    }
    // Shown with profile 1 after a start-up answer of mode 2: stored, and every later report too.
    void shown() {
        tellModes();
        feed(deviceReport(0x07, {{6, 2}}));
        link->setXmlPath(profile->path());
        link->setProfileIndex(1);
        link->saveLightInfo(0);
        ASSERT_EQ(modeIn("1"), 2);
    }

    std::unique_ptr<FakeHidTransport> transport;
    std::unique_ptr<LinkProfileFile> profile;
    std::unique_ptr<DDeviceKeyboardLink> link;
};

// An inquiry that never got its answer (a receiver's keyboard away, two answers merged on their way
// in) must not make the next answer, or a change made on the keyboard, look outdated.
TEST_F(OwnLight, AReportIsJudgedByTheInquiryItCanAnswer) {
    struct Case {
        const char* what;
        std::function<void(OwnLight&)> between; // after the unanswered inquiry
        int reported;                           // the keyboard's report that follows
        const char* storedIn;                   // the profile it must land in
    };
    const Case cases[] = {
        {"a light written, asked again: the answer to the later inquiry",
         [](OwnLight& t) {
             t.write(4);
             t.link->reinquireLightConfig();
         },
         4, "1"},
        {"a light written: a change made on the keyboard", [](OwnLight& t) { t.write(4); }, 6, "1"},
        {"another profile shown: a change made on the keyboard",
         [](OwnLight& t) { t.link->setProfileIndex(2); }, 6, "2"},
        {"another profile shown, asked again: the answer to the later inquiry",
         [](OwnLight& t) {
             t.link->setProfileIndex(2);
             t.link->reinquireLightConfig();
         },
         7, "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        shown();
        QSignalSpy announced(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
        link->reinquireLightConfig(); // its answer never comes
        c.between(*this);
        feed(deviceReport(0x07, {{6, c.reported}}));
        EXPECT_EQ(modeIn(c.storedIn), c.reported);
        EXPECT_EQ(announced.count(), 1);
        if (std::strcmp(c.storedIn, "1") != 0) {
            EXPECT_EQ(modeIn("1"), 2) << "the profile shown before keeps its light";
        }
    }
}

// What the answer of an overtaken inquiry tells is the light the keyboard had when asked: dropped,
// also when it comes after a later inquiry was sent.
TEST_F(OwnLight, TheAnswerOfAnOvertakenInquiryIsDroppedByWhatItTells) {
    shown();
    QSignalSpy announced(link.get(), &DDeviceKeyboardLink::sigLightConfigHaveChanged_HidSend);
    link->reinquireLightConfig();
    write(4);
    // The page stores what it wrote; the stale answer must not undo it.
    ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(profile->path(), "1", 0, 4), 0);
    link->reinquireLightConfig();
    feed(deviceReport(0x07, {{6, 2}})); // the first answer: the light before the write
    EXPECT_EQ(modeIn("1"), 4);
    EXPECT_EQ(announced.count(), 0);
    feed(deviceReport(0x07, {{6, 4}})); // the second: the light written
    EXPECT_EQ(modeIn("1"), 4);
    EXPECT_EQ(announced.count(), 1);
}

// Showing the keyboard stores what it reported last, unless the program wrote its light after that:
// then the keyboard shows what the program wrote, which the profile already holds. The keyboard
// light and the side light are judged apart: a write to one says nothing of the other.
TEST_F(OwnLight, ShowingStoresTheKeyboardsLightOnlyWhenItSetItLast) {
    struct Case {
        const char* what;
        std::function<void(OwnLight&)> since; // after the start-up answers, modes 2 and side 1
        int stored;                           // the mode in use after the show
        int storedSide = 1;                   // the side mode in use after the show
    };
    const Case cases[] = {
        {"nothing since: the start-up answer", [](OwnLight&) {}, 2},
        {"a light written since", [](OwnLight& t) { t.write(0); }, 5},
        {"a side light written since", [](OwnLight& t) { t.writeSide(0); }, 2, 4},
        {"both lights written since",
         [](OwnLight& t) {
             t.write(0);
             t.writeSide(0);
         },
         5, 4},
        {"the side light changed on the keyboard after its write",
         [](OwnLight& t) {
             t.writeSide(0);
             t.feed(deviceReport(0x08, {{6, 3}}));
         },
         2, 3},
        {"changed on the keyboard after the write",
         [](OwnLight& t) {
             t.write(0);
             t.feed(deviceReport(0x07, {{6, 3}}));
         },
         3},
        {"a custom light chosen on the keyboard while no profile was handed over",
         [](OwnLight& t) {
             t.feed(deviceReport(0x09, {{2, 1}}));
         },
         10},
        {"a custom light chosen on the keyboard, then the program wrote",
         [](OwnLight& t) {
             t.feed(deviceReport(0x09, {{2, 1}}));
             t.write(0);
         },
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        start();
        tellModes();
        feed(deviceReport(0x07, {{6, 2}}));
        feed(deviceReport(0x08, {{6, 1}}));
        c.since(*this);
        // What the page stored of the profile it showed meanwhile: mode 5, side mode 4.
        ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(profile->path(), "1", 0, 5), 0);
        ASSERT_EQ(CDravikXML_ModifyProFileMouseLightUsingIndex(profile->path(), "1", 1, 4), 0);
        link->setXmlPath(profile->path());
        link->setProfileIndex(1);
        link->saveLightInfo(0);
        link->saveLightInfo(1);
        EXPECT_EQ(modeIn("1"), c.stored);
        EXPECT_EQ(modeIn("1", 1), c.storedSide);
        // Storing is on after the show whatever it stored: a change on the keyboard is kept.
        feed(deviceReport(0x07, {{6, 8}}));
        EXPECT_EQ(modeIn("1"), 8);
    }
}

TEST_F(OwnLight, TheKeyboardsOwnSleepTimesAreToldOnceStored) {
    QSignalSpy told(link.get(), &DDeviceKeyboardLink::sigSleepTimesStored);
    const auto times = [&](int light, int keyboard) {
        feed(deviceReport(
            0x14, {{2, 2}, {9, light >> 8}, {10, light & 0xFF}, {11, keyboard >> 8}, {12, keyboard & 0xFF}}));
    };
    times(120, 1200);
    EXPECT_EQ(told.count(), 0) << "no profile handed to the link: nothing stored";
    link->setXmlPath(profile->path());
    link->setProfileIndex(1);
    times(120, 1200);
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.last(), (QList<QVariant>{120, 20}));
    times(120, 1200);
    EXPECT_EQ(told.count(), 1) << "the profile holds them already";
    intoSleepTimeInfo stored{-1, -1};
    ASSERT_EQ(CDravikXML_GetProFileIntoSleepTimeInfo(profile->path(), "1", &stored), 0);
    EXPECT_EQ(stored.lightSeconds, 120);
    EXPECT_EQ(stored.keyboardMinutes, 20);
}

} // namespace
