#include "DMacroListItem.h"

#include "ArrowWidget.h"
#include "DMacroOperations.h"
#include "ElidedLabel.h"
#include "MacroFormFrame.h"
#include "NameFieldValidator.h"
#include "dravik_sdk.h"
#include "macroMenuToolWidget.h"

#include <QDebug>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <cstring>

namespace {

QPushButton* pictureButton(const char* name, const QString& normal, const QString& lit, QWidget* parent) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setStyleSheet(QStringLiteral("QPushButton{border-image:url(%1);}"
                                    "QPushButton:hover,QPushButton:pressed{border-image:url(%2);}")
                         .arg(normal, lit));
    return b;
}

} // namespace

DMacroListItem::DMacroListItem(QWidget* parent) : QWidget(parent) {
    buildForm();
    setFixedHeight(46);
    label_BindingStatus->hide();
    stackedWidget->setCurrentWidget(page_Default);
    connect(pushButton_MacroOperate, &QPushButton::clicked, this,
            &DMacroListItem::on_pushButton_MacroOperate_clicked);
}

DMacroListItem::~DMacroListItem() = default;

void DMacroListItem::buildForm() {
    setObjectName(QStringLiteral("DMacroListItem"));
    resize(726, 45);
    // One sheet for the whole row: a list builds many rows, and each sheet set costs a parse.
    setStyleSheet(QStringLiteral(
        "QFrame#frame, QFrame#frame_3, QFrame#frame_4{border: none; background: transparent;}"
        "QFrame#frame_5{border: none; border-bottom: 1px solid #323232;}"
        "QFrame#frame_5:hover{background-color: rgb(37, 37, 60);}"
        "QLabel#label_MacroName, QLabel#label_BindingStatus{color: rgb(175, 175, 175); font: 75 10pt "
        "\"微软雅黑\";}"
        "QPushButton#pushButton_MacroOperate{border: none; border-image: "
        "url(:/images/publicIco/dianDef.png);}"
        "QPushButton#pushButton_MacroOperate:hover, QPushButton#pushButton_MacroOperate:pressed"
        "{border-image: url(:/images/publicIco/dianSel.png);}"));
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    frame_5 = macroFormFrame("frame_5", this);
    horizontalLayout->addWidget(frame_5);
    auto* horizontalLayout_7 = new QHBoxLayout(frame_5);
    horizontalLayout_7->setSpacing(0);
    horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
    stackedWidget = new QStackedWidget(frame_5);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    horizontalLayout_7->addWidget(stackedWidget);

    page_Default = new QWidget();
    page_Default->setObjectName(QStringLiteral("page_Default"));
    auto* horizontalLayout_2 = new QHBoxLayout(page_Default);
    horizontalLayout_2->setContentsMargins(0, 3, 0, 3);
    auto* frame = macroFormFrame("frame", page_Default);
    auto* verticalLayout = new QVBoxLayout(frame);
    verticalLayout->setSpacing(3);
    verticalLayout->setContentsMargins(10, 3, -1, 3);
    // A name longer than the row ends in an ellipsis, whole in the row's tip.
    label_MacroName = new ElidedLabel(frame);
    label_MacroName->setObjectName(QStringLiteral("label_MacroName"));
    label_MacroName->setFullText(QStringLiteral("Macro01"));
    // The row's width is the list's, whatever the name would like.
    label_MacroName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    label_BindingStatus = new QLabel(QStringLiteral("Binding"), frame);
    label_BindingStatus->setObjectName(QStringLiteral("label_BindingStatus"));
    label_BindingStatus->setMaximumSize(0, 0);
    verticalLayout->addWidget(label_MacroName);
    verticalLayout->addWidget(label_BindingStatus);
    pushButton_MacroOperate = new QPushButton(page_Default);
    pushButton_MacroOperate->setObjectName(QStringLiteral("pushButton_MacroOperate"));
    pushButton_MacroOperate->setMinimumSize(30, 35);
    pushButton_MacroOperate->setMaximumWidth(35);
    horizontalLayout_2->addWidget(frame);
    horizontalLayout_2->addWidget(pushButton_MacroOperate);
    stackedWidget->addWidget(page_Default);
}

void DMacroListItem::buildRenamePage() {
    if (page_ModifyName != nullptr)
        return;
    page_ModifyName = new QWidget();
    page_ModifyName->setObjectName(QStringLiteral("page_ModifyName"));
    auto* horizontalLayout_4 = new QHBoxLayout(page_ModifyName);
    horizontalLayout_4->setSpacing(9);
    horizontalLayout_4->setContentsMargins(0, 3, 0, 3);
    auto* frame_3 = macroFormFrame("frame_3", page_ModifyName);
    auto* horizontalLayout_5 = new QHBoxLayout(frame_3);
    horizontalLayout_5->setContentsMargins(10, 0, -1, 0);
    lineEdit_MacroName = new QLineEdit(frame_3);
    lineEdit_MacroName->setObjectName(QStringLiteral("lineEdit_MacroName"));
    lineEdit_MacroName->setMinimumHeight(28);
    lineEdit_MacroName->setStyleSheet(
        QStringLiteral("QLineEdit{color: rgb(175, 175, 175); font: 75 12pt \"微软雅黑\"; "
                       "background-color: rgba(0, 0, 0, 0); border: 1px solid rgba(0, 0, 0, 0);}"));
    horizontalLayout_5->addWidget(lineEdit_MacroName);
    lineEdit_MacroName->setValidator(
        new NameFieldValidator(DMacroOperations::maxNameBytes, lineEdit_MacroName));
    lineEdit_MacroName->installEventFilter(this);
    auto* frame_4 = macroFormFrame("frame_4", page_ModifyName);
    auto* horizontalLayout_6 = new QHBoxLayout(frame_4);
    horizontalLayout_6->setSpacing(10);
    horizontalLayout_6->setContentsMargins(-1, 0, 6, 0);
    pushButton_Save = pictureButton("pushButton_Save", QStringLiteral(":/images/macro/sureDef.png"),
                                    QStringLiteral(":/images/macro/sureSel.png"), frame_4);
    pushButton_Cancel = pictureButton("pushButton_Cancel", QStringLiteral(":/images/macro/cancelDef.png"),
                                      QStringLiteral(":/images/macro/cancelSel.png"), frame_4);
    pushButton_Save->setFixedSize(20, 20);
    pushButton_Cancel->setFixedSize(20, 20);
    horizontalLayout_6->addWidget(pushButton_Save);
    horizontalLayout_6->addWidget(pushButton_Cancel);
    horizontalLayout_4->addWidget(frame_3);
    horizontalLayout_4->addWidget(frame_4);
    stackedWidget->addWidget(page_ModifyName);
    connect(pushButton_Save, &QPushButton::clicked, this, &DMacroListItem::on_pushButton_Save_clicked);
    connect(pushButton_Cancel, &QPushButton::clicked, this, &DMacroListItem::on_pushButton_Cancel_clicked);
}

void DMacroListItem::setXmlPath(const char* path) {
    xmlPath.clear();
    if (path == nullptr)
        return;
    const std::size_t length = strnlen(path, DRAVIK_FILE_PATH_SIZE);
    if (length >= DRAVIK_FILE_PATH_SIZE) {
        qWarning() << "---------- *** [Macro row] macro file path too long, refused *** ----------";
        return;
    }
    xmlPath = QByteArray(path, int(length));
}

void DMacroListItem::setMacro(QString index, QString name) {
    macroIndex = std::move(index);
    macroName = std::move(name);
    label_MacroName->setFullText(macroName);
}

void DMacroListItem::setSelected(bool selected) {
    // Only a change restyles the row: a list of a thousand rows is told about every selection.
    if (m_selectedState == int(selected))
        return;
    m_selectedState = int(selected);
    const QString sheet =
        selected ? QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);} "
                                  "QFrame#frame_5{background-color: rgb(%2); }")
                 : QStringLiteral("QFrame#frame_5{ border: none; border-bottom: 1px solid rgb(%1);} "
                                  "QFrame#frame_5:hover{\tbackground-color: rgb(%2); }");
    frame_5->setStyleSheet(sheet.arg(borderColor, 0, QLatin1Char(' '))
                               .arg(selected ? selectedColor : hoverColor, 0, QLatin1Char(' ')));
}

bool DMacroListItem::isRenaming() const {
    return page_ModifyName != nullptr && stackedWidget->currentWidget() == page_ModifyName;
}

void DMacroListItem::mousePressEvent(QMouseEvent*) {
    emit sigMacroItemMouseClicked(macroIndex, macroName);
}

void DMacroListItem::mouseDoubleClickEvent(QMouseEvent*) {
    onMacroModifyNanme();
}

void DMacroListItem::onMacroModifyNanme() {
    buildRenamePage();
    // A name longer than the store keeps (a hand-edited file) shows as it would be stored.
    lineEdit_MacroName->setText(DMacroOperations::cappedName(macroName));
    stackedWidget->setCurrentWidget(page_ModifyName);
    // The name is typed here: the field gets the keyboard with the old name selected, ready to be
    // typed over.
    m_nameUntouched = true;
    lineEdit_MacroName->setFocus(Qt::OtherFocusReason);
    lineEdit_MacroName->selectAll();
    takeKeyboardBack();
}

void DMacroListItem::takeKeyboardBack() {
    QWidget* editor = window();
    editor->activateWindow();
    // The menu's pop-up held the keyboard. Once it is gone the window manager gives the keyboard to
    // a window of its own choice, the main window behind the editor among them, before or after
    // the request above: for a moment the editor asks again whenever the keyboard lands elsewhere.
    // Only for a moment, and no longer once the user types or opens the menu, so that a window
    // the user then picks keeps the keyboard. On the way the field may lose its selection: it is
    // selected again when the keyboard is back.
    endKeyboardWatch();
    m_keyboardWatch = new QObject(this);
    connect(qApp, &QGuiApplication::focusWindowChanged, m_keyboardWatch, [editor](QWindow* now) {
        if (now != nullptr && now != editor->windowHandle())
            editor->activateWindow();
    });
    QTimer::singleShot(600, m_keyboardWatch, &QObject::deleteLater);
}

void DMacroListItem::endKeyboardWatch() {
    delete m_keyboardWatch.data();
}

bool DMacroListItem::eventFilter(QObject* watched, QEvent* event) {
    // Qt clears a field's selection when its window was activated and has lost the keyboard again
    // before the field handled that (QLineEdit's queued window-activate check), which a window
    // manager does as the row's menu goes. Until the user acts on the field, it gets the whole old
    // name selected again whenever it gets the keyboard back.
    if (watched == lineEdit_MacroName && event->type() == QEvent::FocusIn && m_nameUntouched &&
        lineEdit_MacroName->text() == macroName)
        lineEdit_MacroName->selectAll();
    if (watched == lineEdit_MacroName &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        m_nameUntouched = false;
    // Enter and Escape belong to the name field: passed on, Enter would press the editor's default
    // button and Escape would close the editor.
    if (watched == lineEdit_MacroName && event->type() == QEvent::KeyPress) {
        endKeyboardWatch();
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            on_pushButton_Save_clicked();
            return true;
        case Qt::Key_Escape:
            on_pushButton_Cancel_clicked();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DMacroListItem::on_pushButton_Save_clicked() {
    if (lineEdit_MacroName == nullptr)
        return;
    const QString typed = lineEdit_MacroName->text();
    if (typed.isEmpty()) {
        emit sigModifyMacroItemNameIsEmpty();
        return;
    }
    // The field took no more than the store keeps; the cut is only a guard.
    const QString name = DMacroOperations::cappedName(typed);
    if (xmlPath.isEmpty() ||
        !CDravikXML_ModifyMacroNodeName(xmlPath.constData(), macroIndex.toLatin1().constData(),
                                        name.toUtf8().constData())) {
        emit sigModifyMacroItemNameFailed();
        return;
    }
    endKeyboardWatch();
    macroName = name;
    label_MacroName->setFullText(name);
    stackedWidget->setCurrentWidget(page_Default);
    emit sigModifyMacroItemNameSuccess();
}

void DMacroListItem::on_pushButton_Cancel_clicked() {
    endKeyboardWatch();
    stackedWidget->setCurrentWidget(page_Default);
}

void DMacroListItem::on_pushButton_MacroOperate_clicked() {
    endKeyboardWatch();
    auto* menu = new macroMenuToolWidget(this);
    connect(menu, &macroMenuToolWidget::sigCloseMenuWidow, this, &DMacroListItem::onCloseMenuWidow);
    connect(menu, &macroMenuToolWidget::sigMacroExport, this, &DMacroListItem::onMacroExport);
    connect(menu, &macroMenuToolWidget::sigMacroDelete, this, &DMacroListItem::onMacroDelete);
    connect(menu, &macroMenuToolWidget::sigMacroModifyNanme, this, &DMacroListItem::onMacroModifyNanme);
    // Each press builds a fresh pop-up; the one before has hidden on losing activation and goes.
    if (menuPopup)
        menuPopup->deleteLater();
    menuPopup = new ArrowWidget(0, this);
    menuPopup->setWidgetSize(160, 130);
    menuPopup->setArrowPos(73);
    menuPopup->setContentWidget(menu);
    const QPoint anchor = pushButton_MacroOperate->mapToGlobal(
        QPoint(pushButton_MacroOperate->width() / 2, pushButton_MacroOperate->height() - 6));
    menuPopup->move(anchor - QPoint(80, 20));
    menuPopup->show();
    menuPopup->activateWindow();
}

void DMacroListItem::onCloseMenuWidow() {
    if (menuPopup)
        menuPopup->hide();
}

void DMacroListItem::onMacroExport() {
    emit sigExportMacroChildList(macroIndex, macroName);
}

void DMacroListItem::onMacroDelete() {
    emit sigDeleteMacro(macroIndex, macroName);
}
