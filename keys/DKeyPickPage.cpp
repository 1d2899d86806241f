#include "DKeyPickPage.h"

#include "DDataManager.h"
#include "DVirtualKeyboardTool.h"
#include "KeyPickPopup.h"
#include "SoftKeyboardLayout.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

DKeyPickPage::DKeyPickPage(const Look& look, QWidget* parent) : DKeyFunctionPage(parent) {
    ui.setupUi(this, look.headingName, look.editFrameName, look.editName);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    ui.edit->installEventFilter(this);
    m_picker = new KeyPickPopup(look.keyboardMode, this);
    connect(m_picker, &KeyPickPopup::keyClicked, this, &DKeyPickPage::onSoftKeyboardClicked_VirtualKB);
    connect(m_picker, &KeyPickPopup::sigHidden, this, &DKeyPickPage::onArrowWidgetHide);
    setObjectName(QString::fromLatin1(look.pageName));
    resize(look.size);
}

void DKeyPickPage::retranslate(const QString& title, const QString& heading, const QString& placeholder) {
    ui.retranslateUi(this, title, heading, placeholder);
    // A keyboard not built yet is built in the language then in use.
    if (m_picker->hasKeyboard())
        m_picker->keyboard()->updateLanguage();
}

QString DKeyPickPage::fieldText() const {
    return ui.edit->text();
}

void DKeyPickPage::takeSnapshotAndNames() {
    takeSnapshot();
    m_keyNameMap = SoftKeyboardLayout::namedNow(DDataManager::getInstance()->getKeyNameMap());
    ui.edit->clear();
}

bool DKeyPickPage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.edit && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !m_picker->isShown()) {
        m_picker->setShown(true);
        pickerOpening();
        // The field gives the focus on: the keys typed go to the capture, not into the field.
        focusNextPrevChild(true);
        m_picker->openAbove(ui.edit);
        emit sigMesgStartOrStopHook(true);
        return true;
    }
    return DKeyFunctionPage::eventFilter(watched, event);
}

void DKeyPickPage::showEvent(QShowEvent* event) {
    DKeyFunctionPage::showEvent(event);
    // The pop-up's keyboard takes a tenth of a second to build: built once the page has painted,
    // it is ready before a hand reaches the field, and never built for a user who never comes here.
    if (!m_picker->hasKeyboard()) {
        QTimer::singleShot(0, m_picker, [picker = m_picker] { picker->keyboard(); });
    }
}
