#include "DVirtualKeyboardTool.h"

#include "DSoftKeyboardPage.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

QFrame* panelFrame(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QSpacerItem* verticalSpacer() {
    return new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
}

} // namespace

DVirtualKeyboardTool::DVirtualKeyboardTool(int mode, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DVirtualKeyboardTool"));
    resize(1000, 350);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(6);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    QFrame* frame = panelFrame(this, "frame");
    verticalLayout->addWidget(frame);
    verticalLayout->addItem(verticalSpacer());

    auto* verticalLayout_2 = new QVBoxLayout(frame);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    QFrame* frame_255 = panelFrame(frame, "frame_255");
    frame_255->setMinimumHeight(35);
    frame_255->setMaximumHeight(35);
    frame_255->setStyleSheet(QStringLiteral("QFrame#frame_255{border: none; border-bottom: 2px solid "
                                            "rgb(100, 100, 135);}"));
    auto* horizontalLayout = new QHBoxLayout(frame_255);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(6);
    const QMargins defaults = horizontalLayout->contentsMargins();
    horizontalLayout->setContentsMargins(15, 0, defaults.right(), 0);
    m_label = new QLabel(frame_255);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setStyleSheet(QStringLiteral("color: rgb(255, 143, 31); font: 75 12pt \"微软雅黑\";"));
    horizontalLayout->addWidget(m_label);
    verticalLayout_2->addWidget(frame_255);
    verticalLayout_2->addItem(verticalSpacer());

    auto* gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(6);
    const QMargins gridDefaults = gridLayout->contentsMargins();
    gridLayout->setContentsMargins(gridDefaults.left(), 0, gridDefaults.right(), 0);
    m_frameSoftKeyboard = panelFrame(frame, "frame_SoftKeyboard");
    m_frameSoftKeyboard->setMinimumSize(820, 245);
    gridLayout->addWidget(m_frameSoftKeyboard, 0, 0);
    verticalLayout_2->addLayout(gridLayout);
    auto* horizontalLayout_2 = new QHBoxLayout(m_frameSoftKeyboard);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(6);
    horizontalLayout_2->setContentsMargins(0, 0, 0, 0);

    retranslate();
    m_label->setText(QCoreApplication::translate("QObject", "Virtual Keyboard"));

    m_softKeyboard = new DSoftKeyboardPage(m_frameSoftKeyboard);
    m_softKeyboard->setCombinationMode(mode);
    connect(m_softKeyboard, &DSoftKeyboardPage::sigSoftKeyboardClicked, this,
            &DVirtualKeyboardTool::onSoftKeyboardClicked);
    // Every panel builds from the same file; the model only chooses the layout number.
    m_available = m_softKeyboard->loadKeyboardInfo(QStringLiteral("T309RGB"));
    horizontalLayout_2->addWidget(m_softKeyboard);
    if (!m_available) {
        // Without its layout the panel says so where the keys would be.
        m_softKeyboard->hide();
        m_unavailable = new QLabel(m_frameSoftKeyboard);
        m_unavailable->setObjectName(QStringLiteral("label_Unavailable"));
        m_unavailable->setAlignment(Qt::AlignCenter);
        m_unavailable->setWordWrap(true);
        m_unavailable->setStyleSheet(
            QStringLiteral("color: rgb(195, 195, 195); font: 75 11pt \"微软雅黑\";"));
        horizontalLayout_2->addWidget(m_unavailable);
        updateLanguage();
    }
}

DVirtualKeyboardTool::~DVirtualKeyboardTool() = default;

void DVirtualKeyboardTool::retranslate() {
    setWindowTitle(QCoreApplication::translate("DVirtualKeyboardTool", "DVirtualKeyboardTool"));
    m_label->setText(QCoreApplication::translate("DVirtualKeyboardTool", "Virtual Keyboard"));
}

void DVirtualKeyboardTool::updateLanguage() {
    retranslate();
    m_label->setText(QCoreApplication::translate("QObject", "Virtual Keyboard"));
    if (m_unavailable)
        m_unavailable->setText(QCoreApplication::translate(
            "QObject", "The virtual keyboard is unavailable: its layout file could not be read."));
}

void DVirtualKeyboardTool::setCombinationActive(bool active) {
    m_softKeyboard->setCombinationActive(active);
}

void DVirtualKeyboardTool::unselectKey(int keyDec) {
    m_softKeyboard->unselectKey(keyDec);
}

void DVirtualKeyboardTool::clearSelection() {
    m_softKeyboard->clearSelection();
}

void DVirtualKeyboardTool::onSoftKeyboardClicked(int keyDec, QString keyCharacter) {
    Q_UNUSED(keyCharacter)
    emit sigSoftKeyboardClicked_VirtualKB(keyDec);
}
