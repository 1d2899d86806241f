#include "ProgramWalk.h"

#include "DCatchKeyAndMouseItem.h"
#include "DCustomKeysPage.h"
#include "DDataManager.h"
#include "DDeviceListItem.h"
#include "DDevicePage.h"
#include "DKeyPickPage.h"
#include "DLightsConfigPage.h"
#include "DMacroListItem.h"
#include "DMacroPage.h"
#include "DMacroPageForm.h"
#include "DMacroQtDialogs.h"
#include "DMainWidget.h"
#include "DMainWidgetForm.h"
#include "DPerformancePage.h"
#include "DProfileQtDialogs.h"
#include "DUpdateFirmwareDia.h"
#include "MainWindowTestEnv.h"
#include "XInjector.h"
#include "keyboardButCustom.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace {

// Layouts and style sheets are applied through posted events; a view is looked at once they are.
void settle(int ms = 40) {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QTest::qWait(ms);
    QCoreApplication::sendPostedEvents();
}

QSet<QWidget*> shownWindows() {
    QSet<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            out.insert(w);
    return out;
}

// Toasts paint their own text and name it in the property the text check reads.
void hideToasts() {
    for (QWidget* window : QApplication::topLevelWidgets())
        for (QWidget* w : window->findChildren<QWidget*>())
            if (w->isVisible() && w->property("paintedText").isValid())
                w->hide();
}

// The buttons of a row in the order they stand in.
template <typename Button> QList<Button*> buttonsIn(QWidget* row) {
    QList<Button*> out;
    if (!row)
        return out;
    for (Button* b : row->findChildren<Button*>())
        if (b->isVisibleTo(row))
            out.append(b);
    std::sort(out.begin(), out.end(), [row](const QWidget* a, const QWidget* b) {
        const QPoint pa = a->mapTo(row, QPoint(0, 0)), pb = b->mapTo(row, QPoint(0, 0));
        return pa.y() != pb.y() ? pa.y() < pb.y() : pa.x() < pb.x();
    });
    return out;
}

// What the profile and macro operations ask, each the program's own dialog: Qt's file dialog is
// shown and looked at (and closed unanswered by the walk), then a folder of the walk's answers in
// its place; the same folder twice makes the second export ask whether to replace the file.
class WalkProfileDialogs : public DProfileDialogs {
public:
    WalkProfileDialogs(QWidget* page, QString folder) : m_real(page), m_folder(std::move(folder)) {}
    QString exportDirectory(const QString& start) override {
        m_real.exportDirectory(start);
        return m_folder;
    }
    QString importFile(const QString& start) override {
        m_real.importFile(start);
        return m_folder + QStringLiteral("/not-a-profile.xml");
    }
    bool confirmReset() override { return m_real.confirmReset(); }
    bool confirmReplace(const QString& filePath) override { return m_real.confirmReplace(filePath); }

private:
    DProfileQtDialogs m_real;
    QString m_folder;
};

class WalkMacroDialogs : public DMacroDialogs {
public:
    WalkMacroDialogs(QWidget* editor, QString folder) : m_real(editor), m_folder(std::move(folder)) {}
    QString exportDirectory(const QString& start) override {
        m_real.exportDirectory(start);
        return m_folder;
    }
    QString importFile(const QString& start) override {
        m_real.importFile(start);
        return m_folder + QStringLiteral("/not-a-macro.xml");
    }
    bool confirmReplace(const QString& filePath) override { return m_real.confirmReplace(filePath); }
    bool confirmLoss(const QString& question, const QString& action) override {
        return m_real.confirmLoss(question, action);
    }

private:
    DMacroQtDialogs m_real;
    QString m_folder;
};

// Files the walk's dialogs hand to the operations that import: not a store of either kind.
void writeNotAStore(const QString& folder) {
    for (const char* name : {"/not-a-profile.xml", "/not-a-macro.xml"}) {
        QFile file(folder + QLatin1String(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("not a store file");
    }
}

} // namespace

ProgramWalk::ProgramWalk(DMainWidget& window, QString shownKeyboard, Visit visit)
    : m_window(window), m_keyboard(std::move(shownKeyboard)), m_visit(std::move(visit)),
      m_exchange(MainWindowTestEnv::root() + QStringLiteral("/exchange-XXXXXX")) {
    writeNotAStore(m_exchange.path());
}

bool ProgramWalk::fail(const QString& why) {
    if (m_failure.isEmpty())
        m_failure = why;
    return false;
}

void ProgramWalk::visit(const QString& view, const QWidget& top, const QWidget& shot) {
    settle();
    m_visit(view, top, shot);
    ++m_views;
    for (const QStackedWidget* stack : top.findChildren<QStackedWidget*>())
        if (stack->isVisibleTo(&top) && stack->currentWidget())
            m_seenPages.insert(stack->currentWidget());
    // A toast is looked at in the view its action led to, and in no later one.
    hideToasts();
}

void ProgramWalk::sweep(const QString& view, QWidget& scope) {
    QWidget& top = *scope.window();
    for (QStackedWidget* stack : scope.findChildren<QStackedWidget*>()) {
        for (int i = 0; i < stack->count(); ++i) {
            QWidget* page = stack->widget(i);
            if (m_seenPages.contains(page))
                continue;
            // On show through every stacked widget that holds it; a page that stays hidden waits for
            // a view that shows what holds it.
            QVector<QPair<QStackedWidget*, QWidget*>> turned;
            for (QWidget* w = page; w && w != &top; w = w->parentWidget()) {
                auto* holder = qobject_cast<QStackedWidget*>(w->parentWidget());
                if (holder && holder->currentWidget() != w) {
                    turned.append({holder, holder->currentWidget()});
                    holder->setCurrentWidget(w);
                }
            }
            if (page->isVisibleTo(&top))
                visit(view + QLatin1Char('/') + page->objectName(), top, scope);
            for (auto it = turned.crbegin(); it != turned.crend(); ++it)
                it->first->setCurrentWidget(it->second);
        }
    }
}

QWidget* ProgramWalk::opened(const std::function<void()>& action) {
    const QSet<QWidget*> before = shownWindows();
    action();
    QWidget* found = nullptr;
    MainWindowTestEnv::waitUntil([&] {
        for (QWidget* w : shownWindows())
            if (!before.contains(w))
                found = w;
        return found != nullptr;
    });
    if (found && !QTest::qWaitForWindowExposed(found, 20000))
        fail(found->objectName() + QStringLiteral(" never came on the screen"));
    return found;
}

void ProgramWalk::answerQuestions() {
    QWidget* dialog = QApplication::activeModalWidget();
    if (m_answering || !dialog || !dialog->isVisible())
        return;
    m_answering = true;
    if (!QTest::qWaitForWindowExposed(dialog, 20000))
        fail(QStringLiteral("a dialog never came on the screen"));
    if (m_questionReady && !MainWindowTestEnv::waitUntil([&] { return m_questionReady(*dialog); }))
        fail(m_question + QStringLiteral(": never filled"));
    // Qt's file dialog comes before the program's question of the same action, and is no answer
    // to it.
    const bool fileDialog = qobject_cast<QFileDialog*>(dialog) != nullptr;
    QString view = m_question.isEmpty() ? QStringLiteral("question") : m_question;
    if (fileDialog)
        view = QStringLiteral("file dialog ") + dialog->windowTitle();
    visit(view, *dialog);
    sweep(view, *dialog);
    if (fileDialog)
        ++m_fileDialogs;
    else
        ++m_questions;
    if (auto* d = qobject_cast<QDialog*>(dialog))
        d->reject();
    else
        dialog->close();
    m_answering = false;
}

bool ProgramWalk::modal(const QString& view, const std::function<void()>& action,
                        std::function<bool(const QWidget&)> ready) {
    const int before = m_questions;
    m_question = view;
    m_questionReady = std::move(ready);
    action();
    m_question.clear();
    m_questionReady = nullptr;
    return m_questions > before || fail(view + QStringLiteral(": no dialog came"));
}

void ProgramWalk::contextMenuOf(const QString& view, QLineEdit* field) {
    // The field's menu is the pop-up in front; it deletes itself once closed. Qt closes an open
    // pop-up when the activation moves (a pop-up of the page closed just before hands it back to
    // the window late), so the menu is asked for once the field's window holds the activation, as
    // under a user's hand, and asked for again if it closed at once all the same. It is only
    // touched through a guard: one closed meanwhile is gone at the next turn of the event loop.
    QPointer<QMenu> menu;
    const auto shown = [&] {
        return menu && menu->isVisible() && menu->windowHandle() && menu->windowHandle()->isExposed();
    };
    for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
        QApplication::setActiveWindow(field->window());
        MainWindowTestEnv::waitUntil(
            [&] {
                return QApplication::activeWindow() == field->window() && !QApplication::activePopupWidget();
            },
            5000);
        const QPoint at = field->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
        QCoreApplication::sendEvent(field, &event);
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (menu)
            menu->setAttribute(Qt::WA_DeleteOnClose, false);
        MainWindowTestEnv::waitUntil(shown, 20000);
        if (menu && !shown()) {
            delete menu;
            settle();
        }
    }
    if (!shown()) {
        fail(view + QStringLiteral(": the field's menu never opened"));
        return;
    }
    visit(view, *menu);
    ++m_fieldMenus;
    if (menu) {
        menu->close();
        delete menu;
    }
    settle();
}

void ProgramWalk::tipOf(const QString& view, QAbstractButton* button) {
    QWidget* tip = opened([button] {
        QEvent enter(QEvent::Enter);
        QCoreApplication::sendEvent(button, &enter);
    });
    if (tip)
        visit(QStringLiteral("tip ") + view, *tip);
    else
        fail(QStringLiteral("tip ") + view + QStringLiteral(": none came"));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(button, &leave);
    if (tip)
        tip->hide();
}

bool ProgramWalk::showKeyboard() {
    m_page = m_window.devicePage();
    if (!m_page)
        return fail(QStringLiteral("no device page"));
    if (!MainWindowTestEnv::waitUntil(
            [&] { return m_page->listItems().size() >= 2 && !m_page->deviceList().hotPlugBusy(); }, 30000))
        return fail(QStringLiteral("the keyboards never showed in the list"));
    for (DDeviceListItem* item : m_page->listItems())
        if (QString::fromLatin1(item->getHidInfo().hidPath) == m_keyboard)
            QTest::mouseClick(item, Qt::LeftButton);
    if (!MainWindowTestEnv::waitUntil([&] {
            return m_page->getCurrentLink() && m_page->getCurrentItem() &&
                   QString::fromLatin1(m_page->getCurrentItem()->getHidInfo().hidPath) == m_keyboard &&
                   !m_page->deviceList().hotPlugBusy();
        }))
        return fail(QStringLiteral("the keyboard never came on show"));
    // The pages learn the keyboard's light modes from its answers.
    QTest::qWait(500);
    return true;
}

bool ProgramWalk::run() {
    m_seenPages.clear();
    // A dialog that waits for an answer is looked at and closed unanswered, asked for or not: one
    // left open would hold the walk for ever.
    QTimer questions;
    questions.setInterval(50);
    QObject::connect(&questions, &QTimer::timeout, [this] { answerQuestions(); });
    questions.start();
    if (!showKeyboard())
        return false;
    visit(QStringLiteral("device"), m_window);
    // The macro editor first: the macros it makes are then listed on the keys tab.
    macroEditor();
    keysTab();
    lightingTab();
    performanceTab();
    profileMenu();
    settingsDialog();
    sweep(QStringLiteral("pages"), m_window);
    return m_failure.isEmpty();
}

bool ProgramWalk::macroEditor() {
    auto* tab = m_page->findChild<QToolButton*>(QStringLiteral("toolButton_MacroDialog"));
    if (!tab)
        return fail(QStringLiteral("no macro tab"));
    auto* editor = qobject_cast<DMacroPage*>(opened([tab] { tab->click(); }));
    if (!editor)
        return fail(QStringLiteral("the macro editor never opened"));
    WalkMacroDialogs dialogs(editor, m_exchange.path());
    editor->setDialogs(&dialogs);
    DMacroPageForm* ui = editor->form();
    visit(QStringLiteral("macros"), *editor);

    // Two macros, the first with a name longer than its row.
    ui->pushButton_Add->click();
    visit(QStringLiteral("macros added"), *editor);
    ui->pushButton_Add->click();
    settle();
    if (editor->macroItems().size() < 2)
        return fail(QStringLiteral("no macros were added"));
    DMacroListItem* row = editor->macroItems().first();
    QTest::mouseDClick(row, Qt::LeftButton);
    auto* name = row->findChild<QLineEdit*>(QStringLiteral("lineEdit_MacroName"));
    if (!name || !name->isVisible())
        return fail(QStringLiteral("the macro row's name editor never showed"));
    visit(QStringLiteral("macro rename"), *editor);
    contextMenuOf(QStringLiteral("menu of the macro name"), name);
    name->setText(QStringLiteral("Raid opener with every cooldown and the potion after it"));
    row->findChild<QPushButton*>(QStringLiteral("pushButton_Save"))->click();
    visit(QStringLiteral("macro renamed"), *editor);
    QTest::mouseClick(row, Qt::LeftButton);
    settle();

    // Recording on and off, with its toasts, a key and a click typed far from the editor meanwhile.
    XInjector typist;
    if (!typist.open(qgetenv("DISPLAY").constData()))
        return fail(QStringLiteral("no X display to type on"));
    typist.moveTo(1900, 1070);
    QTest::mouseClick(ui->frame_Record, Qt::LeftButton);
    visit(QStringLiteral("recording"), *editor);
    typist.tap(38); // A
    typist.button(1, true);
    typist.button(1, false);
    const bool recorded = MainWindowTestEnv::waitUntil([&] { return editor->eventRows().size() >= 4; });
    QTest::mouseClick(ui->frame_Record, Qt::LeftButton);
    visit(QStringLiteral("recorded"), *editor);
    if (!recorded)
        return fail(QStringLiteral("the typed key and click were never recorded"));

    // Each event shows its own properties; with one chosen, the insert panel's kinds of event.
    for (DCatchKeyAndMouseItem* event : editor->eventRows()) {
        QTest::mouseClick(event, Qt::LeftButton);
        visit(QStringLiteral("event properties"), *editor);
    }
    ui->radioButton_Mouse->click();
    visit(QStringLiteral("insert mouse"), *editor);
    ui->pushButton_InsertMacro->click();
    visit(QStringLiteral("mouse inserted"), *editor);
    ui->radioButton_Key->click();
    visit(QStringLiteral("insert key"), *editor);

    // The row's menu, and what each entry leads to; Export twice, for the question whether to
    // replace the file. The macro has events, so deleting it asks first.
    const auto menuEntry = [&](const QString& entry) {
        DMacroListItem* first = editor->macroItems().value(0);
        QWidget* menu = first ? opened([first] {
            first->findChild<QPushButton*>(QStringLiteral("pushButton_MacroOperate"))->click();
        })
                              : nullptr;
        if (!menu)
            return fail(QStringLiteral("the macro row's menu never opened"));
        visit(QStringLiteral("macro menu"), *menu);
        auto* label = menu->findChild<QLabel*>(entry);
        if (!label)
            return fail(QStringLiteral("the macro menu has no ") + entry);
        QTest::mouseClick(label, Qt::LeftButton);
        return true;
    };
    menuEntry(QStringLiteral("label_Export"));
    visit(QStringLiteral("macro exported"), *editor);
    modal(QStringLiteral("macro export again"), [&] { menuEntry(QStringLiteral("label_Export")); });
    menuEntry(QStringLiteral("label_ModifyNanme"));
    visit(QStringLiteral("macro menu rename"), *editor);
    if (DMacroListItem* first = editor->macroItems().value(0))
        first->findChild<QPushButton*>(QStringLiteral("pushButton_Cancel"))->click();
    modal(QStringLiteral("macro delete"), [&] { menuEntry(QStringLiteral("label_Delete")); });
    modal(QStringLiteral("macro clear"), [&] { ui->pushButton_ClearMacroLst->click(); });
    ui->pushButton_Import->click();
    visit(QStringLiteral("macro import"), *editor);
    sweep(QStringLiteral("macros"), *editor);
    editor->setDialogs(nullptr);
    ui->pushButton_Close->click();
    MainWindowTestEnv::waitUntil([&] { return !m_window.findChild<DMacroPage*>(); });
    return true;
}

bool ProgramWalk::keysTab() {
    m_page->findChild<QToolButton*>(QStringLiteral("toolButton_CustomKey"))->click();
    settle();
    DCustomKeysPage* keys = m_page->keysPage();
    // A key chosen on the keyboard, as every function needs one.
    keyboardButCustom* key = DDataManager::getInstance()->getKeyButtonMap().value(4);
    if (!key)
        return fail(QStringLiteral("the keyboard has no key A"));
    QTest::mouseClick(key, Qt::LeftButton);
    settle();
    auto* stack = keys->findChild<QStackedWidget*>(QStringLiteral("stackedWidget_Customize"));
    for (QToolButton* function :
         buttonsIn<QToolButton>(keys->findChild<QFrame*>(QStringLiteral("frame_2")))) {
        function->click();
        const QString name = stack->currentWidget()->objectName();
        visit(QStringLiteral("keys ") + name, m_window, *keys);
        tipOf(function->objectName(), function);
        // A page that picks a key does so on a keyboard of its own.
        if (auto* pick = stack->currentWidget()->findChild<DKeyPickPage*>()) {
            auto* field = pick->findChild<QLineEdit*>();
            // Its field takes the focus only in the active window.
            QApplication::setActiveWindow(&m_window);
            QWidget* popup = field ? opened([field] { QTest::mouseClick(field, Qt::LeftButton); }) : nullptr;
            if (!popup) {
                fail(name + QStringLiteral(": the pop-up keyboard never opened"));
                continue;
            }
            visit(QStringLiteral("keyboard of ") + name, *popup);
            pick->onArrowWidgetHide();
        }
    }
    return true;
}

bool ProgramWalk::lightingTab() {
    m_page->findChild<QToolButton*>(QStringLiteral("toolButton_LightConfig"))->click();
    settle();
    DLightsConfigPage* lights = m_page->lightsPage();
    auto* strip = lights->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    auto* target = lights->findChild<QToolButton*>(QStringLiteral("toolButton_LightSelectTypeChanged"));
    for (int side = 0; side < 2; ++side) {
        for (QToolButton* mode : buttonsIn<QToolButton>(strip->currentWidget())) {
            mode->click();
            visit(QStringLiteral("light ") + mode->objectName(), m_window, *lights);
            // A mode's own lists (the custom lights) with their pages.
            sweep(QStringLiteral("light ") + mode->objectName(), *lights);
            tipOf(mode->objectName(), mode);
        }
        tipOf(target->objectName(), target);
        target->click();
        settle();
    }
    return true;
}

bool ProgramWalk::performanceTab() {
    m_page->findChild<QToolButton*>(QStringLiteral("toolButton_Performance"))->click();
    visit(QStringLiteral("performance"), m_window);
    WalkProfileDialogs dialogs(m_page, m_exchange.path());
    m_page->setProfileDialogs(&dialogs);
    auto* restore = m_page->perfPage()->findChild<QPushButton*>(QStringLiteral("pushButton_Restore"));
    modal(QStringLiteral("reset question"), [restore] { restore->click(); });
    m_page->setProfileDialogs(nullptr);
    return true;
}

bool ProgramWalk::profileMenu() {
    WalkProfileDialogs dialogs(m_page, m_exchange.path());
    m_page->setProfileDialogs(&dialogs);
    auto* operate = m_page->findChild<QPushButton*>(QStringLiteral("pushButton_ProfileOperate"));
    const auto openMenu = [&]() -> QWidget* {
        operate->click();
        MainWindowTestEnv::waitUntil(
            [&] { return m_page->currentPopup() && m_page->currentPopup()->isVisible(); });
        QWidget* menu = m_page->currentPopup();
        if (menu && !QTest::qWaitForWindowExposed(menu, 20000))
            fail(QStringLiteral("the profile menu never came on the screen"));
        return menu;
    };
    QWidget* menu = openMenu();
    if (!menu)
        return fail(QStringLiteral("the profile menu never opened"));
    visit(QStringLiteral("profile menu"), *menu);
    QStringList entries;
    for (QLabel* label : buttonsIn<QLabel>(menu))
        entries << label->objectName();
    menu->hide();
    // Each entry in turn; Export twice, the second meeting the file of the first.
    const int exportAt = entries.indexOf(QStringLiteral("label_Export"));
    if (exportAt >= 0)
        entries.insert(exportAt, entries.at(exportAt));
    for (const QString& entry : entries) {
        m_question = QStringLiteral("profile ") + entry + QStringLiteral(" question");
        QWidget* shown = openMenu();
        if (auto* label = shown ? shown->findChild<QLabel*>(entry) : nullptr)
            QTest::mouseClick(label, Qt::LeftButton);
        m_question.clear();
        visit(QStringLiteral("profile ") + entry, m_window);
        if (!m_page->isRenamePageShown())
            continue;
        // A name longer than the profile box, given with Enter.
        auto* name = m_page->findChild<QLineEdit*>(QStringLiteral("lineEdit_profileName"));
        contextMenuOf(QStringLiteral("menu of the profile name"), name);
        name->setText(QStringLiteral("Evening raid with every light on and the long macros"));
        QTest::keyClick(name, Qt::Key_Return);
        settle();
        if (m_page->isRenamePageShown()) {
            fail(QStringLiteral("Enter did not save the profile's name"));
            m_page->findChild<QPushButton*>(QStringLiteral("pushButton_Cancel"))->click();
        }
        visit(QStringLiteral("profile renamed"), m_window);
    }
    m_page->setProfileDialogs(nullptr);
    return true;
}

bool ProgramWalk::settingsDialog() {
    auto* dialog = qobject_cast<QDialog*>(opened([this] { m_window.form()->pushButton_Setting->click(); }));
    if (!dialog)
        return fail(QStringLiteral("the settings dialog never opened"));
    visit(QStringLiteral("settings"), *dialog);
    for (QPushButton* section :
         buttonsIn<QPushButton>(dialog->findChild<QFrame*>(QStringLiteral("frame_4")))) {
        section->click();
        visit(QStringLiteral("settings ") + section->objectName(), *dialog);
    }
    buttonsIn<QPushButton>(dialog->findChild<QFrame*>(QStringLiteral("frame_4"))).first()->click();
    settle();
    // The firmware information behind a double click on the logo, once its rows are in.
    modal(
        QStringLiteral("firmware information"),
        [dialog] {
            QTest::mouseDClick(dialog->findChild<QWidget*>(QStringLiteral("frame_LogoSet")), Qt::LeftButton);
        },
        [](const QWidget& info) {
            for (const QLabel* label : info.findChildren<QLabel*>())
                if (label->isVisibleTo(&info) && !label->text().isEmpty())
                    return true;
            return false;
        });
    // The upgrade check finds the keyboard with an older firmware and opens the upgrade dialog.
    auto* check = dialog->findChild<QPushButton*>(QStringLiteral("pushButton_UpgradeCheck"));
    QWidget* upgrade = opened([check] { check->click(); });
    if (auto* d = qobject_cast<DUpdateFirmwareDia*>(upgrade)) {
        visit(QStringLiteral("upgrade"), *d);
        sweep(QStringLiteral("upgrade"), *d);
        d->closeButton()->click();
        settle();
    } else {
        fail(QStringLiteral("the upgrade dialog never opened"));
    }
    sweep(QStringLiteral("settings"), *dialog);
    dialog->close();
    settle();
    return true;
}
