// The macro editor's plain logic: the new-index rules, names, export targets, the import check and
// the list operations against real macro files.
#include "DMacroDialogs.h"
#include "DMacroOperations.h"
#include "FullDisk.h"
#include "MacroExportTarget.h"
#include "MacroImportCheck.h"
#include "MacroListModel.h"
#include "MacroTestFiles.h"
#include "SentenceText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

using namespace macrotest;
using Result = DMacroOperations::Result;
using Verdict = MacroImportCheck::Verdict;

namespace {

// Answers the operations' questions from the test's script and remembers what was asked.
class ScriptedDialogs : public DMacroDialogs {
public:
    QString folder;
    QString file;
    bool replace = false;
    int replaceAsked = 0;

    QString exportDirectory(const QString&) override { return folder; }
    QString importFile(const QString&) override { return file; }
    bool confirmReplace(const QString&) override {
        ++replaceAsked;
        return replace;
    }
    bool confirmLoss(const QString&, const QString&) override { return false; }
};

class MacroOperationsTest : public ::testing::Test {
protected:
    MacroFolder folder;
    ScriptedDialogs dialogs;

    DMacroOperations operationsOn(const QByteArray& file) {
        DMacroOperations ops(file, folder.path(QStringLiteral("UserConfig")));
        ops.setDialogs(&dialogs);
        return ops;
    }
};

} // namespace

TEST(MacroIndexRules, AddTakesTheFirstGapAndImportGoesPastTheLast) {
    struct Case {
        QList<int> indices;
        int add;
        int import;
    };
    const Case cases[] = {
        {{}, 1, 1},     {{2, 3}, 1, 4}, {{1, 2, 4}, 3, 5}, {{1, 2, 3}, 4, 4},
        {{1, 5}, 2, 6}, {{1}, 2, 2},    {{7}, 1, 8},       {{1, 3, 4, 9}, 2, 10},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DMacroOperations::firstFreeIndex(c.indices), c.add) << c.indices.size();
        EXPECT_EQ(DMacroOperations::indexAfterLast(c.indices), c.import) << c.indices.size();
    }
}

TEST(MacroNames, NamesAreCutAtACharacterBoundary) {
    const QString e = QString::fromUtf8("\xc3\xa9");            // 2 bytes
    const QString fire = QString::fromUtf8("\xf0\x9f\x94\xa5"); // 4 bytes, a surrogate pair in QString
    struct Case {
        QString name;
        QString capped;
    };
    const Case cases[] = {
        {QStringLiteral("Jump"), QStringLiteral("Jump")},
        {QString(63, QLatin1Char('a')), QString(63, QLatin1Char('a'))},
        {QString(70, QLatin1Char('a')), QString(63, QLatin1Char('a'))},
        {QString(62, QLatin1Char('a')) + e, QString(62, QLatin1Char('a'))},
        {QString(61, QLatin1Char('a')) + e, QString(61, QLatin1Char('a')) + e},
        {QString(60, QLatin1Char('a')) + fire, QString(60, QLatin1Char('a'))},
        {QString(59, QLatin1Char('a')) + fire + fire, QString(59, QLatin1Char('a')) + fire},
    };
    for (const Case& c : cases) {
        const QString out = DMacroOperations::cappedName(c.name);
        EXPECT_EQ(out, c.capped) << c.name.toStdString();
        EXPECT_LE(out.toUtf8().size(), DMacroOperations::maxNameBytes);
    }
}

TEST(MacroExportTarget, FileNamesAreMadeSafe) {
    struct Case {
        QString name;
        QString file;
    };
    const Case cases[] = {
        {QStringLiteral("Jump"), QStringLiteral("Jump")},
        {QStringLiteral("a/b\\c"), QStringLiteral("a_b_c")},
        {QStringLiteral(".."), QStringLiteral("__")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("______etc_passwd")},
        {QStringLiteral(".hidden.macro"), QStringLiteral("_hidden.macro")},
        {QStringLiteral("tab\there\nnew"), QStringLiteral("tab_here_new")},
        {QString(), QStringLiteral("_")},
        {QString::fromUtf8("\xf0\x9f\x8e\xae combo"), QString::fromUtf8("\xf0\x9f\x8e\xae combo")},
        // Shown as "Jumpexe.xml" with its override: a name posing as another type of file.
        {QStringLiteral("Jump") + QChar(0x202E) + QStringLiteral("lmx.exe"), QStringLiteral("Jumplmx.exe")},
        {QString(QChar(0x2067)) + QStringLiteral(".hidden") + QChar(0x2069), QStringLiteral("_hidden")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MacroExportTarget::fileNameFor(c.name), c.file) << c.name.toStdString();
    EXPECT_EQ(MacroExportTarget::pathFor(QStringLiteral("/tmp/x"), QStringLiteral("a/b")),
              QStringLiteral("/tmp/x/a_b.xml"));
}

TEST(MacroExportTarget, OwnStoreFilesAndLongPathsAreRefused) {
    MacroFolder folder;
    const QString config = folder.path(QStringLiteral("UserConfig"));
    QDir().mkpath(config + QStringLiteral("/T41RGB/SN1"));
    const QString macroFile = config + QStringLiteral("/appMacro.xml");
    struct Case {
        QString target;
        MacroExportTarget::Verdict verdict;
    };
    const Case cases[] = {
        {folder.path(QStringLiteral("Jump.xml")), MacroExportTarget::Verdict::Ok},
        {macroFile, MacroExportTarget::Verdict::OwnStoreFile},
        {config + QStringLiteral("/T41RGB/SN1/appProfile_Default.xml"),
         MacroExportTarget::Verdict::OwnStoreFile},
        {config + QStringLiteral("/T41RGB/../Other.xml"), MacroExportTarget::Verdict::OwnStoreFile},
        {folder.path(QString(251, QLatin1Char('n')) + QStringLiteral(".xml")),
         MacroExportTarget::Verdict::Ok},
        {folder.path(QStringLiteral("x/").repeated(2100) + QStringLiteral("Jump.xml")),
         MacroExportTarget::Verdict::PathTooLong},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MacroExportTarget::check(c.target, config, macroFile), c.verdict) << c.target.toStdString();
}

TEST(MacroImportCheck, EventsMustBePlayablePairedAndWithinTheLimit) {
    auto records = [](const QList<MacroEvent>& events) { return MacroEvent::toRecords(events); };
    auto raw = [](const char* mark, const char* delay, const char* type, const char* code,
                  const char* explain) {
        keyOrMouseEventInfo r{};
        qstrncpy(r.markNum, mark, sizeof r.markNum);
        qstrncpy(r.delay, delay, sizeof r.delay);
        qstrncpy(r.type, type, sizeof r.type);
        qstrncpy(r.keyCode, code, sizeof r.keyCode);
        qstrncpy(r.codeName, "X", sizeof r.codeName);
        qstrncpy(r.operateExplain, explain, sizeof r.operateExplain);
        return r;
    };
    QList<MacroEvent> forty;
    for (int m = 1; m <= 20; ++m)
        forty += keyPress(m, 4, QStringLiteral("A"));
    QList<MacroEvent> fortyTwo = forty + keyPress(21, 5, QStringLiteral("B"));
    QList<MacroEvent> upFirst = keyPress(1, 4, QStringLiteral("A"));
    std::swap(upFirst[0], upFirst[1]);

    struct Case {
        const char* what;
        std::list<keyOrMouseEventInfo> events;
        Verdict verdict;
    };
    std::vector<Case> cases = {
        {"empty macro", {}, Verdict::Ok},
        {"key and mouse presses", records(keyPress(1, 4, "A") + mousePress(2, 516) + mousePress(3, 519)),
         Verdict::Ok},
        {"press inside a press",
         records({keyPress(1, 4, "A")[0], keyPress(2, 5, "B")[0], keyPress(2, 5, "B")[1],
                  keyPress(1, 4, "A")[1]}),
         Verdict::Ok},
        {"forty rows", records(forty), Verdict::Ok},
        {"forty-two rows", records(fortyTwo), Verdict::TooManyEvents},
        {"press without release", records({keyPress(1, 4, "A")[0]}), Verdict::UnpairedEvent},
        {"release without press", records({keyPress(1, 4, "A")[1]}), Verdict::UnpairedEvent},
        {"release before press", records(upFirst), Verdict::UnpairedEvent},
        {"mark used twice", records(keyPress(1, 4, "A") + keyPress(1, 5, "B")), Verdict::UnpairedEvent},
        {"release of another key",
         {raw("1", "0", "key", "4", "down"), raw("1", "0", "key", "5", "up")},
         Verdict::UnpairedEvent},
        {"release of another button",
         {raw("1", "0", "mouse", "513", "down"), raw("1", "0", "mouse", "517", "up")},
         Verdict::UnpairedEvent},
        {"key the recorder could not name",
         {raw("1", "0", "key", "-1", "down"), raw("1", "0", "key", "-1", "up")},
         Verdict::UnknownCode},
        {"key code past a byte",
         {raw("1", "0", "key", "999", "down"), raw("1", "0", "key", "999", "up")},
         Verdict::UnknownCode},
        {"mouse move",
         {raw("1", "0", "mouse", "512", "down"), raw("1", "0", "mouse", "512", "up")},
         Verdict::UnknownCode},
        {"mouse up code on a down",
         {raw("1", "0", "mouse", "514", "down"), raw("1", "0", "mouse", "514", "up")},
         Verdict::BadEvent},
        {"delay past 65535",
         {raw("1", "65536", "key", "4", "down"), raw("1", "0", "key", "4", "up")},
         Verdict::BadEvent},
        {"negative delay",
         {raw("1", "-5", "key", "4", "down"), raw("1", "0", "key", "4", "up")},
         Verdict::BadEvent},
        {"delay not a number",
         {raw("1", "1e3", "key", "4", "down"), raw("1", "0", "key", "4", "up")},
         Verdict::BadEvent},
        {"mark not a number",
         {raw("x", "0", "key", "4", "down"), raw("x", "0", "key", "4", "up")},
         Verdict::BadEvent},
        {"unknown type",
         {raw("1", "0", "pen", "4", "down"), raw("1", "0", "pen", "4", "up")},
         Verdict::BadEvent},
        {"unknown direction",
         {raw("1", "0", "key", "4", "hold"), raw("1", "0", "key", "4", "up")},
         Verdict::BadEvent},
        {"code not a number",
         {raw("1", "0", "key", "A", "down"), raw("1", "0", "key", "A", "up")},
         Verdict::BadEvent},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MacroImportCheck::checkEvents(c.events), c.verdict) << c.what;
}

TEST(MacroEventRecord, FieldsRoundTripAndLongNamesAreCutWhole) {
    MacroEvent event{QStringLiteral("7"),   65535, QStringLiteral("key"), 4, QStringLiteral("A"),
                     QStringLiteral("down")};
    EXPECT_EQ(MacroEvent::fromRecord(event.toRecord()), event);
    // A name longer than its field keeps whole characters only.
    event.codeName = QString(32, QChar(0x00E9)) + QStringLiteral("z");
    const MacroEvent back = MacroEvent::fromRecord(event.toRecord());
    EXPECT_EQ(back.codeName, QString(31, QChar(0x00E9)));
}

TEST(MacroListNames, EachMacroKeepsItsOwnNameThroughRemovesAndRenames) {
    // The names lie end to end: a change of one must move the others' ends with it.
    MacroList list;
    const QStringList names = {QStringLiteral("Один"), QString(), QStringLiteral("Combo 二"),
                               QStringLiteral("last")};
    const int indices[] = {2, 3, 9, 40};
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray utf8 = names.at(i).toUtf8();
        list.append(indices[i], utf8.constData(), utf8.size());
    }
    auto shown = [](const MacroList& l) {
        QStringList out;
        for (int i = 0; i < l.size(); ++i)
            out << l.at(i).index + QLatin1Char(':') + l.at(i).name;
        return out;
    };
    ASSERT_EQ(shown(list), (QStringList{"2:Один", "3:", "9:Combo 二", "40:last"}));
    EXPECT_EQ(list.indices(), (QList<int>{2, 3, 9, 40}));
    struct Find {
        const char* index;
        int position;
    };
    for (const Find& f : {Find{"2", 0}, Find{"40", 3}, Find{"9", 2}, Find{"4", -1}, Find{"41", -1},
                          Find{"1", -1}, Find{"", -1}, Find{"x", -1}})
        EXPECT_EQ(list.positionOf(QString::fromLatin1(f.index)), f.position) << f.index;

    const MacroList before = list;
    list.setName(1, QStringLiteral("Ünïcode name"));
    list.setName(2, QStringLiteral("c"));
    EXPECT_EQ(shown(list), (QStringList{"2:Один", "3:Ünïcode name", "9:c", "40:last"}));
    list.removeAt(0);
    EXPECT_EQ(shown(list), (QStringList{"3:Ünïcode name", "9:c", "40:last"}));
    list.removeAt(1);
    EXPECT_EQ(shown(list), (QStringList{"3:Ünïcode name", "40:last"}));
    EXPECT_EQ(list.positionOf(QStringLiteral("40")), 1);
    EXPECT_EQ(shown(before), (QStringList{"2:Один", "3:", "9:Combo 二", "40:last"}))
        << "a copy keeps its own";
}

// A view cuts a long name short in its row: the tip carries the whole name, and the user data the
// index a binding stores.
TEST(MacroListModel, RowsShowTheNameTipTheWholeNameAndCarryTheIndex) {
    const QString longName =
        QString::fromUtf8("Довга назва макросу для вечірньої гри ") + QString(180, QChar(0x4E8C));
    const QStringList names = {QStringLiteral("Jump"), longName, QString()};
    MacroList macros;
    const int indices[] = {2, 7, 31};
    for (int i = 0; i < names.size(); ++i) {
        const QByteArray utf8 = names.at(i).toUtf8();
        macros.append(indices[i], utf8.constData(), utf8.size());
    }
    MacroListModel model;
    model.setMacros(macros);
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        SCOPED_TRACE(row);
        const QModelIndex at = model.index(row);
        EXPECT_EQ(model.data(at, Qt::DisplayRole).toString(), names.at(row));
        EXPECT_EQ(model.data(at, Qt::ToolTipRole).toString(), names.at(row));
        EXPECT_EQ(model.data(at, Qt::UserRole).toInt(), indices[row]);
    }
    EXPECT_EQ(model.data(model.index(1), Qt::ToolTipRole).toString().size(), longName.size());
    EXPECT_FALSE(model.data(model.index(3), Qt::ToolTipRole).isValid()) << "no row past the last";
}

TEST_F(MacroOperationsTest, AddCreatesTheFirstGapNamedAfterIt) {
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1, 2, 4});
    DMacroOperations ops = operationsOn(file);
    QString created;
    EXPECT_EQ(ops.add(&created), Result::Added);
    EXPECT_EQ(created, QStringLiteral("3"));
    EXPECT_EQ(macroList(file), (QStringList{"1:Macro1", "2:Macro2", "3:Macro3", "4:Macro4"}));
    EXPECT_EQ(ops.noticeText(Result::Added), QStringLiteral("Add macro successful"));

    // A file the store cannot read: nothing is added and the notice says so.
    writeBytes(folder.path(QStringLiteral("broken.xml")), "<not xml");
    DMacroOperations broken = operationsOn(folder.path(QStringLiteral("broken.xml")).toLocal8Bit());
    EXPECT_EQ(broken.add(), Result::AddFailed);
    EXPECT_EQ(fileBytes(folder.path(QStringLiteral("broken.xml"))), QByteArray("<not xml"));
}

TEST_F(MacroOperationsTest, AddToAFullMacroFileIsRefusedAndSaysWhy) {
    // Macro 1's name fills the file to a few bytes below the 16 MiB a store file may have.
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1});
    const int room = (16 << 20) - 8 - int(fileBytes(QString::fromLocal8Bit(file)).size());
    ASSERT_TRUE(CDravikXML_ModifyMacroNodeName(file.constData(), "1", QByteArray(room + 6, 'n').constData()));
    const QByteArray before = fileBytes(QString::fromLocal8Bit(file));
    ASSERT_EQ(before.size(), (16 << 20) - 8);

    DMacroOperations ops = operationsOn(file);
    const Result result = ops.add();
    EXPECT_EQ(result, Result::FileFull);
    EXPECT_EQ(ops.noticeText(result),
              QStringLiteral("The macro file is full: delete macros you no longer need"));
    EXPECT_EQ(DMacroOperations::failureText(QStringLiteral("Insert failed")), ops.noticeText(result));
    EXPECT_TRUE(fileBytes(QString::fromLocal8Bit(file)) == before);
    EXPECT_EQ(CDravikXML_CheckStoreFile(file.constData()), 0) << "the file is still read";
    // Other failures keep their own text.
    EXPECT_EQ(ops.macros().size(), 1);
    EXPECT_EQ(DMacroOperations::failureText(QStringLiteral("Insert failed")),
              QStringLiteral("Insert failed"));
}

TEST_F(MacroOperationsTest, ImportTakesTheLastMacroOfTheFileAsANewMacroPastTheLast) {
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1, 5});
    const QByteArray source = folder.makeMacroFile(QStringLiteral("source.xml"), {2, 9});
    addEvents(source, QStringLiteral("2"), keyPress(1, 4, QStringLiteral("A")));
    addEvents(source, QStringLiteral("9"),
              keyPress(3, 5, QStringLiteral("B"), 0, 40) + mousePress(4, 513, 15));
    CDravikXML_ModifyMacroNodeName(source.constData(), "9", "Elsewhere");
    dialogs.file = QString::fromLocal8Bit(source);

    DMacroOperations ops = operationsOn(file);
    QString created;
    ASSERT_EQ(ops.importMacro(&created), Result::Imported);
    EXPECT_EQ(created, QStringLiteral("6"));
    EXPECT_EQ(macroList(file), (QStringList{"1:Macro1", "5:Macro5", "6:Macro6"}));
    EXPECT_EQ(eventList(file, QStringLiteral("6")),
              (QStringList{"3:down:5", "3:up:5", "4:down:513", "4:up:514"}));
    EXPECT_EQ(ops.noticeText(Result::Imported), QStringLiteral("Import macro successful"));

    // Of two macros that share the last index, the later one is the file's last macro. The file
    // chosen is read, never written.
    const QString pair = folder.path(QStringLiteral("pair.xml"));
    const QByteArray pairText =
        R"(<dravikStore version="1"><macro index="9" name="First"><event markNum="1" )"
        R"(delay="0" type="key" keyCode="4" codeName="A" operateExplain="down"/><event )"
        R"(markNum="1" delay="0" type="key" keyCode="4" codeName="A" operateExplain="up"/>)"
        R"(</macro><macro index="9" name="Later"><event markNum="2" delay="0" type="key" )"
        R"(keyCode="7" codeName="D" operateExplain="down"/><event markNum="2" delay="0" )"
        R"(type="key" keyCode="7" codeName="D" operateExplain="up"/></macro></dravikStore>)";
    writeBytes(pair, pairText);
    dialogs.file = pair;
    ASSERT_EQ(ops.importMacro(&created), Result::Imported);
    EXPECT_EQ(created, QStringLiteral("7"));
    EXPECT_EQ(eventList(file, QStringLiteral("7")), (QStringList{"2:down:7", "2:up:7"}));
    EXPECT_EQ(fileBytes(pair), pairText);

    // Cancelling the file dialog does nothing.
    dialogs.file.clear();
    EXPECT_EQ(ops.importMacro(), Result::ImportCancelled);
    EXPECT_TRUE(ops.noticeText(Result::ImportCancelled).isEmpty());
}

TEST_F(MacroOperationsTest, AFileThatFailsItsCheckChangesNothingAndSaysWhy) {
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1});
    addEvents(file, QStringLiteral("1"), keyPress(1, 4, QStringLiteral("A")));
    const QByteArray before = fileBytes(QString::fromLocal8Bit(file));

    auto storeWith = [this](const QString& name, const QList<MacroEvent>& events) {
        const QByteArray f = folder.makeMacroFile(name, {3});
        addEvents(f, QStringLiteral("3"), events);
        return QString::fromLocal8Bit(f);
    };
    QList<MacroEvent> fortyTwo;
    for (int m = 1; m <= 21; ++m)
        fortyTwo += keyPress(m, 4, QStringLiteral("A"));
    QList<MacroEvent> unknown = keyPress(1, -1, QString());
    const QString huge = folder.path(QStringLiteral("huge.xml"));
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<?xml version=\"1.0\"?><dravikStore version=\"1\"><macro index=\"1\" name=\"M\"/>");
        f.write(QByteArray(int(MacroImportCheck::maxFileBytes), ' '));
        f.write("</dravikStore>");
    }
    writeBytes(folder.path(QStringLiteral("empty.xml")), QByteArray());
    writeBytes(folder.path(QStringLiteral("profile.xml")), "<?xml version=\"1.0\"?><profiles/>");
    folder.makeMacroFile(QStringLiteral("nomacro.xml"), {});
    const QString longPath =
        QStringLiteral("/tmp/") + QStringLiteral("p/").repeated(2100) + QStringLiteral(".xml");

    struct Case {
        QString file;
        Verdict verdict;
        const char* says;
    };
    const Case cases[] = {
        {folder.path(QStringLiteral("empty.xml")), Verdict::NotAMacroFile, "The file is not a macro file"},
        {folder.path(QStringLiteral("profile.xml")), Verdict::NotAMacroFile, "The file is not a macro file"},
        {folder.path(QStringLiteral("missing.xml")), Verdict::NotAMacroFile, "The file is not a macro file"},
        {folder.dir(), Verdict::NotAMacroFile, "The file is not a macro file"},
        {folder.path(QStringLiteral("nomacro.xml")), Verdict::NoMacro, "The file holds no macro"},
        {storeWith(QStringLiteral("unpaired.xml"), {keyPress(1, 4, QStringLiteral("A"))[0]}),
         Verdict::UnpairedEvent, "The macro holds a press without its release"},
        {storeWith(QStringLiteral("unknown.xml"), unknown), Verdict::UnknownCode,
         "The macro holds a key or button the keyboard cannot play"},
        {storeWith(QStringLiteral("long.xml"), fortyTwo), Verdict::TooManyEvents,
         "The macro holds more than 40 events"},
        {huge, Verdict::TooLarge, "The file is too large"},
        {longPath, Verdict::PathTooLong, "The file path is too long"},
    };
    for (const Case& c : cases) {
        dialogs.file = c.file;
        DMacroOperations ops = operationsOn(file);
        EXPECT_EQ(ops.importMacro(), Result::ImportRefused) << c.file.toStdString();
        EXPECT_EQ(ops.importVerdict(), c.verdict) << c.file.toStdString();
        EXPECT_EQ(SentenceText::plain(ops.noticeText(Result::ImportRefused)),
                  QStringLiteral("Import macro failed: ") + QLatin1String(c.says));
        EXPECT_EQ(fileBytes(QString::fromLocal8Bit(file)), before) << c.file.toStdString();
    }
}

TEST_F(MacroOperationsTest, ExportWritesTheRowsMacroUnderItsIndexAndImportsBack) {
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1, 3});
    addEvents(file, QStringLiteral("3"),
              keyPress(1, 44, QStringLiteral("Space"), 0, 25) + mousePress(2, 516, 5));
    QDir().mkpath(folder.path(QStringLiteral("out")));
    dialogs.folder = folder.path(QStringLiteral("out"));
    DMacroOperations ops = operationsOn(file);

    // Macro 3 is exported whatever the editor shows; the file is named after the macro.
    ASSERT_EQ(ops.exportMacro(QStringLiteral("3"), QStringLiteral("Jump/Run")), Result::Exported);
    const QByteArray exported = folder.path(QStringLiteral("out/Jump_Run.xml")).toLocal8Bit();
    EXPECT_EQ(macroList(exported), QStringList{"3:Macro3"});
    EXPECT_EQ(eventList(exported, QStringLiteral("3")), eventList(file, QStringLiteral("3")));

    // An existing file is replaced only after the user agrees.
    addEvents(file, QStringLiteral("3"), keyPress(9, 6, QStringLiteral("C")));
    const QByteArray firstExport = fileBytes(QString::fromLocal8Bit(exported));
    EXPECT_EQ(ops.exportMacro(QStringLiteral("3"), QStringLiteral("Jump/Run")), Result::ExportCancelled);
    EXPECT_EQ(dialogs.replaceAsked, 1);
    EXPECT_EQ(fileBytes(QString::fromLocal8Bit(exported)), firstExport);
    dialogs.replace = true;
    EXPECT_EQ(ops.exportMacro(QStringLiteral("3"), QStringLiteral("Jump/Run")), Result::Exported);
    EXPECT_EQ(eventList(exported, QStringLiteral("3")).size(), 6);

    // And back in: the round trip keeps every event.
    dialogs.file = QString::fromLocal8Bit(exported);
    ASSERT_EQ(ops.importMacro(), Result::Imported);
    EXPECT_EQ(eventList(file, QStringLiteral("4")), eventList(file, QStringLiteral("3")));

    // No folder, or a target among the program's own files: nothing written.
    dialogs.folder.clear();
    EXPECT_EQ(ops.exportMacro(QStringLiteral("3"), QStringLiteral("Jump")), Result::ExportNoFolder);
    EXPECT_EQ(ops.noticeText(Result::ExportNoFolder), QStringLiteral("Please select save directory first"));
    QDir().mkpath(folder.path(QStringLiteral("UserConfig")));
    dialogs.folder = folder.path(QStringLiteral("UserConfig"));
    EXPECT_EQ(ops.exportMacro(QStringLiteral("3"), QStringLiteral("Jump")), Result::ExportFailed);
    EXPECT_FALSE(QFileInfo::exists(folder.path(QStringLiteral("UserConfig/Jump.xml"))));
    EXPECT_EQ(SentenceText::plain(ops.noticeText(Result::ExportFailed)),
              QStringLiteral("Export macro failed: The file is one of the program's own files"));
    dialogs.folder = folder.dir();
    EXPECT_EQ(ops.exportMacro(QStringLiteral("3"), QStringLiteral("appMacro")), Result::ExportFailed);
    EXPECT_EQ(macroList(file), (QStringList{"1:Macro1", "3:Macro3", "4:Macro4"}));
}

// A folder deeper than the 255 bytes a path once had takes the export; one that cannot be written
// gets the failure with its reason.
TEST_F(MacroOperationsTest, ExportGoesIntoDeepFoldersAndSaysWhyItCouldNotBeWritten) {
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1});
    addEvents(file, QStringLiteral("1"), keyPress(1, 4, QStringLiteral("A")));
    QString deep = folder.path(QStringLiteral("deep"));
    while (deep.size() < 600)
        deep += QLatin1Char('/') + QString(100, QLatin1Char('d'));
    ASSERT_TRUE(QDir().mkpath(deep));
    DMacroOperations ops = operationsOn(file);
    dialogs.folder = deep;
    ASSERT_EQ(ops.exportMacro(QStringLiteral("1"), QStringLiteral("Jump")), Result::Exported);
    const QString exported = deep + QStringLiteral("/Jump.xml");
    EXPECT_EQ(eventList(exported.toLocal8Bit(), QStringLiteral("1")), eventList(file, QStringLiteral("1")));
    dialogs.file = exported;
    ASSERT_EQ(ops.importMacro(), Result::Imported);
    EXPECT_EQ(eventList(file, QStringLiteral("2")), eventList(file, QStringLiteral("1")));

    struct Case {
        const char* what;
        QString folder;
        bool fullDisk;
        const char* says;
    };
    const Case cases[] = {
        {"a missing folder", folder.path(QStringLiteral("missing")), false,
         "Export macro failed: The folder does not exist or cannot be written"},
        {"a path past the system's limit", folder.path(QStringLiteral("x/").repeated(2100)), false,
         "Export macro failed: The file path is too long"},
        {"a full disk", folder.path(QStringLiteral("out")), true, "Export macro failed: The disk is full"},
    };
    ASSERT_TRUE(QDir().mkpath(folder.path(QStringLiteral("out"))));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.folder = c.folder;
        {
            std::unique_ptr<FullDisk> full = c.fullDisk ? std::make_unique<FullDisk>() : nullptr;
            EXPECT_EQ(ops.exportMacro(QStringLiteral("1"), QStringLiteral("Jump")), Result::ExportFailed);
        }
        EXPECT_EQ(SentenceText::plain(ops.noticeText(Result::ExportFailed)), QLatin1String(c.says));
        EXPECT_FALSE(QFileInfo::exists(c.folder + QStringLiteral("/Jump.xml")));
    }
}

// A disk that fills up while the export is written: the folder ends as it was, with no new file,
// no temporary one, and an earlier export whole.
TEST_F(MacroOperationsTest, AnExportTheDiskCannotHoldWholeLeavesTheFolderAsItWas) {
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1});
    QList<MacroEvent> events;
    for (int mark = 1; mark <= 20; ++mark)
        events += keyPress(mark, 4, QStringLiteral("A"));
    addEvents(file, QStringLiteral("1"), events);
    const QString out = folder.path(QStringLiteral("out"));
    ASSERT_TRUE(QDir().mkpath(out));
    dialogs.folder = out;
    dialogs.replace = true;
    DMacroOperations ops = operationsOn(file);

    // Room for a file with no macro, not for the export: the write fails part-way.
    constexpr rlim_t roomPerFile = 512;
    {
        const QByteArray bare = folder.path(QStringLiteral("bare.xml")).toLocal8Bit();
        FullDisk full(roomPerFile);
        ASSERT_EQ(CDravikXML_CreateXMLFile(bare.constData()), 0) << "a file with no macro fits";
    }
    ASSERT_TRUE(QFile::remove(folder.path(QStringLiteral("bare.xml"))));

    const QString target = out + QStringLiteral("/Jump.xml");
    struct Case {
        const char* what;
        bool earlierExport;
    };
    const Case cases[] = {{"a new name", false}, {"replacing an earlier export", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target);
        if (c.earlierExport) {
            ASSERT_EQ(ops.exportMacro(QStringLiteral("1"), QStringLiteral("Jump")), Result::Exported);
            ASSERT_GT(fileBytes(target).size(), int(roomPerFile));
        }
        const QByteArray before = fileBytes(target);
        const QStringList listed =
            QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        {
            FullDisk full(roomPerFile);
            EXPECT_EQ(ops.exportMacro(QStringLiteral("1"), QStringLiteral("Jump")), Result::ExportFailed);
        }
        EXPECT_EQ(SentenceText::plain(ops.noticeText(Result::ExportFailed)),
                  QStringLiteral("Export macro failed: The disk is full"));
        EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  listed);
        EXPECT_EQ(QFileInfo::exists(target), c.earlierExport);
        const QByteArray after = fileBytes(target);
        EXPECT_TRUE(after == before) << after.size() << " bytes where " << before.size() << " were";
    }
}

TEST_F(MacroOperationsTest, DeleteAndClearFollowTheStore) {
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1, 2});
    addEvents(file, QStringLiteral("2"), keyPress(1, 4, QStringLiteral("A")));
    DMacroOperations ops = operationsOn(file);

    // Clear keeps the index and the name the store holds, renamed or not.
    ASSERT_TRUE(CDravikXML_ModifyMacroNodeName(file.constData(), "2", "Renamed"));
    EXPECT_EQ(ops.clear(QStringLiteral("2")), Result::Cleared);
    EXPECT_EQ(macroList(file), (QStringList{"1:Macro1", "2:Renamed"}));
    EXPECT_TRUE(eventList(file, QStringLiteral("2")).isEmpty());
    EXPECT_EQ(ops.noticeText(Result::Cleared), QStringLiteral("Clear record macro successful"));

    EXPECT_EQ(ops.remove(QStringLiteral("1")), Result::Deleted);
    EXPECT_EQ(ops.remove(QStringLiteral("1")), Result::DeleteFailed);
    EXPECT_EQ(ops.noticeText(Result::DeleteFailed), QStringLiteral("Delete macro failed"));
    EXPECT_EQ(macroList(file), QStringList{"2:Renamed"});
}
