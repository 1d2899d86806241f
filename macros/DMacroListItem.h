// One row of the macro editor's macro list: the macro's name, its menu (Export, Delete, Modify
// Name) and the in-place name editor, whose Save renames the macro in the macro file at once. The
// row never calls the editor: it reports every request by a signal carrying the macro's index and
// name.
#pragma once

#include "ArrowWidget.h"
#include "ElidedLabel.h"

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class DMacroListItem : public QWidget {
    Q_OBJECT
public:
    explicit DMacroListItem(QWidget* parent = nullptr);
    ~DMacroListItem() override;

    // A path that does not fit DRAVIK_FILE_PATH_SIZE bytes is refused (the row then renames nothing).
    void setXmlPath(const char* path);
    void setMacro(QString index, QString name);
    void setSelected(bool selected);

    QString macroIndexText() const { return macroIndex; }
    QString macroNameText() const { return macroName; }
    bool isSelected() const { return m_selectedState == 1; }
    // The name editor is open.
    bool isRenaming() const;
    ArrowWidget* popup() const { return menuPopup; }

    QFrame* frame_5 = nullptr;
    QStackedWidget* stackedWidget = nullptr;
    QWidget* page_Default = nullptr;
    ElidedLabel* label_MacroName = nullptr;
    QLabel* label_BindingStatus = nullptr;
    QPushButton* pushButton_MacroOperate = nullptr;
    QWidget* page_ModifyName = nullptr; // this and the three below: null until the first rename
    QLineEdit* lineEdit_MacroName = nullptr;
    QPushButton* pushButton_Save = nullptr;
    QPushButton* pushButton_Cancel = nullptr;

signals:
    void sigMacroItemMouseClicked(QString index, QString name);
    void sigModifyMacroItemNameIsEmpty();
    void sigModifyMacroItemNameSuccess();
    // The store refused the new name; the name editor stays open with the typed text.
    void sigModifyMacroItemNameFailed();
    void sigExportMacroChildList(QString index, QString name);
    void sigDeleteMacro(QString index, QString name);

public slots:
    void onCloseMenuWidow();
    void onMacroExport();
    void onMacroDelete();
    void onMacroModifyNanme();
    void on_pushButton_MacroOperate_clicked();
    // Connected when the name editor is built.
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    // The name editor is built the first time a rename starts: a list holds up to a thousand rows,
    // and few are ever renamed.
    void buildRenamePage();
    // Asks for the keyboard for the editor this row is in.
    void takeKeyboardBack();
    void endKeyboardWatch();

    // Held as long as it is (a list holds up to a thousand rows, each with the same path).
    QByteArray xmlPath;
    QString macroName;
    QString macroIndex = QStringLiteral("-1");
    QPointer<ArrowWidget> menuPopup;
    QPointer<QObject> m_keyboardWatch;
    const QString borderColor = QStringLiteral("52,52,86");
    const QString selectedColor = QStringLiteral("42,42,65");
    const QString hoverColor = QStringLiteral("37,37,60");
    bool m_nameUntouched = false; // a rename runs and the user has not yet typed or clicked in the field
    int m_selectedState = -1;     // -1 never set, 0 not selected, 1 selected
};
