// End to end on a private X server: a macro recorded with the real hook (keys and a click typed
// through XTest), bound to a key on the device page and downloaded, lands in the software
// keyboard's macro slot with the recorded events and delays.
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDevicePage.h"
#include "DMacroPage.h"
#include "KeyItemStore.h"
#include "MacroEditorOnX.h"
#include "MacroTestFiles.h"
#include "SimRig.h"
#include "WaitUntil.h"
#include "XInjector.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace macrotest;

namespace {

constexpr unsigned kKeyA = 38;
constexpr unsigned kKeyB = 56;

// The keyboard's first macro slot as "code/flags/delay" per event.
QStringList firstMacroSlot(SimRig& rig, const QString& name) {
    const QString reply = rig.control(name, "dump");
    EXPECT_TRUE(reply.startsWith("ok ")) << reply.toStdString();
    const QJsonObject state = QJsonDocument::fromJson(reply.mid(3).toUtf8()).object();
    QStringList out;
    for (const QJsonValue& e : state["macros"].toArray().at(0).toObject()["events"].toArray()) {
        const QJsonObject event = e.toObject();
        out << QStringLiteral("%1/%2/%3")
                   .arg(event["code"].toInt())
                   .arg(event["flags"].toInt())
                   .arg(event["delay"].toInt());
    }
    return out;
}

} // namespace

TEST(MacroDownload, ARecordedMacroBoundToAKeyLandsInTheKeyboardsMacroSlot) {
    QDir(DDataManager::getInstance()->getUserConfigDir() + "/T41RGB").removeRecursively();
    SimRig rig;
    ASSERT_TRUE(rig.add("w1", "T41RGB"));
    auto device = std::make_unique<DDevicePage>();
    device->resize(1280, 700);
    device->show();
    ASSERT_TRUE(waitUntil([&] {
        return device->getCurrentLink() && !device->deviceList().hotPlugBusy() &&
               !device->currentProfilePath().isEmpty();
    }));

    // The macro file the main window would hand out, with one empty macro.
    MacroFolder folder;
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1});
    DDataManager* data = DDataManager::getInstance();
    ASSERT_TRUE(data->setMacroXmlPath(file.constData()));
    DMacroPage editor;
    ASSERT_TRUE(showEditorOnX(editor, file, QPoint(100, 100)));
    editor.loadMacroList();

    // Recorded with the device page's own hook: B, then a left click, with pauses between.
    XInjector injector;
    ASSERT_TRUE(injector.open(qgetenv("DISPLAY").constData()));
    injector.moveTo(1800, 1000);
    editor.switchRecordStatus();
    ASSERT_TRUE(editor.isRecording());
    injector.key(kKeyB, true);
    QTest::qWait(60);
    injector.key(kKeyB, false);
    QTest::qWait(60);
    injector.button(1, true);
    injector.button(1, false);
    ASSERT_TRUE(waitUntil([&] { return editor.eventRows().size() == 4; }));
    editor.switchRecordStatus();
    ASSERT_EQ(eventList(file, QStringLiteral("1")),
              (QStringList{"1:down:5", "1:up:5", "2:down:513", "2:up:514"}));
    QStringList expected;
    const int onboardFlags[] = {0x10, 0x00, 0x11, 0x01};
    const int onboardCodes[] = {5, 5, 1, 1};
    for (int i = 0; i < 4; ++i) {
        const MacroEvent& e = editor.shownEvents().at(i);
        expected << QStringLiteral("%1/%2/%3").arg(onboardCodes[i]).arg(onboardFlags[i]).arg(e.delay);
    }

    // Macro 1 on the key A of the current profile, played once, then downloaded.
    data->setCurrentKey(4, QStringLiteral("A"));
    ASSERT_EQ(KeyItemStore::store(KeyItemTarget::current(), 1, QStringLiteral("1"), QStringLiteral("1"),
                                  QStringLiteral("1")),
              KeyItemStore::Result::Stored);
    device->keysPage()->findChild<QPushButton*>("pushButton_Download")->click();
    ASSERT_TRUE(waitUntil([&] { return !device->keysPage()->isDownloading(); }));
    EXPECT_EQ(firstMacroSlot(rig, "w1"), expected);
}
