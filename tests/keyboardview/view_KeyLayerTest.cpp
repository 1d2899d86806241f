// The key layer: building from the shipped layout files, publishing to the data object, the
// look switches, the click selection and the assignment tip.
#include "ArrowWidget.h"
#include "DCustomEventTipExplain.h"
#include "DDataManager.h"
#include "EveryCatalogue.h"
#include "KeyFunctionDescriber.h"
#include "KeyLayoutFile.h"
#include "keySelectFrame.h"
#include "keyboardButCustom.h"
#include "sideLightButtonCustom.h"
#include "view_TestHelpers.h"

#include <dravik_sdk.h>

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QSet>
#include <QTemporaryDir>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

const char* const kModels[] = {"HW5370RGB", "T584BRGB",   "T637RGB",   "T41RGB",
                               "VD49RGB",   "PL215BTRGB", "Q28MVBTRGB"};

struct LayerFixture : ::testing::Test {
    std::unique_ptr<keySelectFrame> build(const char* model, int* loads = nullptr) {
        auto frame = std::make_unique<keySelectFrame>();
        if (loads)
            QObject::connect(frame.get(), &keySelectFrame::sigKeyboardAlreadyLoad, [loads] { ++*loads; });
        frame->loadKeyboardInfo(QString::fromLatin1(model));
        return frame;
    }

    static QString labelText(QWidget* tip, const char* name) {
        QLabel* label = tip->findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<no label>");
    }
};

void sendEnter(QWidget* w) {
    QEvent e(QEvent::Enter);
    QCoreApplication::sendEvent(w, &e);
}

void sendLeave(QWidget* w) {
    QEvent e(QEvent::Leave);
    QCoreApplication::sendEvent(w, &e);
}

} // namespace

TEST_F(LayerFixture, EveryShippedModelBuildsAndPublishes) {
    const struct {
        const char* model;
        int keys;
        int sides;
        int validSides;
    } cases[] = {{"HW5370RGB", 104, 0, 0},  {"T584BRGB", 108, 0, 0}, {"T637RGB", 98, 0, 0},
                 {"T41RGB", 104, 33, 17},   {"VD49RGB", 66, 0, 0},   {"PL215BTRGB", 108, 51, 51},
                 {"Q28MVBTRGB", 82, 45, 45}};
    for (const auto& c : cases) {
        int loads = 0;
        auto frame = build(c.model, &loads);
        EXPECT_EQ(loads, 1) << c.model;
        const QList<keyboardButCustom*> list = frame->getKeyButtonList();
        ASSERT_EQ(list.size(), 132) << c.model;
        QSet<int> codes;
        int keys = 0;
        for (int i = 0; i < list.size(); ++i) {
            keyboardButCustom* b = list[i];
            EXPECT_EQ(b->parent(), frame.get());
            EXPECT_EQ(b->getRowIndex(), i / 22) << c.model << " cell " << i;
            EXPECT_EQ(b->getColumnIndex(), i % 22) << c.model << " cell " << i;
            EXPECT_EQ(frame->getKeyButtonAt(i / 22, i % 22), b);
            const keyPositionInfo p = frame->getKeyPositionList().at(i);
            EXPECT_EQ(p.code, b->getKeyCode());
            EXPECT_EQ(p.kind, 999);
            if (p.code != 0) {
                ++keys;
                EXPECT_EQ(b->geometry(), QRect(p.PosX + 10, p.PosY + 10, p.Width, p.Height)) << c.model;
                EXPECT_EQ(b->getKeyPosition(), QPoint(p.PosX + 10, p.PosY + 10));
            }
            codes.insert(b->getKeyCode());
            // The key layer's theme: orange marks, red clicked key, light colours painted at once.
            EXPECT_EQ(b->getHoverBorderColor(), QColor(255, 143, 31));
            EXPECT_EQ(b->getSelectedBorderColor(), QColor(250, 40, 45));
            EXPECT_TRUE(b->repaintsOnColorChange());
            EXPECT_FALSE(b->isSelected());
        }
        EXPECT_EQ(keys, c.keys) << c.model;
        EXPECT_EQ(frame->getKeyButtonMap().size(), codes.size())
            << c.model << ": one entry per code, blank cells share 0";
        EXPECT_TRUE(codes.contains(0));

        DDataManager* data = DDataManager::getInstance();
        EXPECT_EQ(data->getKeyButtonList(), list) << c.model;
        EXPECT_EQ(data->getKeyButtonMap(), frame->getKeyButtonMap());
        EXPECT_EQ(data->getKeySelectFrame(), frame.get());

        EXPECT_EQ(frame->hasSideLightButtons(), c.sides > 0) << c.model;
        const QList<sideLightButtonCustom*> sides = frame->getSideLightButtonList();
        EXPECT_EQ(sides.size(), c.sides) << c.model;
        for (int i = 0; i < sides.size(); ++i) {
            const keyPositionInfo p = frame->getSidePositionList().at(i);
            EXPECT_EQ(p.kind, 777);
            EXPECT_EQ(sides[i]->geometry(), QRect(p.PosX + 10, p.PosY + 10, p.Width, p.Height));
            EXPECT_TRUE(sides[i]->isHidden()) << "segments start hidden";
            EXPECT_EQ(sides[i]->getLightColor(), QColor(255, 0, 0));
            EXPECT_EQ(frame->getSideLightButtonMap().value(p.code), sides[i]);
        }
        frame->setSideLightsVisible(true);
        int shown = 0;
        for (sideLightButtonCustom* s : sides) {
            shown += s->isHidden() ? 0 : 1;
            EXPECT_EQ(!s->isHidden(), s->getValidStatus() == 1);
        }
        EXPECT_EQ(shown, c.validSides) << c.model;
        frame->setSideLightsVisible(false);
        for (sideLightButtonCustom* s : sides)
            EXPECT_TRUE(s->isHidden());
    }
}

TEST_F(LayerFixture, LabelsOfBackslashAndApostrophe) {
    for (const char* model : kModels) {
        auto frame = build(model);
        keyboardButCustom* backslash = frame->getKeyButtonMap().value(49);
        keyboardButCustom* apostrophe = frame->getKeyButtonMap().value(52);
        ASSERT_TRUE(backslash && apostrophe) << model;
        EXPECT_EQ(backslash->getKeyChar(), QStringLiteral("\\|")) << model;
        EXPECT_EQ(apostrophe->getKeyChar(), QStringLiteral("' \"")) << model;
        EXPECT_EQ(keySelectFrame::keyText(apostrophe), QStringLiteral("' \""));
    }
}

TEST_F(LayerFixture, NoUsableLayoutPublishesNothingStale) {
    DDataManager* data = DDataManager::getInstance();
    const struct {
        const char* what;
        std::function<bool(keySelectFrame*)> load;
    } cases[] = {
        {"model without a layout file", [](keySelectFrame* f) { return f->loadKeyboardInfo("NOPE123"); }},
        {"text that is not JSON", [](keySelectFrame* f) { return f->buildKeyboard("{\"Keyboard\": {"); }},
        {"null text", [](keySelectFrame* f) { return f->buildKeyboard(nullptr); }},
    };
    for (const auto& c : cases) {
        auto previous = build("HW5370RGB");
        ASSERT_EQ(data->getKeyButtonList().size(), 132);
        int loads = 0;
        keySelectFrame next;
        QObject::connect(&next, &keySelectFrame::sigKeyboardAlreadyLoad, [&] { ++loads; });
        EXPECT_FALSE(c.load(&next)) << c.what;
        EXPECT_EQ(loads, 0) << c.what;
        EXPECT_TRUE(next.getKeyButtonList().isEmpty());
        EXPECT_TRUE(next.findChildren<keyboardButCustom*>().isEmpty());
        EXPECT_TRUE(data->getKeyButtonList().isEmpty())
            << c.what << ": the previous keyboard's buttons stay published";
        EXPECT_TRUE(data->getKeyButtonMap().isEmpty()) << c.what;
        EXPECT_EQ(data->getKeySelectFrame(), nullptr) << c.what;
    }
}

TEST_F(LayerFixture, DestroyedFrameWithdrawsItsTables) {
    DDataManager* data = DDataManager::getInstance();
    auto older = build("T637RGB");
    auto newer = build("VD49RGB");
    older.reset(); // not the published frame: the newer tables stay
    EXPECT_EQ(data->getKeySelectFrame(), newer.get());
    EXPECT_EQ(data->getKeyButtonList().size(), 132);
    newer.reset();
    EXPECT_EQ(data->getKeySelectFrame(), nullptr);
    EXPECT_TRUE(data->getKeyButtonList().isEmpty());
    EXPECT_TRUE(data->getKeyButtonMap().isEmpty());
}

TEST_F(LayerFixture, ClickSelectsOneRemappableKey) {
    auto frame = build("HW5370RGB");
    DDataManager* data = DDataManager::getInstance();
    QList<QPair<int, QString>> announced;
    auto connection = QObject::connect(data, &DDataManager::sigKeyButtonClickedReturnKeyCodeAndKeyChar,
                                       [&](int code, QString text) {
                                           announced.append({code, text});
                                       });
    const QMap<int, keyboardButCustom*> keys = frame->getKeyButtonMap();
    keyboardButCustom* a = keys.value(4);
    keyboardButCustom* quote = keys.value(52);
    keyboardButCustom* fn = keys.value(-10);
    keyboardButCustom* esc = keys.value(41);
    ASSERT_TRUE(a && quote && fn && esc);

    a->click();
    EXPECT_TRUE(a->isSelected());
    EXPECT_EQ(frame->getClickedKey(), a);
    quote->click();
    EXPECT_FALSE(a->isSelected());
    EXPECT_TRUE(quote->isSelected());
    quote->click(); // the clicked key again: nothing
    fn->click();    // Fn: nothing
    esc->setRemappable(false);
    esc->click(); // not remappable: nothing
    EXPECT_EQ(frame->getClickedKey(), quote);
    EXPECT_FALSE(fn->isSelected());
    EXPECT_FALSE(esc->isSelected());
    ASSERT_EQ(announced.size(), 2);
    EXPECT_EQ(announced[0].first, 4);
    EXPECT_EQ(announced[0].second, a->getKeyChar().remove('"'));
    EXPECT_EQ(announced[1], qMakePair(52, QStringLiteral("' \"")));

    // Look switches: selectable alone keeps the click selection, the others drop it.
    frame->setKeysSelectable(false);
    EXPECT_EQ(frame->getClickedKey(), quote);
    EXPECT_FALSE(a->isSelectable());
    frame->setLightView(true);
    EXPECT_EQ(frame->getClickedKey(), nullptr);
    EXPECT_FALSE(quote->isSelected());
    EXPECT_TRUE(a->isLightView());
    a->click();
    a->setRectSelected(true);
    frame->setKeysViewState(false, true);
    EXPECT_EQ(frame->getClickedKey(), nullptr);
    EXPECT_FALSE(a->isSelected());
    EXPECT_FALSE(a->isLightView());
    EXPECT_TRUE(a->isSelectable());
    EXPECT_TRUE(a->isRectSelected()) << "only the light-look switch clears rectangle marks";
    frame->setLightView(false);
    EXPECT_FALSE(a->isRectSelected());
    QObject::disconnect(connection);
}

// Every look switch reaches every cell of the picture, the blank cells too: the key-code map holds
// one button per code, so of a layout's blank cells (all code 0) it holds one, and a switch that went
// through it would leave the others with the look they were built with. Each switch is turned both
// ways from the opposite state, on every model.
TEST_F(LayerFixture, EachLookSwitchReachesEveryCellOfThePicture) {
    using Read = std::function<bool(const keyboardButCustom*)>;
    const Read selectable = [](const keyboardButCustom* b) { return b->isSelectable(); };
    const Read lightLook = [](const keyboardButCustom* b) { return b->isLightView(); };
    const struct {
        const char* name;
        std::function<void(keySelectFrame&, bool)> turn;
        Read read;
    } switches[] = {
        {"setKeysSelectable", [](keySelectFrame& f, bool on) { f.setKeysSelectable(on); }, selectable},
        {"setLightView", [](keySelectFrame& f, bool on) { f.setLightView(on); }, lightLook},
        {"setKeysViewState, light look", [](keySelectFrame& f, bool on) { f.setKeysViewState(on, !on); },
         lightLook},
        {"setKeysViewState, selectable", [](keySelectFrame& f, bool on) { f.setKeysViewState(!on, on); },
         selectable},
    };
    for (const char* model : kModels) {
        auto frame = build(model);
        int blanks = 0;
        for (int row = 0; row < KeyLayoutFile::kRows; ++row)
            for (int column = 0; column < KeyLayoutFile::kColumns; ++column)
                blanks += frame->getKeyButtonAt(row, column)->getKeyCode() == 0 ? 1 : 0;
        ASSERT_GT(blanks, 1) << model << ": the picture needs blank cells the map cannot all hold";
        for (const auto& s : switches) {
            for (const bool on : {true, false}) {
                s.turn(*frame, !on);
                s.turn(*frame, on);
                int reached = 0;
                for (int row = 0; row < KeyLayoutFile::kRows; ++row)
                    for (int column = 0; column < KeyLayoutFile::kColumns; ++column)
                        reached += s.read(frame->getKeyButtonAt(row, column)) == on ? 1 : 0;
                EXPECT_EQ(reached, KeyLayoutFile::kCells) << model << ", " << s.name << (on ? " on" : " off");
            }
        }
    }
}

// The tip of a key without an item names the layer shown, never the Default layer while the FN
// layer is shown; a key with an item in that layer names its function.
TEST_F(LayerFixture, TipNamesTheLayerShown) {
    auto frame = build("HW5370RGB");
    frame->show();
    keyboardButCustom* a = frame->getKeyButtonMap().value(4);
    keyboardButCustom* b = frame->getKeyButtonMap().value(5);
    ASSERT_TRUE(a && b);
    a->setRemappable(true);
    b->setRemappable(true);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fnLayer = (dir.path() + QStringLiteral("/appProfile_FN.xml")).toLocal8Bit();
    ASSERT_EQ(CDravikXML_CreateXMLFile(fnLayer.constData()), 0);
    ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(fnLayer.constData(), "1", "Home", 0), 0);
    ASSERT_EQ(
        CDravikXML_AddProFileMacroWithKeyInfoItem(fnLayer.constData(), "1", "5", "B", "3", "-1", "-1", "0"),
        0);
    DDataManager* data = DDataManager::getInstance();
    ASSERT_TRUE(data->setProfileXmlPath(fnLayer.constData()));
    data->setProfileIndex(1);

    const struct {
        int layer;
        keyboardButCustom* key;
        const char* subtitle;
    } cases[] = {
        {0, a, "Default layer"},
        {1, a, "FN layer"},
        {1, b, "Multimedia"},
    };
    for (const auto& c : cases) {
        frame->setShownLayer(c.layer);
        sendEnter(c.key);
        ASSERT_TRUE(frame->getTipContent());
        EXPECT_EQ(labelText(frame->getTipContent(), "label_subtitle"), QString::fromLatin1(c.subtitle))
            << c.layer;
        sendLeave(c.key);
    }
    data->setProfileXmlPath("");
}

TEST_F(LayerFixture, TipFollowsTheMouseAndDiesWithTheFrame) {
    auto frame = build("HW5370RGB");
    frame->show();
    const QMap<int, keyboardButCustom*> keys = frame->getKeyButtonMap();
    keyboardButCustom* a = keys.value(4);
    keyboardButCustom* fn = keys.value(-10);
    keyboardButCustom* esc = keys.value(41);
    ASSERT_TRUE(a && fn && esc);

    const struct {
        const char* what;
        keyboardButCustom* key;
        bool remappable;
        QString detail;
    } cases[] = {
        {"ordinary key without an item", a, true, a->getKeyChar().remove('"')},
        {"Fn", fn, true, QStringLiteral("Cannot remapped")},
        {"not remappable", esc, false, QStringLiteral("Cannot remapped")},
    };
    for (const auto& c : cases) {
        c.key->setRemappable(c.remappable);
        sendEnter(c.key);
        QPointer<ArrowWidget> popup = frame->getTipPopup();
        QPointer<DCustomEventTipExplain> content = frame->getTipContent();
        ASSERT_TRUE(popup && content) << c.what;
        EXPECT_EQ(popup->parent(), nullptr) << "the tip is a window of its own";
        EXPECT_TRUE(popup->isVisible());
        EXPECT_EQ(popup->size(), QSize(230, 120));
        EXPECT_EQ(popup->arrowPos(), 108);
        EXPECT_EQ(labelText(content, "label_title"), keySelectFrame::keyText(c.key)) << c.what;
        EXPECT_EQ(labelText(content, "label_detail"), c.detail) << c.what;
        // Centred over the key, its lower edge on the key's upper edge.
        const QPoint keyTop = c.key->mapToGlobal(QPoint(c.key->width() / 2, 0));
        EXPECT_EQ(popup->pos(), keyTop - QPoint(115, 120)) << c.what;
        sendLeave(c.key);
        EXPECT_TRUE(popup.isNull()) << c.what;
        EXPECT_TRUE(content.isNull());
        EXPECT_EQ(frame->getTipPopup(), nullptr);
    }

    // The same Fn key with an item in the current profile shows what the item does.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray layer = (dir.path() + QStringLiteral("/layer.xml")).toLocal8Bit();
    ASSERT_EQ(CDravikXML_CreateXMLFile(layer.constData()), 0);
    ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(layer.constData(), "1", "Home", 0), 0);
    ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(layer.constData(), "2", "Office", 0), 0);
    ASSERT_EQ(
        CDravikXML_AddProFileMacroWithKeyInfoItem(layer.constData(), "1", "-10", "Fn", "7", "-1", "-1", "2"),
        0);
    DDataManager* data = DDataManager::getInstance();
    ASSERT_TRUE(data->setProfileXmlPath(layer.constData()));
    data->setProfileIndex(1);
    sendEnter(fn);
    ASSERT_TRUE(frame->getTipContent());
    EXPECT_EQ(labelText(frame->getTipContent(), "label_title"), QStringLiteral("Fn"));
    EXPECT_EQ(labelText(frame->getTipContent(), "label_subtitle"), QStringLiteral("Switch Profile"));
    EXPECT_EQ(labelText(frame->getTipContent(), "label_detail"), QStringLiteral("Office"));
    sendLeave(fn);
    // A key without an item in that profile still reads as before.
    sendEnter(esc);
    ASSERT_TRUE(frame->getTipContent());
    EXPECT_EQ(labelText(frame->getTipContent(), "label_detail"), QStringLiteral("Cannot remapped"));
    sendLeave(esc);
    data->setProfileXmlPath("");

    // A second enter without a leave replaces the tip; the frame's end takes the tip with it.
    sendEnter(a);
    QPointer<ArrowWidget> first = frame->getTipPopup();
    sendEnter(a);
    EXPECT_TRUE(first.isNull()) << "the first tip leaks";
    QPointer<ArrowWidget> second = frame->getTipPopup();
    ASSERT_TRUE(second);
    frame.reset();
    EXPECT_TRUE(second.isNull()) << "the tip outlives its view";
}

namespace {

// Every title and detail the key descriptions give, in the language installed: each type with the
// parameters and values its tables hold (the store files missing, so macro and profile names read
// "Unknow").
QSet<QPair<QString, QString>> everyDescription() {
    QSet<QPair<QString, QString>> found;
    const QStringList values = {QStringLiteral("0"),   QStringLiteral("1"),   QStringLiteral("2"),
                                QStringLiteral("3"),   QStringLiteral("4"),   QStringLiteral("5"),
                                QStringLiteral("6"),   QStringLiteral("7"),   QStringLiteral("8"),
                                QStringLiteral("9"),   QStringLiteral("10"),  QStringLiteral("11"),
                                QStringLiteral("12"),  QStringLiteral("13"),  QStringLiteral("14"),
                                QStringLiteral("15"),  QStringLiteral("0,0"), QStringLiteral("0,1"),
                                QStringLiteral("0,2"), QStringLiteral("1,0"), QStringLiteral("2,0")};
    for (int type = 0; type <= 40; ++type) {
        for (int p2 = -1; p2 <= 12; ++p2) {
            for (const QString& value : values) {
                keyOperateInfo record{};
                std::snprintf(record.keyCode, sizeof record.keyCode, "4");
                std::snprintf(record.type, sizeof record.type, "%d", type);
                std::snprintf(record.p1, sizeof record.p1, "1");
                std::snprintf(record.p2, sizeof record.p2, "%d", p2);
                std::snprintf(record.value, sizeof record.value, "%s", value.toLatin1().constData());
                const KeyFunctionDescriber::Description d = KeyFunctionDescriber::describe(
                    record, {}, "/nonexistent/macro.xml", "/nonexistent/layer.xml");
                found.insert({d.title, d.detail});
            }
        }
    }
    return found;
}

} // namespace

// The key tip in each of the program's languages: every title and detail of the key descriptions
// shows whole, in smaller letters where a language's words are longer than the tip.
TEST(KeyTipLanguages, EveryDescriptionShowsWholeInEveryLanguage) {
    inEveryCatalogue(QStringLiteral(CORVYN_QM_DIR), [&](const QString&) {
        const QSet<QPair<QString, QString>> descriptions = everyDescription();
        EXPECT_GT(descriptions.size(), 60);
        DCustomEventTipExplain tip;
        auto* subtitle = tip.findChild<QLabel*>(QStringLiteral("label_subtitle"));
        auto* detail = tip.findChild<QLabel*>(QStringLiteral("label_detail"));
        ASSERT_TRUE(subtitle && detail);
        for (const auto& d : descriptions) {
            tip.setData(QStringLiteral("A"), d.first, d.second, true);
            EXPECT_EQ(subtitle->text(), d.first);
            EXPECT_EQ(detail->text(), d.second);
            subtitle->ensurePolished();
            detail->ensurePolished();
            EXPECT_LT(subtitle->fontMetrics().horizontalAdvance(subtitle->text()), subtitle->width())
                << "\"" << d.first.toStdString() << "\" cut";
            EXPECT_LT(detail->fontMetrics().horizontalAdvance(detail->text()),
                      DCustomEventTipExplain::kDetailWidth)
                << "\"" << d.second.toStdString() << "\" cut";
        }
    });
}
