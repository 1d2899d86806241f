#include "DCustomLightListItem.h"

#include "DCustomLightListItemForm.h"
#include "DDataManager.h"
#include "NameFieldValidator.h"
#include "dravik_sdk.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>

#include <array>
#include <tuple>
#include <utility>

namespace {

// The layer file and profile index the data object hands out now.
std::pair<QByteArray, QByteArray> shownProfile() {
    std::array<char, DDataManager::pathBufferSize> path{};
    DDataManager::getInstance()->getProfileXmlPath(path.data());
    return {QByteArray(path.data()), QByteArray::number(DDataManager::getInstance()->getProfileIndex())};
}

} // namespace

DCustomLightListItem::DCustomLightListItem(QWidget* parent)
    : QWidget(parent), ui(new Ui_DCustomLightListItem) {
    ui->setupUi(this);
    ui->lineEdit_CustomItemName->setValidator(
        new NameFieldValidator(kNameBytes, ui->lineEdit_CustomItemName));
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
    // Enter in the name field saves the name, as the save button beside it does.
    connect(ui->lineEdit_CustomItemName, &QLineEdit::returnPressed, this,
            &DCustomLightListItem::on_pushButton_Save_clicked);
}

DCustomLightListItem::~DCustomLightListItem() {
    delete ui;
}

void DCustomLightListItem::setData(QString index, QString name, QString isUsing, int usingFlagIndex) {
    m_index = std::move(index);
    m_name = std::move(name);
    m_isUsing = std::move(isUsing);
    m_usingFlagIndex = usingFlagIndex;
    ui->checkBox->setChecked(m_isUsing == QLatin1String("Using"));
    ui->label_CustomItemName->setFullText(m_name);
}

void DCustomLightListItem::setSelectedStyle(bool selected) {
    if (selected) {
        ui->frame_5->setStyleSheet(QStringLiteral("#frame_5{border:none; border-bottom:0px solid "
                                                  "rgb(50,50,50); background-color: rgb(36,37,59);}"));
        ui->label_CustomItemName->setStyleSheet(
            QStringLiteral("color: rgb(255, 143, 31); font: 75 9pt \"Microsoft YaHei\";"));
    } else {
        ui->frame_5->setStyleSheet(QStringLiteral(
            "#frame_5{border:none; border-bottom:0px solid rgb(50,50,50); background-color: rgb(26,27,49);}"
            "#frame_5:hover{background-color: rgb(31,32,54);}"));
        ui->label_CustomItemName->setStyleSheet(
            QStringLiteral("color: rgb(175, 175, 175); font: 75 9pt \"Microsoft YaHei\";"));
    }
}

void DCustomLightListItem::setUsingChecked(bool checked) {
    ui->checkBox->setChecked(checked);
}

QString DCustomLightListItem::fitName(const QString& name) {
    return NameFieldValidator::cut(name, kNameBytes);
}

void DCustomLightListItem::on_checkBox_clicked() {
    if (ui->checkBox->isChecked()) {
        emit sigCustomLightUsingStatus(true);
        ui->checkBox->clearFocus();
    } else {
        // Only the page frees a slot, by moving it to another light.
        ui->checkBox->setChecked(true);
    }
}

void DCustomLightListItem::on_pushButton_Save_clicked() {
    const QString typed = ui->lineEdit_CustomItemName->text();
    if (typed.isEmpty()) {
        emit sigModifyCustomLightItemNameIsEmpty();
        return;
    }
    const QString name = fitName(typed);
    const auto [path, index] = shownProfile();
    // Another keyboard, layer or profile shown since the editor opened holds another light of this
    // index, or none: the name is not given to it.
    const bool sameProfile = path == m_renamePath && index == m_renameIndex;
    const int result = path.isEmpty() || !sameProfile
                           ? -1
                           : CDravikXML_ModifyProFileCustomLightNodeName(path.constData(), index.constData(),
                                                                         m_index.toLatin1().constData(),
                                                                         name.toUtf8().constData());
    closeRename();
    if (result != 0) {
        qWarning() << "custom light" << m_index << "could not be renamed in profile" << index;
        emit sigModifyCustomLightItemNameFailed();
        return;
    }
    m_name = name;
    ui->label_CustomItemName->setFullText(m_name);
    emit sigModifyCustomLightItemNameSuccess();
}

void DCustomLightListItem::on_pushButton_Cancel_clicked() {
    closeRename();
}

void DCustomLightListItem::closeRename() {
    ui->stackedWidget->setCurrentWidget(ui->page_Default);
}

bool DCustomLightListItem::isRenaming() const {
    return ui->stackedWidget->currentWidget() == ui->page_ModifyName;
}

void DCustomLightListItem::mousePressEvent(QMouseEvent*) {
    emit sigCustomLightItemMouseClicked(m_index, m_name);
}

void DCustomLightListItem::mouseDoubleClickEvent(QMouseEvent*) {
    std::tie(m_renamePath, m_renameIndex) = shownProfile();
    // A name longer than the store keeps (another program's file) shows as it would be stored.
    ui->lineEdit_CustomItemName->setText(fitName(m_name));
    ui->stackedWidget->setCurrentWidget(ui->page_ModifyName);
    // What the user types next is the new name.
    ui->lineEdit_CustomItemName->setFocus(Qt::MouseFocusReason);
    ui->lineEdit_CustomItemName->selectAll();
}
