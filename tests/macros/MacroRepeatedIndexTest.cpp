// A macro file written elsewhere that holds one index twice: every row of the editor is a macro of
// its own, whatever is done from it, and no macro of the file is lost or changed but the one the
// user worked on. The file is read back as written, not through the store.
#include "CbNotice.h"
#include "DCatchKeyAndMouseItem.h"
#include "DDataManager.h"
#include "DMacroDialogs.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "DMacroPageForm.h"
#include "FullDisk.h"
#include "MacroTestFiles.h"
#include "SentenceText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>

using namespace macrotest;

namespace {

constexpr int kVkA = 0x41;

void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Macro {
    QString index;
    QString name;
    QStringList events; // "mark:explain:code"
    QString line() const {
        return index + QLatin1Char(':') + name + QLatin1Char(' ') + events.join(QLatin1Char(' '));
    }
};

QStringList eventsOf(const QList<MacroEvent>& events) {
    QStringList out;
    for (const MacroEvent& e : events)
        out << QStringLiteral("%1:%2:%3").arg(e.markNum, e.operateExplain).arg(e.keyCode);
    return out;
}

QByteArray xmlOf(const QList<Macro>& macros) {
    QByteArray xml = R"(<?xml version="1.0" encoding="UTF-8"?>)"
                     "\n<dravikStore version=\"1\">\n";
    for (const Macro& m : macros) {
        xml += "  <macro index=\"" + m.index.toUtf8() + "\" name=\"" + m.name.toUtf8() + "\">";
        for (const QString& e : m.events) {
            const QStringList part = e.split(QLatin1Char(':'));
            xml += "<event markNum=\"" + part[0].toUtf8() + "\" delay=\"10\" type=\"key\" keyCode=\"" +
                   part[2].toUtf8() + "\" codeName=\"K\" operateExplain=\"" + part[1].toUtf8() + "\"/>";
        }
        xml += "</macro>\n";
    }
    return xml + "</dravikStore>\n";
}

// Every macro element of the file in file order, "index:name events".
QStringList asWritten(const QString& path) {
    QXmlStreamReader xml(fileBytes(path));
    QStringList out;
    Macro current;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("macro")) {
            current = Macro{xml.attributes().value(QLatin1String("index")).toString(),
                            xml.attributes().value(QLatin1String("name")).toString(),
                            {}};
        } else if (xml.isStartElement() && xml.name() == QLatin1String("event")) {
            const QXmlStreamAttributes a = xml.attributes();
            current.events << a.value(QLatin1String("markNum")).toString() + QLatin1Char(':') +
                                  a.value(QLatin1String("operateExplain")).toString() + QLatin1Char(':') +
                                  a.value(QLatin1String("keyCode")).toString();
        } else if (xml.isEndElement() && xml.name() == QLatin1String("macro")) {
            out << current.line();
        }
    }
    EXPECT_FALSE(xml.hasError()) << path.toStdString();
    return out;
}

class Dialogs : public DMacroDialogs {
public:
    QString folder;
    bool agree = true;
    QStringList questions;
    QString exportDirectory(const QString&) override { return folder; }
    QString importFile(const QString&) override { return QString(); }
    bool confirmReplace(const QString&) override { return false; }
    bool confirmLoss(const QString& question, const QString&) override {
        questions << question;
        return agree;
    }
};

// The file: index 2 twice, the two with other names and events.
const Macro kOne{"1", "One", eventsOf(keyPress(1, 4, "A"))};
const Macro kTwo{"2", "Two", eventsOf(keyPress(1, 5, "B") + keyPress(2, 6, "C"))};
const Macro kTwin{"2", "Twin", eventsOf(keyPress(1, 9, "F") + keyPress(2, 10, "G") + keyPress(3, 11, "H"))};
const Macro kThree{"3", "Three", eventsOf(keyPress(1, 7, "D"))};

class MacroRepeatedIndexTest : public ::testing::Test {
protected:
    MacroFolder folder;
    Dialogs dialogs;
    QString path;
    QPointer<DMacroPage> page;
    qint64 now = 1000;
    QMetaObject::Connection hookAnswer;
    // The macro file's log lines; every line still goes where it went.
    static inline QStringList logged;
    static inline QtMessageHandler previousHandler = nullptr;

    void SetUp() override {
        logged.clear();
        previousHandler = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
                if (text.contains(QLatin1String("[Macro file]")))
                    logged << text;
                if (previousHandler)
                    previousHandler(type, context, text);
            });
        DDataManager* data = DDataManager::getInstance();
        hookAnswer = QObject::connect(data, &DDataManager::sigHookRuningStrtusCtrl_MacroRecord,
                                      [data](bool) { data->setHookCtrlResult(true); });
    }
    void TearDown() override {
        QObject::disconnect(hookAnswer);
        delete page.data();
        flushDeletes();
        qInstallMessageHandler(previousHandler);
    }
    void open(const QString& name) {
        path = folder.path(name);
        writeBytes(path, xmlOf({kOne, kTwo, kTwin, kThree}));
        page = new DMacroPage;
        page->setMacroFilePath(QFile::encodeName(path).constData());
        page->setDialogs(&dialogs);
        page->setRecordClock([this] { return now; });
        page->show();
        page->loadMacroList();
        flushDeletes();
    }
    QStringList rows() const {
        QStringList out;
        for (const DMacroListItem* r : page->macroItems())
            out << r->macroIndexText() + QLatin1Char(':') + r->macroNameText();
        return out;
    }
    DMacroListItem* rowNamed(const QString& name) const {
        for (DMacroListItem* r : page->macroItems())
            if (r->macroNameText() == name)
                return r;
        ADD_FAILURE() << "no row " << name.toStdString();
        return page->macroItems().first();
    }
    QStringList shown() const {
        QStringList out;
        for (DCatchKeyAndMouseItem* r : page->eventRows())
            out << r->getMarkNum() + QLatin1Char(':') + r->getOperateExplain() + QLatin1Char(':') +
                       r->getKeyCode();
        return out;
    }
    QString toast() const { return page->notice()->currentText(); }
    void key(int vk, bool down) {
        now += 50;
        DDataManager::getInstance()->sendMacroKeyboardEvent(vk, 0x1E, down ? 1 : 0, down ? 0 : 128);
    }
};

} // namespace

// The later macro of the pair gets the next index past the highest, once, with a log line; the
// first keeps the index a key may be bound to.
TEST_F(MacroRepeatedIndexTest, TheLaterMacroOfAnIndexGetsAnIndexOfItsOwnOnce) {
    open(QStringLiteral("appMacro.xml"));
    const Macro twin4{"4", "Twin", kTwin.events};
    EXPECT_EQ(asWritten(path), (QStringList{kOne.line(), kTwo.line(), kThree.line(), twin4.line()}));
    EXPECT_EQ(rows(), (QStringList{"1:One", "2:Two", "3:Three", "4:Twin"}));
    ASSERT_EQ(logged.size(), 1) << logged.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(logged.first().contains(
        QLatin1String("\"Twin\" shared index 2 with an earlier macro and now has index 4")))
        << logged.first().toStdString();
    const QByteArray written = fileBytes(path);
    page->loadMacroList();
    EXPECT_EQ(logged.size(), 1) << "said once";
    EXPECT_EQ(fileBytes(path), written);
}

// From the row of either macro of the pair, each action changes that macro and nothing else.
TEST_F(MacroRepeatedIndexTest, EachRowIsAMacroOfItsOwnForEveryAction) {
    struct Case {
        const char* what;
        std::function<void(DMacroListItem*)> act;
        // The macro as the action leaves it; an empty name: deleted.
        std::function<Macro(Macro)> change;
    };
    const auto select = [](DMacroListItem* row) { QTest::mousePress(row->label_MacroName, Qt::LeftButton); };
    const auto same = [](Macro m) { return m; };
    const Case cases[] = {
        {"select and refuse Clear",
         [&](DMacroListItem* row) {
             select(row);
             dialogs.agree = false;
             page->form()->pushButton_ClearMacroLst->click();
             dialogs.agree = true;
         },
         same},
        {"move an event down",
         [&](DMacroListItem* row) {
             select(row);
             QTest::mousePress(page->eventRows().at(1)->label_DelayTime, Qt::LeftButton);
             page->form()->pushButton_MoveDown->click();
         },
         [](Macro m) {
             m.events.swapItemsAt(1, 2);
             return m;
         }},
        {"delete an event",
         [&](DMacroListItem* row) {
             select(row);
             page->eventRows().at(0)->pushButton_Delete->click();
         },
         [](Macro m) {
             m.events = m.events.mid(2);
             return m;
         }},
        {"record",
         [&](DMacroListItem* row) {
             select(row);
             page->switchRecordStatus();
             key(kVkA, true);
             key(kVkA, false);
             page->switchRecordStatus();
         },
         [](Macro m) {
             const QString mark = QString::number(m.events.size() / 2 + 2);
             m.events << mark + QStringLiteral(":down:4") << mark + QStringLiteral(":up:4");
             return m;
         }},
        {"clear",
         [&](DMacroListItem* row) {
             select(row);
             page->form()->pushButton_ClearMacroLst->click();
         },
         [](Macro m) {
             m.events.clear();
             return m;
         }},
        {"rename",
         [](DMacroListItem* row) {
             row->onMacroModifyNanme();
             row->lineEdit_MacroName->setText(QStringLiteral("Renamed"));
             row->pushButton_Save->click();
         },
         [](Macro m) {
             m.name = QStringLiteral("Renamed");
             return m;
         }},
        {"export", [](DMacroListItem* row) { row->onMacroExport(); }, same},
        {"delete",
         [](DMacroListItem* row) {
             row->onMacroDelete();
             flushDeletes();
         },
         [](Macro m) {
             m.name.clear();
             return m;
         }},
    };
    int round = 0;
    for (const Case& c : cases) {
        for (const Macro& target : {kTwo, kTwin}) {
            SCOPED_TRACE(std::string(c.what) + " from the row of " + target.name.toStdString());
            delete page.data();
            flushDeletes();
            dialogs.questions.clear();
            dialogs.folder = folder.path(QStringLiteral("out%1").arg(round));
            QDir().mkpath(dialogs.folder);
            open(QStringLiteral("appMacro%1.xml").arg(round++));
            const QList<Macro> before{kOne, kTwo, kThree, Macro{"4", "Twin", kTwin.events}};
            const Macro stored = target.name == kTwo.name ? before[1] : before[3];
            DMacroListItem* row = rowNamed(target.name);
            c.act(row);
            flushDeletes();

            QStringList expected;
            for (const Macro& m : before) {
                const Macro after = m.name == target.name ? c.change(m) : m;
                if (!after.name.isEmpty())
                    expected << after.line();
            }
            EXPECT_EQ(asWritten(path), expected);
            QStringList expectedRows;
            for (const QString& line : expected)
                expectedRows << line.section(QLatin1Char(' '), 0, 0);
            EXPECT_EQ(rows(), expectedRows);
            // The current macro is the one its index names in the file, and the events shown are
            // its own as the file holds them.
            const QString current = page->currentMacroIndex() + QLatin1Char(':') + page->currentMacroName();
            const QStringList currentLine = expected.filter(
                QRegularExpression(QStringLiteral("^%1 ").arg(QRegularExpression::escape(current))));
            ASSERT_EQ(currentLine.size(), 1) << current.toStdString();
            EXPECT_EQ(
                shown(),
                currentLine.first().section(QLatin1Char(' '), 1).split(QLatin1Char(' '), Qt::SkipEmptyParts));
            if (QLatin1String(c.what) == QLatin1String("select and refuse Clear")) {
                EXPECT_EQ(page->currentMacroName(), target.name);
                ASSERT_EQ(dialogs.questions.size(), 1);
                EXPECT_TRUE(SentenceText::plain(dialogs.questions.first())
                                .contains(QStringLiteral("\"%1\" will be deleted (%2 in all)")
                                              .arg(target.name)
                                              .arg(target.events.size())))
                    << dialogs.questions.first().toStdString();
            }
            if (QLatin1String(c.what) == QLatin1String("export")) {
                EXPECT_EQ(toast(), QStringLiteral("Export macro successful"));
                const QString exported =
                    dialogs.folder + QLatin1Char('/') + target.name + QStringLiteral(".xml");
                const Macro written{stored.index, "Macro" + stored.index, stored.events};
                EXPECT_EQ(asWritten(exported), QStringList{written.line()});
            }
        }
    }
}

// A file whose pair cannot be given indices of their own (the disk is full): the later macro is left
// in the file untouched and has no row, so no row reaches the first macro in its place; it gets its
// own index once the file can be written.
TEST_F(MacroRepeatedIndexTest, APairThatCannotBeRenumberedShowsOnlyTheMacroItsIndexReaches) {
    path = folder.path(QStringLiteral("appMacro.xml"));
    writeBytes(path, xmlOf({kOne, kTwo, kTwin, kThree}));
    const QByteArray original = fileBytes(path);
    page = new DMacroPage;
    page->setMacroFilePath(QFile::encodeName(path).constData());
    page->setDialogs(&dialogs);
    page->show();
    {
        FullDisk full;
        page->loadMacroList();
    }
    flushDeletes();
    EXPECT_EQ(fileBytes(path), original);
    EXPECT_EQ(rows(), (QStringList{"1:One", "2:Two", "3:Three"}));
    EXPECT_EQ(toast(),
              QStringLiteral("Macros that share an index with another are not shown: the macro file could "
                             "not be written"));
    QTest::mousePress(rowNamed(QStringLiteral("Two"))->label_MacroName, Qt::LeftButton);
    page->form()->pushButton_ClearMacroLst->click();
    EXPECT_EQ(asWritten(path),
              (QStringList{kOne.line(), Macro{"2", "Two", {}}.line(), kTwin.line(), kThree.line()}));
    page->loadMacroList();
    EXPECT_EQ(rows(), (QStringList{"1:One", "2:Two", "3:Three", "4:Twin"}));
    EXPECT_EQ(asWritten(path).last(), (Macro{"4", "Twin", kTwin.events}.line()));
}
