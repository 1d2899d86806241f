// Key-function descriptions against a real macro file and layer file in a temporary folder.
#include "DDataManager.h"
#include "KeyFunctionDescriber.h"
#include "dravik_sdk.h"

#include <QGuiApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>

namespace {

keyOperateInfo record(const char* type, const char* p2, const char* value) {
    keyOperateInfo r;
    std::memset(&r, 0, sizeof r);
    std::strcpy(r.keyCode, "4");
    std::strcpy(r.type, type);
    std::strcpy(r.p1, "-1");
    std::strcpy(r.p2, p2);
    std::strcpy(r.value, value);
    return r;
}

class KeyDescriptions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        macroPath = (dir.path() + QStringLiteral("/appMacro.xml")).toLocal8Bit();
        profilePath = (dir.path() + QStringLiteral("/layer.xml")).toLocal8Bit();
        ASSERT_EQ(CDravikXML_CreateXMLFile(macroPath.constData()), 0);
        ASSERT_EQ(CDravikXML_CreateMacroXmlParentNode(macroPath.constData(), "3", "Greeting"), 0);
        ASSERT_EQ(CDravikXML_CreateMacroXmlParentNode(macroPath.constData(), "12", "\xe5\xae\x8f one"), 0);
        ASSERT_EQ(CDravikXML_CreateXMLFile(profilePath.constData()), 0);
        ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(profilePath.constData(), "1", "Office", 0), 0);
        ASSERT_EQ(CDravikXML_CreateProFileXmlParentNode(profilePath.constData(), "2", "Spiel \xc3\xbc", 0),
                  0);
        keyNames = {{4, QStringLiteral("A")}, {40, QStringLiteral("Enter")}, {-10, QStringLiteral("Fn")}};
    }

    KeyFunctionDescriber::Description describe(const keyOperateInfo& r) {
        return KeyFunctionDescriber::describe(r, keyNames, macroPath.constData(), profilePath.constData());
    }

    QTemporaryDir dir;
    QByteArray macroPath;
    QByteArray profilePath;
    QMap<int, QString> keyNames;
};

TEST_F(KeyDescriptions, EveryTypeAndItsEdges) {
    struct Case {
        const char* type;
        const char* p2;
        const char* value;
        const char* title;
        const char* detail;
    };
    const Case cases[] = {
        // No item: the SDK's preset "-1".
        {"-1", "-1", "-1", "Default", "Unknow"},
        {"", "", "", "Remap Key", ""}, // an empty field reads as 0
        {"0", "-1", "40", "Remap Key", "Enter"},
        {"0", "-1", "-10", "Remap Key", "Fn"},
        {"0", "-1", "99", "Remap Key", ""},
        {"1", "1", "3", "Macro", "Greeting"},
        {"1", "1", "12", "Macro", "\xe5\xae\x8f one"},
        {"1", "1", "7", "Macro", "Unknow"},
        {"2", "-1", "5,4", "Key Combination", "L_CTRL+L_ALT+A"},
        {"2", "-1", "3,4", "Key Combination", "L_CTRL+L_SHIFT+A"},
        {"2", "-1", "144,40", "Key Combination", "R_CTRL+R_WIN+Enter"},
        {"2", "-1", "768,4", "Key Combination", "A"}, // bits above 7 name nothing
        {"2", "-1", "-1,4", "Key Combination", "A"},  // a negative mask names none
        {"2", "-1", "0,99", "Key Combination", ""},   // no modifier, unknown key
        {"2", "-1", "1,99", "Key Combination", "L_CTRL"},
        {"3", "-1", "0", "Multimedia", "Volume +"},
        {"3", "-1", "7", "Multimedia", "Unknow"},
        {"3", "-1", "15", "Multimedia", "Search"},
        {"3", "-1", "16", "Multimedia", "Unknow"},
        {"4", "-1", "7", "Mouse", "Sniper Key"},
        {"4", "-1", "8", "Mouse", "Unknow"},
        {"5", "-1", "", "Disable", "Disable"},
        {"6", "-1", "Hello, w\xc3\xb6rld", "Text", "Hello, w\xc3\xb6rld"},
        {"7", "-1", "2", "Switch Profile", "Spiel \xc3\xbc"},
        {"7", "-1", "9", "Switch Profile", "Unknow"},
        {"8", "-1", "/usr/bin/gimp", "Launch Application", "/usr/bin/gimp"},
        {"9", "-1", "11", "Shortcuts", "Save"},
        {"9", "-1", "12", "Shortcuts", "Unknow"},
        {"10", "-1", "0", "Unknow", "Unknow"},
        {"11", "-1", "0", "Default", "Unknow"},
        {"18", "-1", "0", "Default", "Unknow"},
        {"28", "-1", "0", "Default", "Unknow"},
        {"29", "-1", "0", "Default", "Unknow"},
        {"35", "-1", "0", "Default", "Unknow"},
        {"-2", "-1", "0", "Default", "Unknow"},
        {"19", "0", "5", "Key Config", "Lock keyboard"},
        {"19", "2", "2", "Key Config", "Unlock win"},
        {"19", "8", "1", "Key Config", "FN layer"},
        {"19", "8", "3", "Key Config", "Unknow"},
        {"19", "10", "0", "Key Config", "Power query"},
        {"19", "11", "0,2", "Key Config", "Bluetooth 3"},
        {"19", "11", "0,3", "Key Config", "Unknow"},
        {"19", "11", "1,7", "Key Config", "2.4G switching"},
        {"19", "11", "2,0", "Key Config", "USB switching"},
        {"19", "11", "0", "Key Config", "Unknow"}, // the second number missing
        {"19", "5", "0", "Key Config", "Unknow"},
        {"20", "-1", "3", "Keyboard Light", "Static"},
        {"21", "-1", "1", "Keyboard Light", "Brightness -"},
        {"22", "-1", "2", "Keyboard Light", "Unknow"},
        {"23", "-1", "2", "Keyboard Light", "Direction Loop"},
        {"24", "-1", "0", "Keyboard Light", "Into full color"},
        {"25", "-1", "1", "Keyboard Light", "Custom 2"},
        {"26", "0", "1", "Keyboard Light", "Close back light"},
        {"26", "0", "2", "Keyboard Light", "Unknow"},
        {"26", "1", "9", "Keyboard Light", "Stop back light"},
        {"26", "2", "0", "Keyboard Light", "Unknow"},
        {"27", "-1", "4", "Keyboard Light", "Light recording"},
        {"30", "-1", "2", "Atmosphere Light", "All light"},
        {"30", "-1", "3", "Atmosphere Light", "Unknow"},
        {"31", "-1", "0", "Atmosphere Light", "Brightness +"},
        {"32", "-1", "1", "Atmosphere Light", "Speed -"},
        {"33", "-1", "2", "Atmosphere Light", "Bottom color changed"},
        {"34", "0", "5", "Atmosphere Light", "Close side light"},
        {"34", "1", "0", "Atmosphere Light", "Stop side light"},
        {"34", "2", "0", "Atmosphere Light", "Unknow"},
        // Numbers are read from their leading digits.
        {"3abc", "-1", "2x", "Multimedia", "Mute"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " p2 " << c.p2 << " value " << c.value);
        const auto d = describe(record(c.type, c.p2, c.value));
        EXPECT_EQ(d.title.toStdString(), c.title);
        EXPECT_EQ(d.detail.toStdString(), c.detail);
    }
}

TEST_F(KeyDescriptions, MissingOrUnreadableStoresGiveUnknow) {
    const auto noFiles = KeyFunctionDescriber::describe(
        record("1", "1", "3"), keyNames, (dir.path() + "/none.xml").toLocal8Bit().constData(), nullptr);
    EXPECT_EQ(noFiles.detail, QStringLiteral("Unknow"));
    EXPECT_EQ(KeyFunctionDescriber::describe(record("7", "-1", "1"), keyNames, nullptr, nullptr).detail,
              QStringLiteral("Unknow"));
    // A value field filled to its very end without a NUL is read within the field only.
    keyOperateInfo full = record("6", "-1", "");
    std::memset(full.value, 'x', sizeof full.value);
    EXPECT_EQ(describe(full).detail.size(), static_cast<int>(sizeof full.value));
}
// The data object describes with its own key labels and store paths and keeps the detail of the
// last call for the caller that asks right after.
TEST_F(KeyDescriptions, DataObjectReturnsTheTitleAndKeepsTheLastDetail) {
    static QTemporaryDir home;
    qputenv("HOME", home.filePath("home").toUtf8());
    qputenv("XDG_DATA_HOME", home.filePath("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", home.filePath("config").toUtf8());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "corvyn";
    static char* argv[] = {name, nullptr};
    static QGuiApplication* app = new QGuiApplication(argc, argv); // lives to the process end
    Q_UNUSED(app)

    DDataManager* data = DDataManager::getInstance();
    data->setKeyNameMap(keyNames);
    ASSERT_TRUE(data->setMacroXmlPath(macroPath.constData()));
    ASSERT_TRUE(data->setProfileXmlPath(profilePath.constData()));
    struct Case {
        const char* type;
        const char* value;
        const char* title;
        const char* detail;
    };
    const Case cases[] = {
        {"1", "12", "Macro", "\xe5\xae\x8f one"},
        {"7", "1", "Switch Profile", "Office"},
        {"2", "3,40", "Key Combination", "L_CTRL+L_SHIFT+Enter"},
        {"-1", "-1", "Default", "Unknow"}, // the previous detail does not linger
        {"0", "-10", "Remap Key", "Fn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        EXPECT_EQ(data->getKeyFunctionDescription(record(c.type, "-1", c.value)).toStdString(), c.title);
        EXPECT_EQ(data->getKeyFunctionDetail().toStdString(), c.detail);
    }
}
} // namespace
