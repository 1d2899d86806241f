// The macro editor: a frameless tool window the main window opens over a dimming overlay and that
// deletes itself when closed. Left, the macros of the macro file (add, import, and per row export,
// delete and rename); centre, the events of the current macro with their delays and total; right,
// the Insert Event and Property panels. Every change is written to the macro file at once through
// DMacroOperations; the editor only wires the form to it and shows each result as a toast.
#pragma once

#include "DDataManager.h"
#include "DMacroPropertyPanel.h"
#include "MacroEvent.h"
#include "MacroEventList.h"
#include "dravik_sdk.h"

#include <QDialog>
#include <QFont>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <functional>
#include <list>
#include <memory>

class CbNotice;
class DCatchKeyAndMouseItem;
class DMacroDialogs;
class DMacroEventRows;
class DMacroListItem;
class DMacroOperations;
class DMacroPageForm;
class DMacroRowList;
class MacroRecorder;
class QButtonGroup;
class QIntValidator;
class QTimer;
class QVBoxLayout;

class DMacroPage : public QDialog {
    Q_OBJECT

public:
    static constexpr int pathBufferSize = DRAVIK_FILE_PATH_SIZE;

    explicit DMacroPage(QWidget* parent = nullptr);
    ~DMacroPage() override;

    // Copies the macro file path (local 8-bit); a path that does not fit DRAVIK_FILE_PATH_SIZE bytes is
    // refused with a log line and leaves the editor without a file. Called before the editor is shown.
    void setMacroFilePath(const char* path);
    const char* macroFilePath() const { return m_macroFilePath.data(); }
    // Replaces the Qt file dialogs and questions (tests); not owned, may be null for the Qt ones.
    void setDialogs(DMacroDialogs* dialogs);
    // The questions asked before a macro's recorded events are lost: the macro deleted, or cleared.
    static QString deleteQuestion(const QString& macroName, int events);
    static QString clearQuestion(const QString& macroName, int events);

    // Read-only views for tests.
    bool isRecording() const { return m_isRecording; }
    DMacroPageForm* form() const { return ui; }
    CbNotice* notice() const { return m_notice; }
    // Where the editor's toasts are centred, in its own coordinates.
    QPoint noticePosition() const;
    // The rows in sight (the list builds rows only for what it shows), top to bottom.
    QList<DMacroListItem*> macroItems() const;
    // The current macro's row, null while it is out of sight.
    DMacroListItem* currentMacroItem() const;
    // The current macro's place in the list, -1 for none.
    int currentMacroPosition() const;
    QString currentMacroIndex() const { return m_currentMacroIndex; }
    QString currentMacroName() const { return m_currentMacroName; }
    // The event rows in display order.
    QList<DCatchKeyAndMouseItem*> eventRows() const;
    int totalDelay() const { return m_totalDelay; }
    // The shown events, in the order they are stored.
    const MacroEventList& shownEvents() const { return m_eventList; }
    bool isEventSelected() const { return m_isEventSelected; }
    int selectedEventIndex() const { return m_selectedEventIndex; }
    QString capturedKeyName() const { return m_capturedKeyName; }
    int capturedKeyCode() const { return m_capturedKeyCode; }
    // The recorder's clock (tests); milliseconds of a monotonic clock.
    void setRecordClock(std::function<qint64()> clock);
    // The highest mark of the current macro plus one, 0 for a macro without events.
    int nextMarkNum() const { return m_eventList.nextMark(); }

    void loadMacroList();
    void clearEventList();

signals:
    void sigMacroPageClose();

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    void onScrollAreaValueChanged(int value);
    void onLoadMacroList();
    void onModifyMacroItemNameIsEmpty();
    void onModifyMacroItemNameSuccess();
    void onModifyMacroItemNameFailed();
    void onExportMacroChildList(QString strMacroIndex, QString strMacroName);
    void onDeleteMacro(QString strMacroIndex, QString strMacroName);
    void onMacroRowBuilt(DMacroListItem* row);
    void onKeyOrMouseEventClick(QString delay, QString type, QString keyCode, QString codeName,
                                QString operateExplain);
    void onMouseEnter(QString selectMark, QString selectOperateExplain);
    void onMouseLeave(QString selectMark, QString selectOperateExplain);
    void onDeleteKeyAndMouseEvent();
    // Starts recording when it is off, stops it when it is on.
    void switchRecordStatus();
    void on_pushButton_Close_clicked();
    void on_radioButton_Key_clicked();
    void on_radioButton_Mouse_clicked();
    void on_pushButton_InsertMacro_clicked();
    void on_radioButton_KeyboardEvent_clicked();
    void on_radioButton_MouseEvent_clicked();
    void on_pushButton_ModifyMacro_clicked();
    void on_pushButton_Import_clicked();
    void on_pushButton_Add_clicked();
    void on_pushButton_ClearMacroLst_clicked();
    void on_pushButton_MoveUp_clicked();
    void on_pushButton_MoveDown_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void setCodeTexts();
    void initDelayButtonGroup();
    DMacroOperations operations() const;
    // Makes the macro at the place current and shows its events.
    void selectMacro(int position);
    void toast(const QString& text);
    // The number of events the macro holds in the file.
    int storedEventCount(const QString& macroIndex) const;
    // Whether a macro holding events may lose them, asked by the question when it holds any.
    bool agreeToLose(const QString& question, int events, const QString& action);
    void onEventRowMade(DCatchKeyAndMouseItem* row);
    void showEvents(const QList<MacroEvent>& events);
    // Writes the macro whole in one store call and, when that worked, makes it the shown list.
    bool storeEvents(const MacroEventList& next);
    void handleRecorderOutcome(int outcome);
    void appendRecordRow(const MacroEvent& event);
    void saveRecordEvents(const QList<MacroEvent>& events);
    void endEventSelection();
    void moveSelected(bool up);
    MacroRecorder& recorder();
    void showTotalDelay();
    void setRecordLook(bool recording);
    void setPanelsEnabled(bool enabled);
    void closeEditor();

    DMacroPageForm* ui = nullptr;
    // The Property panel's widgets of the form.
    DMacroPropertyPanel m_property;
    QString m_strDesktopPath;
    std::array<char, pathBufferSize> m_macroFilePath{};
    DMacroEventRows* m_eventRows = nullptr;
    CbNotice* m_notice = nullptr;
    QMap<int, QString> m_keyNameMap;
    QMap<int, int> m_vkToHidMap;
    QFont m_recordLabelFont;
    DMacroRowList* m_rowList = nullptr;
    QTimer* m_startupLoad = nullptr;
    bool m_isRecording = false;
    bool m_ignoreMouseEvents = false;
    int m_recordMacroListDownOperateNum = 0;
    int m_totalDelay = 0;
    bool m_isEventSelected = false;
    DCatchKeyAndMouseItem* m_selectedEventItem = nullptr;
    QString m_selectedMarkNum;
    QString m_selectedOperateExplain;
    int m_selectedUpFlag = 0;
    int m_selectedEventIndex = 0;
    QString m_capturedKeyName;
    int m_capturedKeyCode = -1;
    MacroEventList m_eventList;
    std::unique_ptr<MacroRecorder> m_recorder;
    std::function<qint64()> m_recordClock;
    QString m_currentMacroIndex;
    QString m_currentMacroName;

    QButtonGroup* m_delayGroup = nullptr;
    QIntValidator* m_delayValidator = nullptr;
    std::unique_ptr<DMacroDialogs> m_qtDialogs;
    DMacroDialogs* m_dialogs = nullptr;
    bool m_closing = false;
};
