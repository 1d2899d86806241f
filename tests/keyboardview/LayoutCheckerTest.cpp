// The layout checker passes the shipped files and rejects files that break one authoring rule each.
#include "LayoutChecker.h"
#include "KeyLayoutFile.h"
#include "LayoutModels.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <functional>

namespace {

QString configDir() {
    return QStringLiteral(CORVYN_LAYOUT_DIR);
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QByteArray shipped(const QString& model) {
    return readFile(configDir() + QLatin1Char('/') + KeyLayoutFile::fileName(model));
}

cJSON* entry(cJSON* root, int fileRow, int index) {
    const QByteArray name = "EveryKeyInfo_Row0" + QByteArray::number(fileRow);
    return cJSON_GetArrayItem(cJSON_GetObjectItem(root, name.constData()), index);
}

int number(cJSON* object, const char* name) {
    return cJSON_GetObjectItem(object, name)->valueint;
}

void setNumber(cJSON* object, const char* name, int value) {
    cJSON_SetNumberValue(cJSON_GetObjectItem(object, name), value);
}

// A shipped layout with one change, written back in the files' own form (tabs, CR LF).
QByteArray mutated(const QString& model, const std::function<void(cJSON*)>& change) {
    const QByteArray text = shipped(model);
    cJSON* root = cJSON_ParseWithLength(text.constData(), static_cast<size_t>(text.size()));
    if (!root)
        return QByteArray();
    change(root);
    char* printed = cJSON_Print(root);
    QByteArray out(printed);
    cJSON_free(printed);
    cJSON_Delete(root);
    return out.replace("\n", "\r\n");
}

bool mentions(const QStringList& problems, const QString& what) {
    for (const QString& p : problems)
        if (p.contains(what))
            return true;
    return false;
}

} // namespace

TEST(LayoutCheckerTest, ShippedFilesFollowEveryRule) {
    const QStringList problems = LayoutChecker::checkDirectory(configDir());
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

TEST(LayoutCheckerTest, ReprintedShippedFileStillPasses) {
    // Guards the fixtures below: a file only re-printed must be clean, so each case fails for its change.
    for (const LayoutModel& model : LayoutModels::all()) {
        const QStringList problems = LayoutChecker::checkLayout(model, mutated(model.model, [](cJSON*) {}));
        EXPECT_TRUE(problems.isEmpty())
            << model.model.toStdString() << ": " << problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(LayoutCheckerTest, RejectsFilesThatBreakOneRule) {
    struct Case {
        const char* what;
        const char* model;
        std::function<void(cJSON*)> change;
        const char* expected;
    } cases[] = {
        {"two keys overlap", "HW5370RGB",
         [](cJSON* r) { setNumber(entry(r, 3, 2), "PosX", number(entry(r, 3, 1), "PosX") + 5); }, "overlaps"},
        {"column 0 shorter than its row", "HW5370RGB",
         [](cJSON* r) { setNumber(entry(r, 4, 0), "Height", number(entry(r, 4, 0), "Height") - 4); },
         "shorter than its row"},
        {"a key below its row's top", "T637RGB",
         [](cJSON* r) { setNumber(entry(r, 2, 5), "PosY", number(entry(r, 2, 5), "PosY") + 2); },
         "leaves the band"},
        {"row with keys but none in column 0", "VD49RGB",
         [](cJSON* r) {
             cJSON* head = entry(r, 6, 0);
             setNumber(head, "Dec", 0);
             setNumber(head, "PosX", -1);
             setNumber(head, "PosY", -1);
             setNumber(head, "Width", 0);
             setNumber(head, "Height", 0);
             cJSON_ReplaceItemInObject(head, "Character", cJSON_CreateString("-"));
         },
         "no key in column 0"},
        {"backslash stored as backslash", "T584BRGB",
         [](cJSON* r) { cJSON_ReplaceItemInObject(entry(r, 3, 14), "Character", cJSON_CreateString("\\|")); },
         "backslash key"},
        {"apostrophe stored as apostrophe", "Q28MVBTRGB",
         [](cJSON* r) { cJSON_ReplaceItemInObject(entry(r, 4, 12), "Character", cJSON_CreateString("'")); },
         "apostrophe key"},
        {"program code used as key code", "HW5370RGB",
         [](cJSON* r) { setNumber(entry(r, 4, 14), "Dec", 999); }, "not a key code"},
        {"soft keyboard's media code on the media row", "T584BRGB",
         [](cJSON* r) { setNumber(entry(r, 1, 19), "Dec", 416); }, "not a key code"},
        {"soft keyboard's extra key code", "PL215BTRGB",
         [](cJSON* r) { setNumber(entry(r, 1, 21), "Dec", 502); }, "not a key code"},
        {"key code twice", "PL215BTRGB", [](cJSON* r) { setNumber(entry(r, 3, 2), "Dec", 20); },
         "used twice"},
        {"key outside the keyboard", "VD49RGB",
         [](cJSON* r) { setNumber(entry(r, 2, 15), "PosX", 645 - 10); }, "outside"},
        {"square side segment", "Q28MVBTRGB",
         [](cJSON* r) {
             setNumber(entry(r, 0, 0), "Width", 10);
             setNumber(entry(r, 0, 0), "Height", 10);
         },
         "square"},
        {"side segment off its edge", "PL215BTRGB",
         [](cJSON* r) {
             for (int i = 0; i < cJSON_GetArraySize(cJSON_GetObjectItem(r, "EveryKeyInfo_Row00")); ++i)
                 if (number(entry(r, 0, i), "SidePosition") == 1) {
                     setNumber(entry(r, 0, i), "PosX", -5);
                     break;
                 }
         },
         "10-pixel strip"},
        {"hidden segment shown", "T41RGB", [](cJSON* r) { setNumber(entry(r, 0, 30), "validStatus", 1); },
         "square"},
        {"row of 23 entries", "HW5370RGB",
         [](cJSON* r) {
             cJSON_AddItemToArray(cJSON_GetObjectItem(r, "EveryKeyInfo_Row03"),
                                  cJSON_Duplicate(entry(r, 3, 13), true));
         },
         "23 entries"},
        {"key row missing", "HW5370RGB",
         [](cJSON* r) { cJSON_DeleteItemFromObject(r, "EveryKeyInfo_Row05"); }, "is missing"},
        {"wrong key count", "T584BRGB",
         [](cJSON* r) {
             cJSON* media = entry(r, 1, 21);
             setNumber(media, "Dec", 0);
             setNumber(media, "PosX", -1);
             setNumber(media, "PosY", -1);
             setNumber(media, "Width", 0);
             setNumber(media, "Height", 0);
             cJSON_ReplaceItemInObject(media, "Character", cJSON_CreateString("-"));
         },
         "107 keys instead of 108"},
        {"side lights on a model without them", "HW5370RGB",
         [](cJSON* r) { setNumber(cJSON_GetObjectItem(r, "Keyboard"), "sideLightHave", 1); },
         "sideLightHave"},
        {"Enter notch", "T41RGB",
         [](cJSON* r) { setNumber(cJSON_GetObjectItem(r, "Keyboard"), "specialEnterKey", 1); },
         "specialEnterKey"},
    };
    for (const Case& c : cases) {
        const LayoutModel* model = LayoutModels::find(QString::fromLatin1(c.model));
        ASSERT_NE(model, nullptr);
        const QByteArray text = mutated(model->model, c.change);
        ASSERT_FALSE(text.isEmpty()) << c.what;
        const QStringList problems = LayoutChecker::checkLayout(*model, text);
        EXPECT_TRUE(mentions(problems, QString::fromLatin1(c.expected)))
            << c.what << ": " << problems.join(QLatin1Char('\n')).toStdString();
    }
}

TEST(LayoutCheckerTest, KeyCodesAreTheKeyboardsUsageCodes) {
    // The keyboard page with its modifiers, Fn, and the four media keys the keyboard reports itself.
    for (int code : {-10, 4, 57, 101, 127, 128, 129, 164, 215, 224, 231})
        EXPECT_TRUE(LayoutChecker::isValidKeyCode(code)) << code;
    // Blank, the soft keyboard's media row and extra keys, its Enter and international stand-ins.
    for (int code : {0, -1, 3, 165, 214, 216, 223, 232, 401, 410, 416, 417, 418, 502, 507, 981, 998, 999})
        EXPECT_FALSE(LayoutChecker::isValidKeyCode(code)) << code;
}

TEST(LayoutCheckerTest, RejectsTheWrongTextForm) {
    const LayoutModel* model = LayoutModels::find(QStringLiteral("HW5370RGB"));
    ASSERT_NE(model, nullptr);
    QByteArray lf = shipped(model->model);
    lf.replace("\r\n", "\n");
    EXPECT_TRUE(mentions(LayoutChecker::checkLayout(*model, lf), QStringLiteral("CR LF")));
    QByteArray blanks = shipped(model->model);
    blanks.replace("\t", "    ");
    EXPECT_TRUE(mentions(LayoutChecker::checkLayout(*model, blanks), QStringLiteral("blanks")));
    EXPECT_TRUE(
        mentions(LayoutChecker::checkLayout(*model, "{\"Keyboard\": "), QStringLiteral("not a JSON")));
}

TEST(LayoutCheckerTest, DefaultCustomLightsMustLandOnTheirKeys) {
    KeyLayoutFile layout;
    ASSERT_TRUE(layout.parse(shipped(QStringLiteral("Q28MVBTRGB"))));
    const QByteArray right = readFile(configDir() + QStringLiteral("/customLightDefaultConfig_82.xml"));
    EXPECT_TRUE(LayoutChecker::checkCustomLightCells(layout, right).isEmpty());
    // The full-size file puts the arrows one column further right than this 75 % board has them.
    const QByteArray fullSize = readFile(configDir() + QStringLiteral("/customLightDefaultConfig.xml"));
    EXPECT_TRUE(
        mentions(LayoutChecker::checkCustomLightCells(layout, fullSize), QStringLiteral("key 82 \"Up\"")));

    // A layout that moved W one column: both default lights miss it.
    const QByteArray moved = mutated(QStringLiteral("HW5370RGB"), [](cJSON* r) {
        cJSON* row = cJSON_GetObjectItem(r, "EveryKeyInfo_Row03");
        cJSON* w = cJSON_Duplicate(cJSON_GetArrayItem(row, 2), true);
        cJSON* blank = cJSON_Duplicate(cJSON_GetArrayItem(row, 13), true);
        cJSON_ReplaceItemInArray(row, 2, blank);
        cJSON_ReplaceItemInArray(row, 13, w);
    });
    KeyLayoutFile movedLayout;
    ASSERT_TRUE(movedLayout.parse(moved));
    const QByteArray defaults = readFile(configDir() + QStringLiteral("/customLightDefaultConfig.xml"));
    const QStringList problems = LayoutChecker::checkCustomLightCells(movedLayout, defaults);
    EXPECT_TRUE(mentions(problems, QStringLiteral("customLed 0 key 26 \"W\"")));
    EXPECT_TRUE(mentions(problems, QStringLiteral("customLed 1 key 26 \"W\"")));
}

TEST(LayoutCheckerTest, RejectsBrokenCustomLightFiles) {
    const QByteArray good = readFile(configDir() + QStringLiteral("/customLightDefaultConfig.xml"));
    ASSERT_FALSE(good.isEmpty());
    ASSERT_TRUE(LayoutChecker::checkCustomLightFile(good).isEmpty());
    struct Case {
        const char* what;
        QByteArray from;
        QByteArray to;
        const char* expected;
    } cases[] = {
        {"not 128", "transparentNum=\"128\"/>\n\t</customLed>", "transparentNum=\"100\"/>\n\t</customLed>",
         "transparentNum"},
        {"wrong colour", "colorR=\"0\" colorG=\"0\" colorB=\"255\"",
         "colorR=\"0\" colorG=\"255\" colorB=\"0\"", "must be blue"},
        {"items in a third light",
         "<customLed index=\"2\" name=\"Custom 3\" isUsing=\"UnUsing\" usingFlagIndex=\"-1\">",
         "<customLed index=\"2\" name=\"Custom 3\" isUsing=\"UnUsing\" usingFlagIndex=\"-1\"><item "
         "keyCode=\"4\" "
         "codeName=\"A\" indexX=\"3\" indexY=\"2\" colorR=\"255\" colorG=\"0\" colorB=\"0\" "
         "transparentNum=\"128\"/>",
         "must be empty"},
        {"a light missing",
         "\t<customLed index=\"4\" name=\"Custom 5\" isUsing=\"UnUsing\" "
         "usingFlagIndex=\"-1\">\n\t</customLed>\n",
         "", "4 customLed"},
        {"soft keyboard's media code", "keyCode=\"20\"", "keyCode=\"410\"", "needs a key code"},
        {"cell outside the matrix", "indexX=\"2\" indexY=\"14\"", "indexX=\"2\" indexY=\"22\"", "outside"},
        {"not XML", "</customLight>", "</customLigh", "not XML"},
    };
    for (const Case& c : cases) {
        QByteArray xml = good;
        ASSERT_TRUE(xml.contains(c.from)) << c.what;
        xml.replace(xml.indexOf(c.from), c.from.size(), c.to);
        EXPECT_TRUE(mentions(LayoutChecker::checkCustomLightFile(xml), QString::fromLatin1(c.expected)))
            << c.what;
    }
}

TEST(LayoutCheckerTest, DirectoryCheckReportsMissingFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const QString& name : QDir(configDir()).entryList(QDir::Files))
        if (name != QStringLiteral("KeyInfo_VD49RGB.config")) {
            ASSERT_TRUE(QFile::copy(configDir() + QLatin1Char('/') + name, dir.filePath(name)));
        }
    EXPECT_TRUE(
        mentions(LayoutChecker::checkDirectory(dir.path()), QStringLiteral("KeyInfo_VD49RGB.config")));
}
