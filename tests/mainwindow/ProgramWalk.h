// A walk through everything a user opens in the main window, as a user opens it: the device list,
// each tab of the device page, on the keys tab each function of the function row (with its tip and
// its pop-up keyboard), on the lighting tab each mode of both lights (with its tip), the
// performance tab and its question, the profile menu and what its entries open, the macro editor
// (its list, rows, menus, insert and property panels, toasts and questions), the settings dialog
// with the firmware information and the upgrade dialog; Qt's own file dialogs the exports and
// imports open, and the menu of a text field. Buttons, modes and pages are found in the
// widgets, not listed here, and at the end every page of every stacked widget not yet seen is
// shown in turn, so a page added later is reached too. Each view is handed to the visitor once.
#pragma once

#include <QSet>
#include <QString>
#include <QTemporaryDir>

#include <functional>

class DMainWidget;
class DDevicePage;
class QAbstractButton;
class QLineEdit;
class QWidget;

class ProgramWalk {
public:
    // view: a name for the view; top: the window (or part of it) whose texts are looked at; shot:
    // the part worth a picture.
    using Visit = std::function<void(const QString& view, const QWidget& top, const QWidget& shot)>;

    ProgramWalk(DMainWidget& window, QString shownKeyboard, Visit visit);
    // The whole walk; false (with why) when a step could not be taken.
    bool run();
    QString failure() const { return m_failure; }
    int views() const { return m_views; }
    // Qt's own windows the walk looked at: its file dialogs, the menus of text fields.
    int fileDialogs() const { return m_fileDialogs; }
    int fieldMenus() const { return m_fieldMenus; }

private:
    void visit(const QString& view, const QWidget& top, const QWidget& shot);
    void visit(const QString& view, const QWidget& top) { visit(view, top, top); }
    // Every page of the stacked widgets inside scope that no view showed yet, one after another,
    // each brought on show through the stacked widgets that hold it.
    void sweep(const QString& view, QWidget& scope);
    // Runs action, which opens a dialog that waits for its answer (answerQuestions looks at it
    // under the name view, once ready says it has filled itself); false when none came.
    bool modal(const QString& view, const std::function<void()>& action,
               std::function<bool(const QWidget&)> ready = nullptr);
    // The dialog that waits for an answer now, if any: looked at, its pages swept, and closed
    // without an answer.
    void answerQuestions();
    // Runs action, which opens a window of its own (a pop-up, a dialog that does not wait); the
    // window, or nullptr when none came.
    QWidget* opened(const std::function<void()>& action);
    // The menu a right click opens on a text field, looked at and closed.
    void contextMenuOf(const QString& view, QLineEdit* field);
    // The tip a button shows while the pointer is on it, looked at.
    void tipOf(const QString& view, QAbstractButton* button);
    bool fail(const QString& why);

    bool showKeyboard();
    bool macroEditor();
    bool keysTab();
    bool lightingTab();
    bool performanceTab();
    bool profileMenu();
    bool settingsDialog();

    DMainWidget& m_window;
    DDevicePage* m_page = nullptr;
    QString m_keyboard;
    Visit m_visit;
    QSet<const QWidget*> m_seenPages;
    QString m_failure;
    int m_views = 0;
    QTemporaryDir m_exchange;                            // where exports go and imports come from
    QString m_question;                                  // the name of the dialog the running action opens
    std::function<bool(const QWidget&)> m_questionReady; // when that dialog has filled itself
    int m_questions = 0;
    int m_fileDialogs = 0;
    int m_fieldMenus = 0;
    bool m_answering = false;
};
