// The light a keyboard gets is the light of the profile shown, however that profile came to be shown
// (the program started or another keyboard shown with Custom stored, the profile combo, the profile
// menu, the reset, a key of type 7, the key layer) and whichever tab is open: a wired keyboard's
// colour stream, a receiver's synchronisation frames and its custom slot 2 carry it, the engine runs
// it, and the keyboard gets the profile's light settings once and nothing beyond. A showing sends no
// setting: it stores the light the keyboard has, whichever side set it last. A keyboard in the
// background changes only its own profile, and the keyboard's own sleep times reach the open
// performance tab. The whole transcript of what the keyboard received between two marks is
// compared, streams and the periodic reports set aside.
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceKeyboardLink.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DLightsConfigPage.h"
#include "DPerformancePage.h"
#include "DProfileDialogs.h"
#include "DProfileOperations.h"
#include "MainHidInterFace.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "dravik_sdk.h"
#include "lightDealMain.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>

namespace {

constexpr int kWaitMs = 20000;
const char* const kWired = "T41RGB";
const char* const kReceiver = "Q28MVBTRGB";

colorInfoData light(int hidType, int mode, QColor top) {
    colorInfoData c{};
    c.hidType = hidType;
    c.ledType = mode;
    c.brightness = 5; // the top step of the software keyboard's four: colours as stored
    c.speed = 3;
    c.topR = top.red();
    c.topG = top.green();
    c.topB = top.blue();
    return c;
}

const QColor kGreen(0, 200, 0);
const QColor kBlue(0, 0, 200);

// The light item stored and made the target's mode in use.
bool storeLight(const QByteArray& path, int index, const colorInfoData& c) {
    const QByteArray i = QByteArray::number(index);
    const int stored =
        CDravikXML_IsProFileAlreadyHaveLightInfo(path.constData(), i.constData(), c.hidType, c.ledType)
            ? CDravikXML_ModifyProFileLightInfoItem(path.constData(), i.constData(), c.hidType, c.ledType, c)
            : CDravikXML_AddProFileLightInfoItem(path.constData(), i.constData(), c);
    return stored == 0 && CDravikXML_ModifyProFileMouseLightUsingIndex(path.constData(), i.constData(),
                                                                       c.hidType, c.ledType) == 0;
}

// Keyboard Static green, side Static blue.
bool storeGreenAndBlue(const QByteArray& path, int index) {
    return storeLight(path, index, light(0, 0, kGreen)) && storeLight(path, index, light(1, 0, kBlue));
}

// The keys of the profile's custom light in device slot 0, the one Custom opens on, by matrix position.
QMap<int, QColor> slotZeroCustomLight(const QByteArray& path, int index) {
    const QByteArray i = QByteArray::number(index);
    std::list<customLightNode> nodes;
    CDravikXML_SelectProFileCustomLightAllNodes(path.constData(), i.constData(), &nodes);
    QByteArray slotZero;
    for (const customLightNode& n : nodes)
        if (QByteArray(n.isUsing) == "Using" && n.usingFlagIndex == 0)
            slotZero = n.index;
    std::list<customLightDataInfo> keys;
    if (!slotZero.isEmpty())
        CDravikXML_ProFileCustomLightInfoSelectAll(path.constData(), i.constData(), slotZero.constData(),
                                                   &keys);
    QMap<int, QColor> out;
    for (const customLightDataInfo& key : keys)
        out.insert(key.row * 22 + key.column, QColor(key.R, key.G, key.B));
    return out;
}

QList<QColor> colours(const QByteArray& bytes) {
    QList<QColor> out;
    for (int i = 0; i + 2 < bytes.size(); i += 3)
        out.append(QColor(uint8_t(bytes[i]), uint8_t(bytes[i + 1]), uint8_t(bytes[i + 2])));
    return out;
}

// Exactly the custom light's keys lit, each in its colour's channels (darkened by the brightness on a
// stream), every other key dark.
bool showsCustomLight(const QList<QColor>& keys, const QMap<int, QColor>& lit, bool exact) {
    if (keys.size() != 132 || lit.isEmpty())
        return false;
    for (int k = 0; k < keys.size(); ++k) {
        const QColor want = lit.value(k, QColor(0, 0, 0));
        const QColor got = keys[k];
        if (exact ? got != want
                  : (want.red() == 0) != (got.red() == 0) || (want.green() == 0) != (got.green() == 0) ||
                        (want.blue() == 0) != (got.blue() == 0))
            return false;
    }
    return true;
}

bool allOf(const QList<QColor>& leds, const QColor& c) {
    return !leds.isEmpty() && leds.count(c) == leds.size();
}

// Answers the profile questions without showing anything: the reset is confirmed, the import takes
// the file given.
class AnsweringDialogs : public DProfileDialogs {
public:
    QString exportDirectory(const QString&) override { return QString(); }
    QString importFile(const QString&) override { return file; }
    bool confirmReset() override { return true; }
    bool confirmReplace(const QString&) override { return false; }
    QString file;
};

// One showing: software keyboards with traces, the page showing the first of them.
class Shown {
public:
    Shown() : rig(SimKeyboardRig::Trace::On) {
        for (const char* model : {kWired, kReceiver})
            QDir(DDataManager::getInstance()->getUserConfigDir() + "/" + model).removeRecursively();
    }
    ~Shown() {
        page.reset();
        DDataManager::getInstance()->setProfileXmlPath("");
    }

    void show() {
        page = std::make_unique<DDevicePage>();
        page->resize(1280, 700);
        page->setProfileDialogs(&dialogs);
        QObject::connect(page->lightsPage(), &DLightsConfigPage::sigLightConfigHaveChanged,
                         [this](int cause, colorInfoData light) {
                             if (cause == -1)
                                 reportedTargets.append(light.hidType);
                         });
        settled();
    }
    // The shown keyboard's chain of answers is through, its profile loaded and the engine running it.
    void settled() {
        ASSERT_TRUE(waitUntil(
            [&] {
                DDeviceKeyboardLink* link = page->getCurrentLink();
                return link && link->isReady() && !link->getSupportKeyList().isEmpty() &&
                       page->engine()->isLightSynchronizing() && !page->deviceList().hotPlugBusy() &&
                       !page->deviceList().deviceSwitching() && !page->currentProfilePath().isEmpty();
            },
            kWaitMs));
    }

    QString shown() const { return page->deviceList().currentKey().mid(4); }
    QByteArray path() const { return page->currentProfilePath(); }
    int index() const { return page->currentProfileIndex(); }
    QJsonObject dump(const QString& name) {
        return QJsonDocument::fromJson(rig.control(name, "dump").mid(3).toUtf8()).object();
    }
    QList<QColor> streamedKeys() { return colours(runtimeBytes("streamKeys")); }
    QList<QColor> streamedSide() { return colours(runtimeBytes("streamSide")); }
    // The keyboard mode the receiver's last synchronisation frame carried.
    int frameMode() {
        const QByteArray frame = runtimeBytes("lastSyncFrame");
        return frame.size() == 64 ? uint8_t(frame[4]) : -1;
    }
    QList<QColor> customSlot(int slot) {
        return colours(QByteArray::fromHex(dump(shown())["custom"].toArray()[slot].toString().toLatin1()));
    }

    // A report the keyboard ignores, sent through the shown keyboard's worker after everything queued
    // before it; true once the keyboard has it.
    bool mark() {
        unsigned char report[64] = {1, 0x7E};
        report[6] = uint8_t(++marks);
        MainHidInterFace* worker = page->getCurrentLink()->getHidInterface();
        if (!worker || worker->sendHidBuff(report) < 0)
            return false;
        markedIn = shown();
        return waitUntil([&] { return markAt(marks) >= 0; }, kWaitMs);
    }
    // What the keyboard got between the last two marks, one text a report: command/selector/packet
    // for custom packets, command/selector/byte 6 for the rest. The colour stream, synchronisation
    // frames, status inquiries and the re-sends of the synchronisation switch are left out.
    QStringList transcriptBetweenMarks() { return transcript(markAt(marks - 1) + 1, markAt(marks)); }
    // From the engine's first synchronisation switch to the last mark.
    QStringList transcriptFromStart() {
        const QList<QByteArray> in = hostReports();
        int first = 0;
        while (first < in.size() && uint8_t(in[first][1]) != 0x16)
            ++first;
        return transcript(first, markAt(marks), true);
    }

    SimRig rig;
    // The light targets whose setting the keyboard reported, as the lighting page passed them on.
    QList<int> reportedTargets;
    QTemporaryDir temp;
    AnsweringDialogs dialogs;
    std::unique_ptr<DDevicePage> page;

private:
    QByteArray runtimeBytes(const char* field) {
        return QByteArray::fromHex(dump(shown())["runtime"].toObject()[field].toString().toLatin1());
    }
    QList<QByteArray> hostReports() {
        QList<QByteArray> out;
        QFile trace(rig.tracePath(markedIn.isEmpty() ? shown() : markedIn));
        if (!trace.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : trace.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (o.value("dir").toString() == "in")
                out.append(QByteArray::fromHex(o.value("hex").toString().toLatin1()));
        }
        return out;
    }
    int markAt(int mark) {
        const QList<QByteArray> in = hostReports();
        for (int i = 0; i < in.size(); ++i)
            if (uint8_t(in[i][1]) == 0x7E && uint8_t(in[i][6]) == mark)
                return i;
        return -1;
    }
    QStringList transcript(int from, int to, bool keepFirstSwitch = false) {
        const QList<QByteArray> in = hostReports();
        QStringList out;
        bool switchSeen = !keepFirstSwitch;
        for (int i = std::max(from, 0); i < to && i < in.size(); ++i) {
            const QByteArray& r = in[i];
            const int command = uint8_t(r[1]);
            if (command == 0x0E || command == 0x28 || command == 0x00 || r[0] == 0)
                continue;
            if (command == 0x16 && r[6] == 1) {
                if (switchSeen)
                    continue;
                switchSeen = true;
            }
            const int detail = command == 0x08 ? uint8_t(r[4]) : uint8_t(r[6]);
            out.append(QStringLiteral("%1/%2/%3")
                           .arg(command, 2, 16, QLatin1Char('0'))
                           .arg(uint8_t(r[2]))
                           .arg(detail));
        }
        return out;
    }

    int marks = 0;
    QString markedIn;
};

// The eight custom packets of slot 2, as the engine writes a receiver's custom light.
QStringList slotTwoPackets() {
    QStringList out;
    for (int p = 0; p < 8; ++p)
        out << QStringLiteral("08/2/%1").arg(p);
    return out;
}

std::string text(const QStringList& list) {
    return list.join(' ').toStdString();
}

// The shown keyboard's profile, chosen in the combo as the user does.
void switchTo(Shown& run, int profile) {
    QComboBox* combo = run.page->profileCombo();
    combo->setCurrentIndex(combo->findData(profile));
}

// A second profile made beside the keyboard's first; false when there are not two then.
bool secondProfile(Shown& run) {
    run.page->onProfileCreate();
    return run.page->profiles()->profileNodes().size() == 2;
}

} // namespace

// Paths that make another profile, layer file or keyboard the shown one while the engine runs, on a
// wired keyboard showing Wave: the keyboard's stream and the engine take the new light at once,
// whichever tab is open, and the keyboard is given the new profile's light settings (which it runs
// once the stream ends, and answers with at the next start), nothing else; an import, which shows
// no other profile, sends nothing.
TEST(ProfileLight, EveryWayToAnotherProfileReachesTheWiredKeyboardsStream) {
    struct Case {
        const char* what;
        // Prepares the profiles once the first keyboard is shown; returns false when it could not.
        std::function<bool(Shown&)> arrange;
        std::function<void(Shown&)> change;
        // The light shown: stream, engine, key page.
        std::function<bool(Shown&)> shows;
        QStringList transcript; // besides the streams and the periodic reports
    };
    const auto greenAndBlue = [](Shown& run) {
        return allOf(run.streamedKeys(), kGreen) && allOf(run.streamedSide(), kBlue) &&
               run.page->engine()->keyboardColorInfo().ledType == 0 &&
               run.page->engine()->sideColorInfo().ledType == 0;
    };
    const Case cases[] = {
        {"profile combo, light tab open",
         [&](Shown& run) {
             run.page->onCurIndexChangedMainPage(1);
             return secondProfile(run) && storeGreenAndBlue(run.path(), 2);
         },
         [&](Shown& run) { switchTo(run, 2); },
         greenAndBlue,
         {"06/0/0", "07/0/0"}},
        {"profile combo to an interactive mode: the key-press hook runs",
         [&](Shown& run) { return secondProfile(run) && storeLight(run.path(), 2, light(0, 6, kBlue)); },
         [&](Shown& run) { switchTo(run, 2); },
         [](Shown& run) {
             return run.page->engine()->keyboardColorInfo().ledType == 6 &&
                    run.page->keysPage()->isInteractLightsOn();
         },
         // The new profile's side light is its default Wave.
         {"06/0/6", "07/0/2"}},
        {"profile menu: the shown profile deleted",
         [&](Shown& run) {
             if (!storeGreenAndBlue(run.path(), 1) || !secondProfile(run))
                 return false;
             switchTo(run, 2);
             return run.index() == 2;
         },
         [](Shown& run) { run.page->onProfileDelete(); },
         greenAndBlue,
         {"06/0/0", "07/0/0"}},
        {"a key of type 7",
         [&](Shown& run) {
             return secondProfile(run) && storeGreenAndBlue(run.path(), 2) &&
                    CDravikXML_AddProFileMacroWithKeyInfoItem(run.path().constData(), "1", "58", "F1", "7",
                                                              "-1", "-1", "2") == 0;
         },
         [](Shown& run) { ASSERT_TRUE(run.rig.control(run.shown(), "pc-action 58 1").startsWith("ok")); },
         greenAndBlue,
         {"06/0/0", "07/0/0"}},
        {"the FN layer",
         [](Shown& run) {
             const QByteArray fn = run.page->profiles()->layerFilePath(1).toLocal8Bit();
             return storeGreenAndBlue(fn, CDravikXML_GetCreateXMLFileProfileIndex(fn.constData()));
         },
         [](Shown& run) { emit run.page->keysPage()->sigDefaultLayerAndFnLayerSwitch(1); },
         greenAndBlue,
         {"06/0/0", "07/0/0"}},
        {"the shown profile reset after Static was chosen on the light tab",
         [](Shown& run) {
             run.page->onCurIndexChangedMainPage(1);
             run.page->lightsPage()->findChild<QAbstractButton*>("toolButton_Static")->click();
             run.page->onCurIndexChangedMainPage(2);
             return run.page->engine()->keyboardColorInfo().ledType == 0;
         },
         [](Shown& run) { run.page->onResetoreCurrentProfile(); },
         // The new profile's Wave: a rainbow, not one colour.
         [](Shown& run) {
             const QList<QColor> keys = run.streamedKeys();
             return run.page->engine()->keyboardColorInfo().ledType == 2 && keys.size() == 132 &&
                    keys.count(keys.first()) != keys.size();
         },
         // The keyboard's own reset, the profile's light again, then the question for its sleep times.
         {"13/0/1", "06/0/2", "07/0/2", "13/2/0"}},
        {"an imported profile, which does not become the shown one",
         [](Shown& run) {
             run.dialogs.file = run.temp.filePath("Imported.xml");
             const QByteArray file = run.dialogs.file.toLocal8Bit();
             return CDravikXML_CreateXMLFile(file.constData()) == 0 &&
                    CDravikXML_ProFileExport(run.path().constData(), file.constData(), "1", 0) &&
                    storeGreenAndBlue(file, 1);
         },
         [](Shown& run) { run.page->onProfileImport(); },
         [](Shown& run) {
             return run.page->profiles()->profileNodes().size() == 2 &&
                    run.page->engine()->keyboardColorInfo().ledType == 2;
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shown run;
        ASSERT_TRUE(run.rig.add("w1", kWired));
        run.show();
        ASSERT_EQ(run.page->engine()->keyboardColorInfo().ledType, 2) << "the keyboard's own Wave";
        ASSERT_TRUE(c.arrange(run));
        ASSERT_TRUE(run.mark());
        c.change(run);
        EXPECT_TRUE(waitUntil([&] { return c.shows(run); }, kWaitMs));
        ASSERT_TRUE(run.mark());
        EXPECT_EQ(text(run.transcriptBetweenMarks()), text(c.transcript));
    }
}

// Custom stored in the profile of a keyboard being shown (the program starting, another keyboard
// chosen, the shown one unplugged): the keys wear the profile's custom light before anything
// streams, so the keyboard shows it, not black; a receiver gets it in its slot 2 once.
TEST(ProfileLight, CustomStoredWhenAKeyboardIsShownIsWhatTheKeyboardGets) {
    // The keyboard's own setting, which showing it stores in its profile: Custom.
    const QStringList custom{"--control", "light kb 0a0402000000000000000000"};
    // A keyboard without Custom shown, then one with Custom plugged in.
    const auto plugSecond = [&](Shown& run) {
        ASSERT_TRUE(run.rig.add("k0", kWired));
        run.show();
        ASSERT_TRUE(run.rig.add("k1", kWired, custom));
        run.page->updateHidDeviceList(11, "hidPath");
        ASSERT_TRUE(waitUntil([&] { return run.page->getHidLinkMap().contains("sim:k1"); }, kWaitMs));
    };
    struct Case {
        const char* what;
        bool receiver;
        // Plugs the keyboards and shows the one with Custom.
        std::function<void(Shown&)> show;
    };
    const Case cases[] = {
        {"the program starts", false,
         [&](Shown& run) {
             ASSERT_TRUE(run.rig.add("k1", kWired, custom));
             run.show();
         }},
        {"the program starts, behind a receiver", true,
         [&](Shown& run) {
             ASSERT_TRUE(run.rig.add("k1", kReceiver, QStringList{"--receiver"} + custom));
             run.show();
         }},
        {"another keyboard chosen in the list", false,
         [&](Shown& run) {
             plugSecond(run);
             run.settled();
             QTest::mousePress(run.page->listItems().at(1), Qt::LeftButton);
             run.settled();
         }},
        {"the shown keyboard unplugged, the other one shown", false,
         [&](Shown& run) {
             plugSecond(run);
             ASSERT_TRUE(run.rig.unplug("k0"));
             run.page->updateHidDeviceList(12, "hidPath");
             run.settled();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Shown run;
        c.show(run);
        if (HasFatalFailure())
            return;
        ASSERT_EQ(run.shown(), "k1");
        ASSERT_EQ(run.page->engine()->keyboardColorInfo().ledType, 10) << "the profile holds Custom";
        const QMap<int, QColor> lit = slotZeroCustomLight(run.path(), run.index());
        ASSERT_FALSE(lit.isEmpty()) << "a new profile's Alphabets in slot 0";
        if (c.receiver) {
            // A receiver's keyboard is asked for its light again once it is shown; its answer, Custom
            // again, is passed on keyboard light first.
            EXPECT_TRUE(waitUntil(
                [&] {
                    const int keyboard = run.reportedTargets.indexOf(0);
                    return keyboard >= 0 && run.reportedTargets.indexOf(1, keyboard) > keyboard;
                },
                kWaitMs));
            EXPECT_TRUE(waitUntil(
                [&] { return showsCustomLight(run.customSlot(2), lit, true) && run.frameMode() == 10; },
                kWaitMs));
        } else {
            EXPECT_TRUE(waitUntil([&] { return showsCustomLight(run.streamedKeys(), lit, false); }, kWaitMs))
                << "the custom light's keys in their colours, every other key dark";
        }
        ASSERT_TRUE(run.mark());
        // Behind a receiver the light is asked again after the slot was written.
        const QStringList again{"06/1/0", "07/1/0", "0d/0/0"};
        EXPECT_EQ(text(run.transcriptFromStart()),
                  text(QStringList{"16/0/1"} + (c.receiver ? slotTwoPackets() + again : QStringList())));
    }
}

// Behind a receiver the profile combo's Custom reaches the keyboard's slot 2 once, and its frames
// carry the mode, and the keyboard is given the profile's settings; opening the light tab on it then
// sends the keyboard its setting and no slot again.
TEST(ProfileLight, AnotherProfilesCustomReachesAReceiversSlotOnce) {
    Shown run;
    ASSERT_TRUE(run.rig.add("r1", kReceiver, true));
    run.show();
    ASSERT_TRUE(secondProfile(run));
    ASSERT_TRUE(storeLight(run.path(), 2, light(0, 10, kBlue)));
    const QMap<int, QColor> lit = slotZeroCustomLight(run.path(), 2);
    ASSERT_FALSE(lit.isEmpty());
    ASSERT_TRUE(run.mark());
    switchTo(run, 2);
    EXPECT_TRUE(waitUntil(
        [&] { return showsCustomLight(run.customSlot(2), lit, true) && run.frameMode() == 10; }, kWaitMs));
    ASSERT_TRUE(run.mark());
    EXPECT_EQ(text(run.transcriptBetweenMarks()), text(slotTwoPackets() + QStringList{"06/0/10", "07/0/2"}));

    run.page->onCurIndexChangedMainPage(1);
    ASSERT_EQ(run.page->lightsPage()->keyboardMode(), 10);
    ASSERT_TRUE(run.mark());
    EXPECT_EQ(text(run.transcriptBetweenMarks()), "06/0/10");
    EXPECT_TRUE(showsCustomLight(run.customSlot(2), lit, true));
}

namespace {

// The keyboard mode in use of a profile.
int modeInUse(const QByteArray& path, int index) {
    return CDravikXML_SelectProFileMouseLightTypeUsingIndex(path.constData(),
                                                            QByteArray::number(index).constData(), 0);
}

// The keyboard light mode the software keyboard runs.
int keyboardRuns(Shown& run, const QString& name) {
    return run.dump(name)["kbLight"].toObject()["ledType"].toInt(-1);
}

void chooseOnLightTab(Shown& run, const char* button) {
    run.page->onCurIndexChangedMainPage(1);
    run.page->lightsPage()->findChild<QAbstractButton*>(button)->click();
}

void showTile(Shown& run, const QString& key) {
    for (DDeviceListItem* tile : run.page->listItems()) {
        if (QString::fromLatin1(tile->getHidInfo().hidPath) == key) {
            QTest::mousePress(tile, Qt::LeftButton);
            run.settled();
            return;
        }
    }
    ADD_FAILURE() << "no tile " << key.toStdString();
}

const char* const kSecondModel = "HW5370RGB";

// Two wired keyboards of two models, each with no profile folder yet, the first of them shown.
void showTwoWired(Shown& run) {
    QDir(DDataManager::getInstance()->getUserConfigDir() + "/" + kSecondModel).removeRecursively();
    ASSERT_TRUE(run.rig.add("w1", kWired));
    ASSERT_TRUE(run.rig.add("w2", kSecondModel));
    run.show();
    ASSERT_EQ(run.shown(), "w1");
}

} // namespace

// A keyboard in the background reports a custom light, a light and sleep times of its own: they go
// into its own profile, and the shown keyboard's page, engine, profile and keyboard stay as they were.
TEST(ProfileLight, AKeyboardInTheBackgroundChangesOnlyItsOwnProfile) {
    Shown run;
    ASSERT_NO_FATAL_FAILURE(showTwoWired(run));
    // Shown once, the second keyboard's link holds its own profile from then on.
    showTile(run, "sim:w2");
    ASSERT_EQ(run.shown(), "w2");
    showTile(run, "sim:w1");
    ASSERT_EQ(run.shown(), "w1");
    DDeviceKeyboardLink* second = run.page->getHidLinkMap().value("sim:w2");
    ASSERT_NE(second, nullptr);
    const QByteArray secondPath = second->getXmlPath().toLocal8Bit();
    ASSERT_FALSE(secondPath.isEmpty());
    ASSERT_NE(secondPath, run.path());

    chooseOnLightTab(run, "toolButton_Static");
    ASSERT_TRUE(waitUntil([&] { return keyboardRuns(run, "w1") == 0; }, kWaitMs));
    run.page->onCurIndexChangedMainPage(2);
    auto* lightSleep = run.page->perfPage()->findChild<QLineEdit*>("lineEdit_LightSleep");
    ASSERT_NE(lightSleep, nullptr);
    // The shown keyboard's own 300 s, once its answer to the show's question is in.
    ASSERT_TRUE(waitUntil([&] { return lightSleep->text() == "300"; }, kWaitMs));
    ASSERT_TRUE(run.mark());

    ASSERT_TRUE(run.rig.control("w2", "custom-slot 1").startsWith("ok"));
    EXPECT_TRUE(waitUntil([&] { return modeInUse(secondPath, second->getProfileIndex()) == 10; }, kWaitMs));
    ASSERT_TRUE(run.rig.control("w2", "light kb 060302ff0000000000000000").startsWith("ok"));
    EXPECT_TRUE(waitUntil([&] { return modeInUse(secondPath, second->getProfileIndex()) == 6; }, kWaitMs));
    ASSERT_TRUE(run.rig.control("w2", "send 011402000000000000007804b0").startsWith("ok"));
    EXPECT_TRUE(waitUntil(
        [&] {
            intoSleepTimeInfo t{-1, -1};
            CDravikXML_GetProFileIntoSleepTimeInfo(
                secondPath.constData(), QByteArray::number(second->getProfileIndex()).constData(), &t);
            return t.lightSeconds == 120 && t.keyboardMinutes == 20;
        },
        kWaitMs));

    EXPECT_EQ(modeInUse(run.path(), run.index()), 0) << "the shown keyboard's profile keeps Static";
    EXPECT_EQ(run.page->engine()->keyboardColorInfo().ledType, 0);
    EXPECT_FALSE(run.page->keysPage()->isInteractLightsOn()) << "Reactive is the background keyboard's";
    EXPECT_EQ(lightSleep->text(), "300");
    run.page->onCurIndexChangedMainPage(1);
    EXPECT_EQ(run.page->lightsPage()->keyboardMode(), 0);
    ASSERT_TRUE(run.mark());
    EXPECT_EQ(keyboardRuns(run, "w1"), 0);
    // Opening the light tab sends the shown profile's Static again, and nothing else was sent.
    EXPECT_EQ(text(run.transcriptBetweenMarks()), "06/0/0");
}

// Another profile chosen gives the keyboard that profile's light; the keyboard's answer at the next
// start is the light of the profile shown then, which keeps its own.
TEST(ProfileLight, AProfileSwitchGivesTheKeyboardItsLightAndAStartKeepsIt) {
    Shown run;
    ASSERT_TRUE(run.rig.add("w1", kWired));
    run.show();
    ASSERT_EQ(modeInUse(run.path(), 1), 2) << "the keyboard's own Wave";
    ASSERT_TRUE(secondProfile(run));
    switchTo(run, 2);
    ASSERT_EQ(run.index(), 2);
    chooseOnLightTab(run, "toolButton_Static");
    ASSERT_TRUE(waitUntil([&] { return keyboardRuns(run, "w1") == 0; }, kWaitMs));
    switchTo(run, 1);
    ASSERT_EQ(run.index(), 1);
    EXPECT_TRUE(waitUntil([&] { return keyboardRuns(run, "w1") == 2; }, kWaitMs))
        << "the keyboard takes profile 1's Wave";

    // The program quits and starts again on the same keyboard.
    run.page.reset();
    run.show();
    ASSERT_EQ(run.index(), 1);
    const QByteArray path = run.path();
    EXPECT_EQ(modeInUse(path, 1), 2) << "profile 1 keeps its Wave";
    EXPECT_EQ(modeInUse(path, 2), 0) << "profile 2 keeps its Static";
    EXPECT_EQ(run.page->engine()->keyboardColorInfo().ledType, 2);
}

// The light chosen for a keyboard stays its light when another keyboard was shown in between: showing
// it again stores the light it has now, the one the program gave it, not the one it had at start.
TEST(ProfileLight, ShowingAKeyboardAgainKeepsTheLightChosenForIt) {
    Shown run;
    ASSERT_NO_FATAL_FAILURE(showTwoWired(run));
    ASSERT_EQ(modeInUse(run.path(), run.index()), 2) << "the keyboard's own Wave";
    chooseOnLightTab(run, "toolButton_Static");
    ASSERT_TRUE(waitUntil([&] { return keyboardRuns(run, "w1") == 0; }, kWaitMs));
    showTile(run, "sim:w2");
    ASSERT_EQ(run.shown(), "w2");
    showTile(run, "sim:w1");
    ASSERT_EQ(run.shown(), "w1");
    EXPECT_EQ(modeInUse(run.path(), run.index()), 0);
    EXPECT_EQ(run.page->engine()->keyboardColorInfo().ledType, 0);
    run.page->onCurIndexChangedMainPage(1);
    EXPECT_EQ(run.page->lightsPage()->keyboardMode(), 0);
    ASSERT_TRUE(run.mark());
    EXPECT_EQ(keyboardRuns(run, "w1"), 0);

    // A change made on the keyboard while another one was shown is what showing it stores.
    showTile(run, "sim:w2");
    ASSERT_TRUE(run.rig.control("w1", "light kb 030302ff0000000000000000").startsWith("ok"));
    DDeviceKeyboardLink* first = run.page->getHidLinkMap().value("sim:w1");
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(waitUntil([&] { return first->getKbLightConfig().ledType == 3; }, kWaitMs));
    showTile(run, "sim:w1");
    EXPECT_EQ(modeInUse(run.path(), run.index()), 3);
    EXPECT_EQ(run.page->engine()->keyboardColorInfo().ledType, 3);
}

// The keyboard's own sleep times, reported unasked while the performance tab is open, are what the
// tab shows; Submit after changing one field sends the other as the keyboard has it.
TEST(ProfileLight, TheKeyboardsOwnSleepTimesReachTheOpenPerformanceTab) {
    Shown run;
    ASSERT_TRUE(run.rig.add("w1", kWired));
    run.show();
    run.page->onCurIndexChangedMainPage(2);
    auto* lightSleep = run.page->perfPage()->findChild<QLineEdit*>("lineEdit_LightSleep");
    auto* keyboardSleep = run.page->perfPage()->findChild<QLineEdit*>("lineEdit_KeyboardSleep");
    ASSERT_TRUE(lightSleep && keyboardSleep);
    ASSERT_TRUE(
        waitUntil([&] { return lightSleep->text() == "300" && keyboardSleep->text() == "10"; }, kWaitMs))
        << "the keyboard's 300 s and 600 s";

    // The keyboard field is being edited when the keyboard's times come: the edit stays.
    ASSERT_TRUE(run.rig.control("w1", "send 011402000000000000007804b0").startsWith("ok")); // 120 s, 20 min
    EXPECT_TRUE(
        waitUntil([&] { return lightSleep->text() == "120" && keyboardSleep->text() == "20"; }, kWaitMs));
    keyboardSleep->setText("45");
    ASSERT_TRUE(run.rig.control("w1", "send 01140200000000000000b40708").startsWith("ok")); // 180 s, 30 min
    EXPECT_TRUE(waitUntil([&] { return lightSleep->text() == "180"; }, kWaitMs));
    EXPECT_EQ(keyboardSleep->text(), "45");

    keyboardSleep->setText("40");
    run.page->perfPage()->findChild<QPushButton*>("pushButton_SubmitSleepTime")->click();
    EXPECT_TRUE(waitUntil(
        [&] {
            const QJsonObject sleep = run.dump("w1")["sleep"].toObject();
            return sleep["light"].toInt() == 180 && sleep["keyboard"].toInt() == 2400;
        },
        kWaitMs));
    intoSleepTimeInfo stored{-1, -1};
    ASSERT_EQ(CDravikXML_GetProFileIntoSleepTimeInfo(run.path().constData(),
                                                     QByteArray::number(run.index()).constData(), &stored),
              0);
    EXPECT_EQ(stored.lightSeconds, 180);
    EXPECT_EQ(stored.keyboardMinutes, 40);

    // The submitted times are what the fields hold now: the keyboard's next own times replace them.
    ASSERT_TRUE(run.rig.control("w1", "send 011402000000000000007804b0").startsWith("ok")); // 120 s, 20 min
    EXPECT_TRUE(
        waitUntil([&] { return lightSleep->text() == "120" && keyboardSleep->text() == "20"; }, kWaitMs));
}

// The program ends with the FN layer shown, the keyboard on that layer's light: the next start shows
// the default layer, whose profile keeps its own light and gives it to the keyboard.
TEST(ProfileLight, AStartAfterTheFnLayerKeepsTheDefaultLayersLight) {
    Shown run;
    ASSERT_TRUE(run.rig.add("w1", kWired));
    run.show();
    const QByteArray defaultLayer = run.path();
    const int index = run.index();
    ASSERT_EQ(modeInUse(defaultLayer, index), 2) << "the keyboard's own Wave";
    const QByteArray fn = run.page->profiles()->layerFilePath(1).toLocal8Bit();
    ASSERT_TRUE(storeGreenAndBlue(fn, CDravikXML_GetCreateXMLFileProfileIndex(fn.constData())));
    emit run.page->keysPage()->sigDefaultLayerAndFnLayerSwitch(1);
    ASSERT_TRUE(waitUntil([&] { return keyboardRuns(run, "w1") == 0; }, kWaitMs));

    run.page.reset();
    run.show();
    ASSERT_EQ(run.path(), defaultLayer);
    EXPECT_EQ(modeInUse(defaultLayer, index), 2) << "the default layer keeps its Wave";
    EXPECT_EQ(run.page->engine()->keyboardColorInfo().ledType, 2);
    EXPECT_TRUE(waitUntil([&] { return keyboardRuns(run, "w1") == 2; }, kWaitMs));

    // A light changed on the keyboard before the next start is the keyboard's own: stored.
    run.page.reset();
    ASSERT_TRUE(run.rig.control("w1", "light kb 030302ff0000000000000000").startsWith("ok"));
    run.show();
    EXPECT_EQ(modeInUse(defaultLayer, index), 3);
}
