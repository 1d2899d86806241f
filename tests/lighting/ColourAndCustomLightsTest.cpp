// The lighting page's colour editing and custom lights against a real profile file and a recording
// worker: the knob through mouse events, the palette, the typed values, the rows of the custom-light
// list with their device slots and the packets a custom light goes out in.
#include "ColorDial.h"
#include "DCustomLightList.h"
#include "DCustomLightListItem.h"
#include "DDataManager.h"
#include "ElidedLabel.h"
#include "LightsPageFixture.h"
#include "NameElide.h"
#include "SVColorArea.h"
#include "TypedText.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>

#include <climits>

namespace {

void mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, w->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A double-click as the window system delivers it: press, release, double-click, release.
void doubleClick(QWidget* w) {
    QTest::mousePress(w, Qt::LeftButton);
    QTest::mouseRelease(w, Qt::LeftButton);
    QTest::mouseDClick(w, Qt::LeftButton);
}

class Colours : public LightsPage {
protected:
    void SetUp() override {
        LightsPage::SetUp();
        page->show();
        page->activateWindow();
        button("toolButton_Wave")->click();
        events.clear();
    }

    QLineEdit* edit(const char* name) const { return page->findChild<QLineEdit*>(name); }
    QString sheet(const char* name) const { return page->findChild<QWidget*>(name)->styleSheet(); }

    // Types a text into an edit with the focus, key by key.
    void type(const char* name, const QString& text) {
        QLineEdit* e = edit(name);
        e->setFocus();
        ASSERT_TRUE(waitUntil([&] { return e->hasFocus(); }));
        e->selectAll();
        QTest::keyClicks(e, text);
    }

    std::vector<int> topAndBottom(const colorInfoData& r) const {
        return {r.topR, r.topG, r.topB, r.bottomR, r.bottomG, r.bottomB};
    }
};

} // namespace

TEST_F(Colours, PaletteNineteenWithTopSelectedMakesTheTopColourBlack) {
    QLabel* swatch = page->findChild<QLabel*>("label_Color19");
    const auto reports = sent([&] { QTest::mousePress(swatch, Qt::LeftButton); }, 1);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 0"}));
    EXPECT_EQ(topAndBottom(stored(0, 2)), (std::vector<int>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ((std::vector<int>{reports[0][9], reports[0][10], reports[0][11]}), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(edit("lineEdit_R")->text() + edit("lineEdit_G")->text() + edit("lineEdit_B")->text(), "000");
    EXPECT_TRUE(sheet("label_ColorShow").contains("rgb(0, 0, 0)"));
    EXPECT_TRUE(sheet("pushButton_TopColor").contains("rgb(0, 0, 0)"));
    EXPECT_TRUE(sheet("label_Color19").contains("rgb(0, 0, 0)"));
    EXPECT_TRUE(sheet("label_Color04").contains("rgb(255, 255, 0)"));
}

TEST_F(Colours, APaletteColourInCustomModeAlsoPaintsTheSelectedKeys) {
    button("toolButton_CustomLed")->click();
    std::vector<std::string> order;
    QObject::connect(page.get(), &DLightsConfigPage::sigLightConfigHaveChanged,
                     [&](int cause, colorInfoData) { order.push_back("changed " + std::to_string(cause)); });
    QObject::connect(page.get(), &DLightsConfigPage::sigLightConfigHaveChanged_Custom,
                     [&](int cause, colorInfoData r) {
                         order.push_back("custom " + std::to_string(cause));
                         EXPECT_EQ(r.topG, 255);
                     });
    QTest::mousePress(page->findChild<QLabel*>("label_Color07"), Qt::LeftButton);
    EXPECT_EQ(order, (std::vector<std::string>{"changed 0", "custom 0"}));
}

TEST_F(Colours, TypedValues) {
    type("lineEdit_G", "300");
    EXPECT_EQ(edit("lineEdit_G")->text(), "30") << "the third key is refused";
    EXPECT_EQ(stored(0, 2).topG, 30);

    type("lineEdit_R", "20");
    EXPECT_EQ(stored(0, 2).topR, 20);
    // A pasted 300 puts back the last value any edit accepted, which is then this component's.
    edit("lineEdit_G")->setFocus();
    edit("lineEdit_G")->setText("300");
    EXPECT_EQ(edit("lineEdit_G")->text(), "20");
    EXPECT_EQ(stored(0, 2).topG, 20);

    for (const char* refused : {"-5", "x", "1 2"}) {
        edit("lineEdit_B")->setFocus();
        edit("lineEdit_B")->setText(refused);
        EXPECT_EQ(edit("lineEdit_B")->text(), "20") << refused;
        EXPECT_EQ(stored(0, 2).topB, 20) << refused;
    }
    // Text set by the program, without the focus, is no typing.
    page->setFocus();
    edit("lineEdit_R")->setText("99");
    EXPECT_EQ(stored(0, 2).topR, 20);
}

TEST_F(Colours, TypingWithTheBottomSelectedChangesOnlyTheBottomColour) {
    const colorInfoData before = stored(0, 2);
    button("pushButton_BottomColor")->click();
    EXPECT_EQ(topAndBottom(stored(0, 2)), topAndBottom(before)) << "choosing bottom stores nothing";
    EXPECT_EQ(edit("lineEdit_R")->text(), QString::number(before.bottomR));
    type("lineEdit_B", "77");
    const colorInfoData after = stored(0, 2);
    EXPECT_EQ((std::vector<int>{after.topR, after.topG, after.topB}),
              (std::vector<int>{before.topR, before.topG, before.topB}));
    EXPECT_EQ(after.bottomB, 77);
}

// Whatever sets a colour while an R, G or B edit holds the typing focus, the colour goes whole into
// the record, the profile, the one signal and the one report, and the edits show it: the focused
// edit, told its new number, must not apply it with the other edits' numbers of before.
TEST_F(Colours, AColourSetWhileAnEditHasTheFocusGoesWhole) {
    SVColorArea* knob = page->colourKnob();
    QSignalSpy picks(knob, &SVColorArea::sigGetRGB);
    const auto palette = [&](const char* label) {
        return [this, label] {
            QTest::mousePress(page->findChild<QLabel*>(label), Qt::LeftButton);
            return QColor(
                ColourEditor::paletteColour(ColourEditor::palette()[QString(label).right(2).toInt() - 1]));
        };
    };
    const auto knobPick = [&] {
        const QPoint at(26, 60);
        mouse(knob, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(knob, QEvent::MouseButtonRelease, at, Qt::NoButton);
        const QList<QVariant> last = picks.last();
        return QColor(last[0].toInt(), last[1].toInt(), last[2].toInt());
    };
    struct Case {
        const char* mode;
        const char* edit;
        const char* typed;
        std::function<QColor()> pick;
    };
    const Case cases[] = {
        {"toolButton_Wave", "lineEdit_G", "0", palette("label_Color11")},
        {"toolButton_Wave", "lineEdit_R", "9", palette("label_Color04")},
        {"toolButton_Wave", "lineEdit_B", "200", palette("label_Color17")},
        {"toolButton_Wave", "lineEdit_G", "7", knobPick},
        // In Custom mode the palette colour also paints the selected keys.
        {"toolButton_CustomLed", "lineEdit_G", "0", palette("label_Color11")},
        {"toolButton_CustomLed", "lineEdit_R", "40", palette("label_Color06")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.edit + " " + c.typed);
        button(c.mode)->click();
        type(c.edit, c.typed);
        QTest::keyClick(edit(c.edit), Qt::Key_Return);
        ASSERT_TRUE(edit(c.edit)->hasFocus());
        std::vector<QColor> painted;
        const auto paint =
            QObject::connect(page.get(), &DLightsConfigPage::sigLightConfigHaveChanged_Custom,
                             [&](int, colorInfoData r) { painted.emplace_back(r.topR, r.topG, r.topB); });
        events.clear();
        QColor colour;
        const auto reports = sent([&] { colour = c.pick(); }, 1);
        QObject::disconnect(paint);
        ASSERT_EQ(reports.size(), 1);
        EXPECT_EQ(QColor(uint8_t(reports[0][9]), uint8_t(reports[0][10]), uint8_t(reports[0][11])), colour)
            << colour.name().toStdString();
        EXPECT_EQ(events, (std::vector<std::string>{"changed 0"}));
        const colorInfoData r = stored(0, page->keyboardMode());
        EXPECT_EQ(QColor(r.topR, r.topG, r.topB), colour);
        EXPECT_EQ(edit("lineEdit_R")->text() + "," + edit("lineEdit_G")->text() + "," +
                      edit("lineEdit_B")->text(),
                  QString("%1,%2,%3").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
        EXPECT_TRUE(
            sheet("pushButton_TopColor")
                .contains(
                    QString("rgb(%1, %2, %3)").arg(colour.red()).arg(colour.green()).arg(colour.blue())));
        EXPECT_EQ(painted,
                  page->keyboardMode() == kCustom ? std::vector<QColor>{colour} : std::vector<QColor>{});
    }
}

TEST_F(Colours, AKnobDragStoresAndSendsOnceAtTheRelease) {
    SVColorArea* knob = page->colourKnob();
    QSignalSpy dial(knob, &SVColorArea::sigMoveingStatus);
    const auto reports = sent(
        [&] {
            mouse(knob, QEvent::MouseButtonPress, {59, 110}, Qt::LeftButton);
            for (int x = 10; x <= 60; x += 10)
                mouse(knob, QEvent::MouseMove, {x, 100}, Qt::LeftButton);
            EXPECT_TRUE(events.empty()) << "nothing is stored while the knob is held";
            mouse(knob, QEvent::MouseButtonRelease, {60, 100}, Qt::NoButton);
        },
        1);
    EXPECT_EQ(reports.size(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 0"}));
    // The last dial position darkens the red top colour; the sample and the button show it.
    const int v = int((100 - int(knob->dialValue())) * 2.55);
    EXPECT_EQ(stored(0, 2).topR, v);
    EXPECT_TRUE(sheet("pushButton_TopColor").contains(QString("rgb(%1, 0, 0)").arg(v)));

    // A repaint reports nothing and changes nothing.
    const int reported = dial.size();
    knob->repaint();
    EXPECT_EQ(dial.size(), reported);
}

// The knob's marker sits where the ring's shade is the edited colour's brightness, whatever set the
// colour; placing it reports nothing, so it neither changes nor stores the colour.
TEST_F(Colours, TheKnobsMarkerFollowsTheColourWhateverSetIt) {
    SVColorArea* knob = page->colourKnob();
    QSignalSpy dial(knob, &SVColorArea::sigMoveingStatus);
    const auto expectMarkerAt = [&](int brightness, const char* what) {
        EXPECT_NEAR(knob->dialValue(), 100.0 - brightness / 2.55, 1e-6) << what;
    };
    // The dial turned by hand first, so a marker left where it was shows.
    mouse(knob, QEvent::MouseButtonPress, {10, 59}, Qt::LeftButton);
    mouse(knob, QEvent::MouseButtonRelease, {10, 59}, Qt::NoButton);
    ASSERT_NEAR(knob->dialValue(), 25.0, 0.5);
    const int turns = dial.size();

    type("lineEdit_R", "100");
    ASSERT_EQ(stored(0, 2).topR, 100);
    expectMarkerAt(100, "typed (100, 0, 0)");
    QTest::mousePress(page->findChild<QLabel*>("label_Color19"), Qt::LeftButton);
    expectMarkerAt(0, "palette black");
    QTest::mousePress(page->findChild<QLabel*>("label_Color12"), Qt::LeftButton);
    expectMarkerAt(255, "palette (0, 85, 255)");
    type("lineEdit_B", "51");
    expectMarkerAt(85, "typed (0, 85, 51)");
    button("pushButton_BottomColor")->click();
    expectMarkerAt(0, "the black bottom colour chosen for editing");
    button("pushButton_TopColor")->click();
    expectMarkerAt(85, "the top colour chosen again");
    button("toolButton_Breath")->click();
    expectMarkerAt(255, "a record shown: Breath's red top colour");
    const colorInfoData breath = stored(0, 1);
    EXPECT_EQ(dial.size(), turns + 0) << "a marker placed for a colour reports no dial turn";
    EXPECT_EQ(topAndBottom(stored(0, 1)), topAndBottom(breath));
}

// A pick is the pixel under the pointer whatever the dial showed before it: the pick puts the dial
// back to 0 and then moves the marker to the picked colour's brightness, and a dial report heard after
// that would shade the pick by the marker's new place.
TEST_F(Colours, AKnobPickTakesTheColourUnderThePointer) {
    SVColorArea* knob = page->colourKnob();
    QSignalSpy picks(knob, &SVColorArea::sigGetRGB);
    QSignalSpy hex(knob, &SVColorArea::sigGetHexRGB);
    struct Case {
        const char* what;
        bool ringFirst; // the dial turned by a press on the ring (bottom, half way) before the pick
        QPoint at;
    };
    // At the rim the disc is a little short of full brightness. A brightness no step of the dial gives
    // back (251: its step 1.57 counts as 1, which shades to 252) shows a dial report that comes after
    // the pick: the marker moves to the pick's brightness, and that report would re-shade the pick.
    const QImage disc = knob->grab().toImage();
    const auto notADialStep = [](int v) {
        const int step = int(ColorDial::valueOfBrightness(v));
        return step > 0 && int((100 - step) * 2.55) != v;
    };
    const auto dimPixelNear = [&](QPoint near) {
        QPoint best;
        int bestDistance = INT_MAX;
        for (int y = 0; y < disc.height(); ++y)
            for (int x = 0; x < disc.width(); ++x) {
                const QColor c = disc.pixelColor(x, y);
                const int distance = (QPoint(x, y) - near).manhattanLength();
                if (ColorDial::insideDisc(x, y) && c.alpha() == 255 && notADialStep(c.value()) &&
                    distance < bestDistance) {
                    best = QPoint(x, y);
                    bestDistance = distance;
                }
            }
        return best;
    };
    const QPoint rightRim = dimPixelNear({99, 60});
    const QPoint leftRim = dimPixelNear({22, 60});
    ASSERT_LT((rightRim - QPoint(99, 60)).manhattanLength(), 12) << "no dim pixel at the disc's right edge";
    ASSERT_LT((leftRim - QPoint(22, 60)).manhattanLength(), 30) << "no dim pixel at the disc's left edge";
    const Case cases[] = {
        {"the dial at rest", false, {26, 60}},
        {"the dial turned first", true, rightRim},
        {"right after another pick", false, leftRim},
        {"the dial turned first again", true, leftRim},
    };
    for (const Case& c : cases) {
        if (c.ringFirst) {
            mouse(knob, QEvent::MouseButtonPress, {59, 110}, Qt::LeftButton);
            mouse(knob, QEvent::MouseButtonRelease, {59, 110}, Qt::NoButton);
            ASSERT_NEAR(knob->dialValue(), 50.0, 0.5) << c.what;
        }
        const QColor expected = knob->grab().toImage().pixelColor(c.at);
        picks.clear();
        hex.clear();
        const auto reports = sent(
            [&] {
                mouse(knob, QEvent::MouseButtonPress, c.at, Qt::LeftButton);
                mouse(knob, QEvent::MouseButtonRelease, c.at, Qt::NoButton);
            },
            1);
        ASSERT_EQ(picks.size(), 1) << c.what;
        ASSERT_EQ(reports.size(), 1) << c.what;
        const QColor picked(picks[0][0].toInt(), picks[0][1].toInt(), picks[0][2].toInt());
        const QString rgb =
            QString("rgb(%1, %2, %3)").arg(picked.red()).arg(picked.green()).arg(picked.blue());
        EXPECT_EQ(picked, QColor(expected.red(), expected.green(), expected.blue())) << c.what;
        EXPECT_NE(picked, QColor(Qt::white)) << c.what;
        EXPECT_EQ(hex[0][0].toString(), picked.name().toUpper()) << c.what;
        const colorInfoData r = stored(0, 2);
        EXPECT_EQ((std::vector<int>{r.topR, r.topG, r.topB}),
                  (std::vector<int>{picked.red(), picked.green(), picked.blue()}))
            << c.what << ": the stored colour is the pixel picked";
        EXPECT_EQ((std::vector<int>{uchar(reports[0][9]), uchar(reports[0][10]), uchar(reports[0][11])}),
                  (std::vector<int>{picked.red(), picked.green(), picked.blue()}))
            << c.what << ": the sent colour is the pixel picked";
        EXPECT_TRUE(sheet("pushButton_TopColor").contains(rgb))
            << c.what << ": the chosen colour button shows the picked colour";
        EXPECT_TRUE(sheet("label_ColorShow").contains(rgb)) << c.what;
        EXPECT_EQ(edit("lineEdit_R")->text() + "," + edit("lineEdit_G")->text() + "," +
                      edit("lineEdit_B")->text(),
                  QString("%1,%2,%3").arg(picked.red()).arg(picked.green()).arg(picked.blue()))
            << c.what;
    }
}

TEST(CustomLightName, NamesAreCutToTheFieldBetweenCharacters) {
    struct Case {
        QString name;
        QString kept;
    };
    const QString cjk = QString::fromUtf8("灯光灯光灯光灯光灯光灯光灯光灯光灯光灯光灯光灯光"); // 24 x 3 bytes
    const QString family = QString::fromUtf8("\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA9");  // 11 bytes
    const Case cases[] = {
        {"Spaces  ", "Spaces  "},
        {QString(70, 'a'), QString(63, 'a')},
        {cjk, cjk.left(21)},
        {QString(60, 'b') + family, QString(60, 'b')},
        {QString(50, 'c') + family + "d", QString(50, 'c') + family + "d"},
    };
    for (const Case& c : cases) {
        const QString kept = DCustomLightListItem::fitName(c.name);
        EXPECT_EQ(kept, c.kept) << c.name.toStdString();
        EXPECT_LE(kept.toUtf8().size(), 63);
    }
}

namespace {

// A profile with three custom lights: A in slot 0, B in slot 1, C without a slot.
class CustomLights : public LightsPage {
protected:
    void SetUp() override {
        LightsPage::SetUp();
        addLight("0", "Alpha", "Using", 0);
        addLight("1", "Beta", "Using", 1);
        addLight("2", "Gamma", "UnUsing", -1);
        QObject::connect(page.get(), &DLightsConfigPage::sigCustomLightItemHaveChanged,
                         [this](int slot, QString index, QString name) {
                             announced.push_back(
                                 QString("%1 %2 %3").arg(slot).arg(index, name).toStdString());
                         });
    }

    void addLight(const char* index, const char* name, const char* isUsing, int slot) {
        ASSERT_EQ(CDravikXML_AddProFileCustomLightNode(path.constData(), "1", index, name, isUsing, slot), 0);
    }

    QList<DCustomLightListItem*> rows() const { return page->customLights()->rows(); }

    std::vector<std::string> storedLights() const {
        std::list<customLightNode> nodes;
        CDravikXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &nodes);
        std::vector<std::string> out;
        for (const customLightNode& n : nodes)
            out.push_back(std::string(n.index) + " " + n.isUsing + " " + std::to_string(n.usingFlagIndex));
        return out;
    }

    // 0x08 packets and 0x06 reports written since mark, as "08 slot packet" / "06".
    std::vector<std::string> customWrites(int mark) const {
        std::vector<std::string> out;
        const QList<QByteArray> writes = transport.writes();
        for (int i = mark; i < writes.size(); ++i) {
            const QByteArray& w = writes[i];
            if (w[1] == 0x08)
                out.push_back(
                    QString("08 %1 %2 %3").arg(int(w[2])).arg(int(w[4])).arg(int(w[5])).toStdString());
            else if (w[1] == 0x06)
                out.push_back(QString("06 %1").arg(int(w[6])).toStdString());
        }
        return out;
    }

    int writesNow() {
        EXPECT_TRUE(waitUntil([&] { return worker->sendQueueSize() == 0; }));
        QTest::qWait(20);
        return transport.writes().size();
    }

    std::vector<std::string> writesSince(int mark) {
        writesNow();
        return customWrites(mark);
    }

    void tick(DCustomLightListItem* row) { row->findChild<QCheckBox*>("checkBox")->click(); }

    std::vector<std::string> announced;
};

const std::vector<std::string> kEightPackets(int slot) {
    std::vector<std::string> out;
    for (int p = 0; p < 8; ++p)
        out.push_back(QString("08 %1 %2 %3").arg(slot).arg(p).arg(p < 7 ? 54 : 18).toStdString());
    out.push_back("06 10");
    return out;
}

} // namespace

TEST_F(CustomLights, CustomModeListsTheLightsWithTheSlotZeroLightCurrent) {
    button("toolButton_CustomLed")->click();
    ASSERT_EQ(rows().size(), 3);
    EXPECT_EQ(rows()[0]->getName(), "Alpha");
    EXPECT_EQ(rows()[2]->getIsUsing(), "UnUsing");
    EXPECT_FALSE(rows()[2]->findChild<QCheckBox*>("checkBox")->isChecked());
    EXPECT_EQ(page->currentCustomLightIndex(), 0);
    EXPECT_EQ(page->deviceSlot(), 0);
    // Once from the rebuild, once more after the Custom item was shown.
    EXPECT_EQ(announced, (std::vector<std::string>{"0 0 Alpha", "0 0 Alpha"}));
    EXPECT_FALSE(page->findChild<QFrame*>("frame_D")->isHidden());
}

TEST_F(CustomLights, ATickWithBothSlotsHeldDisplacesTheCurrentSlotsLight) {
    button("toolButton_CustomLed")->click();
    QTest::mousePress(rows()[1], Qt::LeftButton); // Beta: slot 1 current
    EXPECT_EQ(page->deviceSlot(), 1);
    announced.clear();
    const int mark = writesNow();
    tick(rows()[2]);
    EXPECT_EQ(storedLights(), (std::vector<std::string>{"0 Using 0", "1 UnUsing -1", "2 Using 1"}));
    EXPECT_FALSE(rows()[1]->findChild<QCheckBox*>("checkBox")->isChecked());
    EXPECT_EQ(announced, (std::vector<std::string>{"1 2 CustomLight"}));
    EXPECT_EQ(writesSince(mark), kEightPackets(1));
    EXPECT_EQ(page->currentCustomLightIndex(), 2);
}

TEST_F(CustomLights, ATickAfterPressingALightWithoutSlotDisplacesSlotZero) {
    button("toolButton_CustomLed")->click();
    QTest::mousePress(rows()[2], Qt::LeftButton);
    EXPECT_EQ(page->deviceSlot(), -1);
    const int mark = writesNow();
    page->sendCurrentCustomLight();
    EXPECT_TRUE(writesSince(mark).empty()) << "a light without a slot is not sent";
    tick(rows()[2]);
    EXPECT_EQ(storedLights(), (std::vector<std::string>{"0 UnUsing -1", "1 Using 1", "2 Using 0"}));
    EXPECT_EQ(writesSince(mark), kEightPackets(0));
}

TEST_F(CustomLights, ATickWithASlotFreeTakesItAndIsStoredAndSent) {
    CDravikXML_ModifyProFileCustomLightNodeUsingStatus(path.constData(), "1", "1", "UnUsing", -1);
    button("toolButton_CustomLed")->click();
    ASSERT_EQ(page->deviceSlot(), 0);
    const int mark = writesNow();
    announced.clear();
    tick(rows()[1]);
    EXPECT_EQ(storedLights(), (std::vector<std::string>{"0 Using 0", "1 Using 1", "2 UnUsing -1"}));
    EXPECT_EQ(announced, (std::vector<std::string>{"1 1 CustomLight"}));
    EXPECT_EQ(writesSince(mark), kEightPackets(1));
    EXPECT_EQ(page->deviceSlot(), 1);
}

TEST_F(CustomLights, UncheckingABoxKeepsItAndADoubleClickRenames) {
    button("toolButton_CustomLed")->click();
    DCustomLightListItem* alpha = rows()[0];
    QSignalSpy status(alpha, &DCustomLightListItem::sigCustomLightUsingStatus);
    tick(alpha);
    EXPECT_TRUE(alpha->findChild<QCheckBox*>("checkBox")->isChecked());
    EXPECT_EQ(status.size(), 0);

    QSignalSpy clicks(alpha, &DCustomLightListItem::sigCustomLightItemMouseClicked);
    DDataManager::getInstance()->setProfileXmlPath(path.constData());
    DDataManager::getInstance()->setProfileIndex(1);
    alpha->window()->show();
    alpha->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(alpha->window(), 20000));
    doubleClick(alpha);
    EXPECT_EQ(clicks.size(), 1);
    auto* editor = alpha->findChild<QLineEdit*>("lineEdit_CustomItemName");
    EXPECT_EQ(editor->text(), "Alpha");
    // The keys typed right after the double click replace the name.
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_EQ(editor->selectedText(), "Alpha");
    QPushButton* save = alpha->findChild<QPushButton*>("pushButton_Save");

    editor->setText("");
    save->click();
    EXPECT_EQ(messages.last(), "Custom light name can't be empty");
    EXPECT_EQ(alpha->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1) << "still editing";

    // Typed, the name stops where the stored field ends: what the editor shows is what is kept.
    const QString typed = QString::fromUtf8("Підсвітка клавіш для нічної гри у темряві");
    editor->selectAll();
    testsupport::typeText(editor, typed);
    const QString shownTyped = editor->text();
    EXPECT_LE(shownTyped.toUtf8().size(), DCustomLightListItem::kNameBytes);
    EXPECT_TRUE(typed.startsWith(shownTyped.trimmed())) << shownTyped.toStdString();
    save->click();
    EXPECT_EQ(alpha->getName(), shownTyped);
    {
        std::list<customLightNode> typedNodes;
        CDravikXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &typedNodes);
        EXPECT_EQ(QString::fromUtf8(typedNodes.front().name), shownTyped);
    }
    doubleClick(alpha);

    const QString longName = QString::fromUtf8("灯") + QString(70, 'x');
    editor->setText(longName);
    save->click();
    const QString kept = DCustomLightListItem::fitName(longName);
    EXPECT_EQ(alpha->getName(), kept);
    // A name longer than the row ends in an ellipsis there, whole in the row's tip.
    auto* shown = alpha->findChild<ElidedLabel*>("label_CustomItemName");
    EXPECT_EQ(shown->fullText(), kept);
    EXPECT_TRUE(NameElide::plain(shown->text()).endsWith(QChar(0x2026))) << shown->text().toStdString();
    EXPECT_EQ(shown->toolTip(), kept);
    EXPECT_EQ(messages.last(), "Modify custom light name successful");
    std::list<customLightNode> nodes;
    CDravikXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &nodes);
    EXPECT_EQ(QString::fromUtf8(nodes.front().name), kept);

    // Enter in the field saves as the save button does.
    doubleClick(alpha);
    ASSERT_EQ(alpha->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 1);
    editor->setText("Beta");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(alpha->getName(), "Beta");
    EXPECT_EQ(alpha->findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 0) << "editing ended";
    nodes.clear();
    CDravikXML_SelectProFileCustomLightAllNodes(path.constData(), "1", &nodes);
    EXPECT_EQ(QString::fromUtf8(nodes.front().name), "Beta");

    // A light the profile no longer holds cannot be renamed: the old name stays, and the user hears.
    DCustomLightListItem stray;
    stray.setData("9", "Stray", "UnUsing", -1);
    doubleClick(&stray);
    stray.findChild<QLineEdit*>("lineEdit_CustomItemName")->setText("New");
    QSignalSpy failed(&stray, &DCustomLightListItem::sigModifyCustomLightItemNameFailed);
    stray.findChild<QPushButton*>("pushButton_Save")->click();
    EXPECT_EQ(failed.size(), 1);
    EXPECT_EQ(stray.getName(), "Stray");
    EXPECT_EQ(stray.findChild<QLabel*>("label_CustomItemName")->text(), "Stray");
}

// The profile the page was editing goes (another keyboard, layer or profile shown): a held knob, a
// slider moved and a rename left open store and send nothing, until the page reads a record again.
TEST_F(CustomLights, WhatWasEditedForAProfileThatWentIsNeitherStoredNorSent) {
    DDataManager::getInstance()->setProfileXmlPath(path.constData());
    DDataManager::getInstance()->setProfileIndex(1);
    button("toolButton_CustomLed")->click();
    DCustomLightListItem* alpha = rows()[0];
    doubleClick(alpha);
    ASSERT_TRUE(alpha->isRenaming());
    SVColorArea* knob = page->colourKnob();
    mouse(knob, QEvent::MouseButtonPress, {59, 110}, Qt::LeftButton);
    QFile file(QString::fromLocal8Bit(path));
    const auto fileNow = [&] {
        file.open(QIODevice::ReadOnly);
        const QByteArray bytes = file.readAll();
        file.close();
        return bytes;
    };
    const QByteArray before = fileNow();
    const int mark = writesNow();
    events.clear();

    page->releaseRecord();
    EXPECT_FALSE(alpha->isRenaming());
    mouse(knob, QEvent::MouseButtonRelease, {59, 110}, Qt::NoButton);
    page->onSVColorAreaMouseIsPress(false); // a release that reached the knob all the same
    emit page->brightnessSlider()->sigBackCurrentPositionNum(0);
    page->applyPaletteColor(QStringLiteral("255,0,0"));
    EXPECT_EQ(fileNow(), before);
    EXPECT_EQ(writesNow(), mark);
    EXPECT_TRUE(events.empty());

    // Read again for the profile now shown: the knob's release comes late, and was let go of; a
    // change made now is stored and sent as before.
    page->loadKeyboardLightMode();
    events.clear();
    const int reloaded = writesNow();
    mouse(knob, QEvent::MouseButtonRelease, {59, 110}, Qt::NoButton);
    EXPECT_EQ(writesNow(), reloaded);
    EXPECT_TRUE(events.empty());
    emit page->brightnessSlider()->sigBackCurrentPositionNum(0);
    EXPECT_EQ(stored(0, 10).brightness, 1);
    EXPECT_EQ(events, (std::vector<std::string>{"changed 2"}));
}

// A rename saved after another profile was shown renames nothing there, whose light of that index
// is another one, nor in the profile it was opened for, which is no longer on the screen.
TEST_F(CustomLights, ARenameSavedAfterTheProfileChangedRenamesNothing) {
    ASSERT_EQ(CDravikXML_AddProFileCustomLightNode(path.constData(), "2", "0", "Other", "UnUsing", -1), 0);
    DDataManager::getInstance()->setProfileXmlPath(path.constData());
    DDataManager::getInstance()->setProfileIndex(1);
    button("toolButton_CustomLed")->click();
    DCustomLightListItem* alpha = rows()[0];
    doubleClick(alpha);
    alpha->findChild<QLineEdit*>("lineEdit_CustomItemName")->setText("Late");
    QSignalSpy failed(alpha, &DCustomLightListItem::sigModifyCustomLightItemNameFailed);

    DDataManager::getInstance()->setProfileIndex(2);
    alpha->findChild<QPushButton*>("pushButton_Save")->click();
    EXPECT_EQ(failed.size(), 1);
    EXPECT_FALSE(alpha->isRenaming());
    EXPECT_EQ(alpha->getName(), "Alpha");
    for (const auto& [profile, name] : {std::pair("1", "Alpha"), std::pair("2", "Other")}) {
        std::list<customLightNode> nodes;
        CDravikXML_SelectProFileCustomLightAllNodes(path.constData(), profile, &nodes);
        ASSERT_FALSE(nodes.empty());
        EXPECT_STREQ(nodes.front().name, name) << "profile " << profile;
    }
}

TEST_F(CustomLights, TheKeyboardSwitchingToASlotSelectsThatSlotsLight) {
    page->loadKeyboardLightMode();
    events.clear();
    const int mark = writesNow();
    page->selectCustomLightSlot(0, 10, 1);
    EXPECT_EQ(page->keyboardMode(), 10);
    EXPECT_TRUE(button("toolButton_CustomLed")->isChecked());
    EXPECT_EQ(page->currentCustomLightIndex(), 1);
    EXPECT_EQ(page->deviceSlot(), 1);
    EXPECT_EQ(events, (std::vector<std::string>{"kb 10", "changed -1"}));
    EXPECT_EQ(writesSince(mark), (std::vector<std::string>{"06 10"}));
    // The slot-reset flag is back: choosing Custom again starts from slot 0.
    button("toolButton_CustomLed")->click();
    EXPECT_EQ(page->currentCustomLightIndex(), 0);
}

TEST_F(CustomLights, AProfileWithoutASlotZeroLightHasNoCurrentRow) {
    CDravikXML_ModifyProFileCustomLightNodeUsingStatus(path.constData(), "1", "0", "UnUsing", -1);
    button("toolButton_CustomLed")->click();
    EXPECT_EQ(page->currentCustomLightIndex(), -1);
    EXPECT_TRUE(announced.empty());
}

TEST(ColourKnob, PressesReportTheDialAndEveryPressAndRelease) {
    SVColorArea knob;
    QSignalSpy dial(&knob, &SVColorArea::sigMoveingStatus);
    QSignalSpy pressed(&knob, &SVColorArea::sigMouseIsPress);
    QSignalSpy picks(&knob, &SVColorArea::sigGetRGB);
    struct Case {
        QPoint at;
        int value, rotation;
    };
    const Case cases[] = {{{100, 60}, 74, -268}, {{59, 110}, 50, -180}, {{10, 59}, 25, -90},
                          {{110, 59}, 75, -270}, {{59, 10}, 100, -360}, {{58, 10}, 0, -1},
                          {{60, 10}, 99, -358},  {{0, 0}, 12, -45},     {{119, 119}, 62, -225}};
    for (const Case& c : cases) {
        dial.clear();
        mouse(&knob, QEvent::MouseButtonPress, c.at, Qt::RightButton);
        mouse(&knob, QEvent::MouseButtonRelease, c.at, Qt::NoButton);
        ASSERT_EQ(dial.size(), 1) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(dial[0][0].toInt(), c.value) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(dial[0][1].toInt(), c.rotation) << c.at.x() << "," << c.at.y();
    }
    EXPECT_EQ(picks.size(), 0) << "the ring and the corners never pick";
    // Inside the disc: a pick, and the dial back to 0.
    dial.clear();
    mouse(&knob, QEvent::MouseButtonPress, {99, 60}, Qt::LeftButton);
    EXPECT_EQ(picks.size(), 1);
    ASSERT_EQ(dial.size(), 1);
    EXPECT_EQ(dial[0][0].toInt(), 0);
    mouse(&knob, QEvent::MouseButtonRelease, {99, 60}, Qt::NoButton);
    const int n = int(std::size(cases)) + 1;
    ASSERT_EQ(pressed.size(), 2 * n);
    for (int i = 0; i < 2 * n; ++i)
        EXPECT_EQ(pressed[i][0].toBool(), i % 2 == 0) << i;
}
