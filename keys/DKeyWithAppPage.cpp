#include "DKeyWithAppPage.h"

#include "KeyPageStyles.h"
#include "LaunchTarget.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>

DKeyWithAppPage::DKeyWithAppPage(QWidget* parent) : DKeyFunctionPage(parent) {
    setObjectName(QStringLiteral("DKeyWithAppPage"));
    resize(457, 175);
    setStyleSheet(KeyPageStyles::textPage() + KeyPageStyles::accentButtons());
    auto* column = new QVBoxLayout(this);
    column->setSpacing(9);
    column->setContentsMargins(3, 3, 3, 3);
    column->addStretch(1);
    auto* frame_12 = new QFrame(this);
    frame_12->setObjectName(QStringLiteral("frame_12"));
    auto* block = new QVBoxLayout(frame_12);
    block->setSpacing(6);
    block->setContentsMargins(0, 0, 0, 0);
    label_10 = new QLabel(frame_12);
    label_10->setObjectName(QStringLiteral("label_10"));
    block->addWidget(label_10);
    textEdit_appPath = new QTextEdit(frame_12);
    textEdit_appPath->setObjectName(QStringLiteral("textEdit_appPath"));
    textEdit_appPath->setReadOnly(true);
    textEdit_appPath->setAcceptRichText(false);
    block->addWidget(textEdit_appPath);
    auto* frame = new QFrame(frame_12);
    frame->setObjectName(QStringLiteral("frame"));
    auto* row = new QHBoxLayout(frame);
    row->setContentsMargins(0, 3, 0, 0);
    row->addStretch(1);
    pushButton_selectAppPath = new QPushButton(frame);
    pushButton_selectAppPath->setObjectName(QStringLiteral("pushButton_selectAppPath"));
    pushButton_selectAppPath->setMinimumSize(200, 30);
    row->addWidget(pushButton_selectAppPath);
    row->addStretch(1);
    block->addWidget(frame);
    column->addWidget(frame_12);
    column->addStretch(1);
    retranslateForm();
    label_10->setText(QCoreApplication::translate("QObject", "Select App"));
    textEdit_appPath->setPlaceholderText(
        QCoreApplication::translate("QObject", "Please select the path where your app is located"));
    pushButton_selectAppPath->setText(QCoreApplication::translate("QObject", "Select application"));
    m_chooser = [](QWidget* owner, const QString& caption, const QString& folder, const QString& filters) {
        return QFileDialog::getOpenFileName(owner, caption, folder, filters);
    };
    QMetaObject::connectSlotsByName(this);
}

void DKeyWithAppPage::retranslateForm() {
    setWindowTitle(tr("Form"));
    label_10->setText(tr("Select App"));
    textEdit_appPath->setPlaceholderText(tr("Please select the path where your app is located"));
    pushButton_selectAppPath->setText(tr("Select application"));
}

void DKeyWithAppPage::updateLanguage() {
    retranslateForm();
}

QString DKeyWithAppPage::shownPath() const {
    return textEdit_appPath->toPlainText();
}

QString DKeyWithAppPage::startFolder() {
    const QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return QDir(desktop).exists() ? desktop : QDir::homePath();
}

void DKeyWithAppPage::loadKeyOperateInfo() {
    takeSnapshot();
    textEdit_appPath->clear();
    const KeyItem item = storedItem();
    if (item.typeNumber() == 8)
        textEdit_appPath->setPlainText(item.value);
}

void DKeyWithAppPage::on_pushButton_selectAppPath_clicked() {
    const QString filters = tr("Applications (*.desktop)") + QStringLiteral(";;") +
                            tr("Programs and scripts (*)") + QStringLiteral(";;") + tr("All files (*)");
    const QString path = m_chooser(this, tr("Select App"), startFolder(), filters);
    if (path.isEmpty())
        return;
    switch (LaunchTarget::check(path)) {
    case LaunchTarget::Verdict::Launchable:
        break;
    case LaunchTarget::Verdict::WindowsProgram:
        qWarning() << "---------- *** [Launch application] a Windows program was chosen ***" << path
                   << "----------";
        emit sigCustomKeyInfoSaveFailed(8, SaveWindowsProgram);
        return;
    default:
        qWarning() << "---------- *** [Launch application] not a file to launch ***" << path << "----------";
        emit sigCustomKeyInfoSaveFailed(8, SaveNotAFile);
        return;
    }
    if (saveKeyItem(8, QStringLiteral("1"), QStringLiteral("1"), path))
        textEdit_appPath->setPlainText(path);
}
