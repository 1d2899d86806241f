#include "DKeyPickPage.h"

#include "DDataManager.h"
#include "DVirtualKeyboardTool.h"
#include "KeyPickPopup.h"

#include <QLineEdit>

DKeyPickPage::DKeyPickPage(const Look& look, QWidget* parent) : DKeyFunctionPage(parent) {
    ui.setupUi(this, look.headingName, look.editFrameName, look.editName);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui.edit->installEventFilter(this);
    m_picker = new KeyPickPopup(look.keyboardMode, this);
    connect(m_picker->keyboard(), &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &DKeyPickPage::onSoftKeyboardClicked_VirtualKB);
    connect(m_picker, &KeyPickPopup::sigHidden, this, &DKeyPickPage::onArrowWidgetHide);
    setObjectName(QString::fromLatin1(look.pageName));
    resize(look.size);
}

void DKeyPickPage::retranslate(const QString& title, const QString& heading, const QString& placeholder) {
    ui.retranslateUi(this, title, heading, placeholder);
    m_picker->keyboard()->updateLanguage();
}

QString DKeyPickPage::fieldText() const {
    return ui.edit->text();
}

void DKeyPickPage::takeSnapshotAndNames() {
    takeSnapshot();
    m_keyNameMap = DDataManager::getInstance()->getKeyNameMap();
    ui.edit->clear();
}
