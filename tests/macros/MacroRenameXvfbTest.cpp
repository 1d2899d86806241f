// A macro renamed on a private X server, keys and clicks typed through XTest, first without and
// then under a window manager: the rename takes the keyboard for the editor, and the main window
// behind it, which had the keyboard before the editor opened, hears none of the typing.
#include "ArrowWidget.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "MacroTestFiles.h"
#include "WaitUntil.h"
#include "XInjector.h"
#include "macroMenuToolWidget.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

// Last: its macros clash with names in the headers above.
#include <X11/Xlib.h>

using namespace macrotest;

namespace {

// X key codes of the server's default map.
constexpr unsigned kKeyJ = 44, kKeyU = 30, kKeyM = 58, kKeyP = 33, kKeyX = 53;
constexpr unsigned kReturn = 36, kEscape = 9;

void clickAt(XInjector& x, const QWidget* widget, bool twice = false) {
    const QPoint at = widget->mapToGlobal(widget->rect().center());
    x.moveTo(at.x(), at.y());
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        x.button(1, true);
        x.button(1, false);
    }
}

// Hands the X keyboard to a window, as a window manager does, and waits until the server did.
void giveKeyboardTo(const QWidget* window) {
    Display* display = XOpenDisplay(qgetenv("DISPLAY").constData());
    ASSERT_NE(display, nullptr);
    XSetInputFocus(display, window->winId(), RevertToParent, CurrentTime);
    XSync(display, False);
    XCloseDisplay(display);
}

std::string focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : std::string("none");
}

// A rename from the row's menu ended with Enter, then one ended with Escape: from the menu under a
// window manager, by a double-click without. Each time the keyboard leaves the editor and comes
// back once the rename began, as a window manager may hand it about as the menu goes: the old name
// is selected again, so the typed name replaces it.
void renameByKeyboard(bool underWindowManager) {
    MacroFolder folder;
    const QByteArray file = folder.makeMacroFile(QStringLiteral("appMacro.xml"), {1, 2});
    QWidget mainWindow;
    auto* mainField = new QLineEdit(&mainWindow);
    auto* mainButton = new QPushButton(QStringLiteral("Select application"), &mainWindow);
    auto* mainLayout = new QVBoxLayout(&mainWindow);
    mainLayout->addWidget(mainField);
    mainLayout->addWidget(mainButton);
    int mainButtonPresses = 0;
    QObject::connect(mainButton, &QPushButton::clicked, [&] { ++mainButtonPresses; });
    mainWindow.setGeometry(0, 0, 1280, 715);
    mainWindow.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow, 20000));
    mainWindow.activateWindow();
    mainButton->setFocus();
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &mainWindow; }));

    QPointer<DMacroPage> page = new DMacroPage(&mainWindow);
    page->setMacroFilePath(file.constData());
    page->move(100, 40);
    page->show();
    page->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(page, 20000));
    ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == page; }));
    ASSERT_TRUE(waitUntil([&] { return page->macroItems().size() == 2; }));
    DMacroListItem* row = page->macroItems().at(1);

    XInjector x;
    ASSERT_TRUE(x.open(qgetenv("DISPLAY").constData()));
    // A window manager places the editor as it maps it, and Qt hears of the place a moment later:
    // clicks aimed with Qt's idea of it land right once the two agree.
    ASSERT_TRUE(waitUntil([&] {
        const QPoint corner = page->mapToGlobal(QPoint(0, 0));
        return x.windowAt(page->winId(), corner.x(), corner.y());
    }));
    const auto startRename = [&](bool byMenu) {
        if (byMenu) {
            clickAt(x, row->pushButton_MacroOperate);
            ASSERT_TRUE(waitUntil([&] { return row->popup() != nullptr && row->popup()->isVisible(); }));
            auto* menu = row->popup()->findChild<macroMenuToolWidget*>();
            ASSERT_NE(menu, nullptr);
            ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == row->popup(); }));
            clickAt(x, menu->label_ModifyNanme);
        } else {
            clickAt(x, row->label_MacroName, true);
        }
        ASSERT_TRUE(
            waitUntil([&] { return row->lineEdit_MacroName && row->lineEdit_MacroName->isVisible(); }));
        // The field has the keyboard with the old name selected, so typing replaces it.
        ASSERT_TRUE(waitUntil([&] { return QApplication::focusWidget() == row->lineEdit_MacroName; }))
            << focusName();
        // Where the window manager puts the keyboard once the pop-up went: the editor, and it
        // stays there.
        ASSERT_TRUE(waitUntil([&] { return QApplication::activeWindow() == page.data(); }))
            << "the keyboard stayed away from the editor";
        QTest::qWait(300);
        ASSERT_EQ(QApplication::activeWindow(), page.data());
        EXPECT_EQ(row->lineEdit_MacroName->selectedText(), row->label_MacroName->text());
        // Qt drops a field's selection when its window got the keyboard and lost it again before
        // the field looked (a window manager's hand-about as the menu goes, or not, as its timing
        // falls): played here every time. The selection is dropped, the keyboard goes to the main
        // window and comes back to the editor.
        QLineEdit* field = row->lineEdit_MacroName;
        int leaves = 0;
        const QMetaObject::Connection leaving =
            QObject::connect(qApp, &QApplication::focusChanged, [&](QWidget* old, QWidget*) {
                if (old == field)
                    ++leaves;
            });
        field->deselect();
        giveKeyboardTo(&mainWindow);
        ASSERT_TRUE(waitUntil([&] { return leaves > 0; })) << "the keyboard never left the field";
        if (QApplication::activeWindow() != page.data())
            giveKeyboardTo(page);
        ASSERT_TRUE(waitUntil([&] {
            return QApplication::activeWindow() == page.data() && QApplication::focusWidget() == field;
        })) << focusName();
        QObject::disconnect(leaving);
        EXPECT_EQ(field->selectedText(), row->label_MacroName->text())
            << "the old name is not selected again";
    };
    startRename(true);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    for (unsigned key : {kKeyJ, kKeyU, kKeyM, kKeyP})
        x.tap(key);
    ASSERT_TRUE(waitUntil([&] { return row->lineEdit_MacroName->text().endsWith(QStringLiteral("jump")); }))
        << row->lineEdit_MacroName->text().toStdString()
        << " / main window: " << mainField->text().toStdString();
    const QString typed = row->lineEdit_MacroName->text();
    EXPECT_EQ(typed, QStringLiteral("jump"));
    x.tap(kReturn);
    ASSERT_TRUE(waitUntil([&] { return row->label_MacroName->text() == typed; }));
    EXPECT_EQ(macroList(file), (QStringList{"1:Macro1", "2:" + typed}));
    EXPECT_FALSE(row->lineEdit_MacroName->isVisible());

    // Escape ends a rename with the stored name and keeps the editor open.
    startRename(underWindowManager);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    x.tap(kKeyX);
    ASSERT_TRUE(waitUntil([&] { return row->lineEdit_MacroName->text().endsWith(QLatin1Char('x')); }));
    x.tap(kEscape);
    ASSERT_TRUE(waitUntil([&] { return !row->lineEdit_MacroName->isVisible(); }));
    QTest::qWait(200); // a key that went astray would have arrived by now
    ASSERT_FALSE(page.isNull()) << "Escape closed the editor";
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(row->label_MacroName->text(), typed);
    EXPECT_EQ(macroList(file), (QStringList{"1:Macro1", "2:" + typed}));
    EXPECT_TRUE(mainField->text().isEmpty()) << mainField->text().toStdString();
    EXPECT_EQ(mainButtonPresses, 0);
    delete page.data();
}

// A window manager of the kind the program meets on a desktop, on the test's X server.
class WindowManager {
public:
    ~WindowManager() {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.terminate();
            if (!m_process.waitForFinished(5000))
                m_process.kill();
            m_process.waitForFinished(5000);
        }
    }
    bool start() {
        m_process.setProgram(QStringLiteral("openbox"));
        m_process.setArguments({QStringLiteral("--sm-disable")});
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start();
        if (!m_process.waitForStarted(5000))
            return false;
        // Managing once it has announced itself on the root window.
        Display* display = XOpenDisplay(qgetenv("DISPLAY").constData());
        if (display == nullptr)
            return false;
        const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
        const bool up = waitUntil([&] {
            Atom type = None;
            int format = 0;
            unsigned long items = 0, after = 0;
            unsigned char* data = nullptr;
            const bool found =
                XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, AnyPropertyType,
                                   &type, &format, &items, &after, &data) == Success &&
                items > 0;
            if (data)
                XFree(data);
            return found;
        });
        // Announced is not yet managing: a window mapped while it still starts up (for long on a
        // busy machine) may be left unmapped for good. It manages once it has framed a window of
        // ours, asked again now and then until it does.
        const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
        QElapsedTimer sinceAsked;
        const bool managing = up && stepUntil(
                                        [&] {
                                            if (!sinceAsked.isValid() || sinceAsked.elapsed() > 500) {
                                                XMapWindow(display, probe);
                                                XFlush(display);
                                                sinceAsked.start();
                                            }
                                        },
                                        [&] {
                                            Window root = 0, parent = 0, *children = nullptr;
                                            unsigned count = 0;
                                            const bool known = XQueryTree(display, probe, &root, &parent,
                                                                          &children, &count) != 0;
                                            if (children)
                                                XFree(children);
                                            return known && parent != root;
                                        });
        XDestroyWindow(display, probe);
        XCloseDisplay(display);
        QTest::qWait(300); // Qt hears of the window manager's abilities
        return managing;
    }

private:
    QProcess m_process;
};

} // namespace

TEST(MacroRenameOnX, TheTypedNameReachesTheNameFieldOnly) {
    renameByKeyboard(false);
}

TEST(MacroRenameOnX, UnderAWindowManagerTheTypedNameReachesTheNameFieldOnly) {
    WindowManager wm;
    ASSERT_TRUE(wm.start()) << "openbox (scripts/packages.txt) did not start";
    renameByKeyboard(true);
}
