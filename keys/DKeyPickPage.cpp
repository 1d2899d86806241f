#include "DKeyPickPage.h"

#include "DDataManager.h"
#include "DVirtualKeyboardTool.h"
#include "KeyPickPopup.h"

#include <QLineEdit>

DKeyPickPage::DKeyPickPage(int keyboardMode, const char* headingName, const char* editFrameName,
                           const char* editName, QWidget* parent)
    : DKeyFunctionPage(parent) {
    ui.setupUi(this, headingName, editFrameName, editName);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui.edit->installEventFilter(this);
    m_picker = new KeyPickPopup(keyboardMode, this);
    connect(m_picker->keyboard(), &DVirtualKeyboardTool::sigSoftKeyboardClicked_VirtualKB, this,
            &DKeyPickPage::onSoftKeyboardClicked_VirtualKB);
    connect(m_picker, &KeyPickPopup::sigHidden, this, &DKeyPickPage::onArrowWidgetHide);
}

QString DKeyPickPage::fieldText() const {
    return ui.edit->text();
}

void DKeyPickPage::takeSnapshotAndNames() {
    takeSnapshot();
    m_keyNameMap = DDataManager::getInstance()->getKeyNameMap();
    ui.edit->clear();
}
