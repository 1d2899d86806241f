#include "DSoftKeyboardPage.h"

#include "DDataManager.h"
#include "SoftKeyboardButCustom.h"
#include "SoftKeyboardLayout.h"

#include <QDebug>
#include <QFile>
#include <QFrame>
#include <QHBoxLayout>

namespace {

bool isModifier(int keyDec) {
    return keyDec >= 224 && keyDec <= 231;
}

constexpr int kMaxModifiers = 2;

} // namespace

DSoftKeyboardPage::DSoftKeyboardPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DSoftKeyboardPage"));
    setWindowTitle(tr("Form"));
    // A picture of a real keyboard, whose keys stand where they stand in every language; a key's
    // label is read left to right too ("1!", not "!1").
    setLayoutDirection(Qt::LeftToRight);
    auto* horizontalLayout = new QHBoxLayout(this);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_frameBg = new QFrame(this);
    m_frameBg->setObjectName(QStringLiteral("frame_bg"));
    m_frameBg->setFrameShape(QFrame::StyledPanel);
    m_frameBg->setFrameShadow(QFrame::Raised);
    auto* horizontalLayout_2 = new QHBoxLayout(m_frameBg);
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    horizontalLayout_2->setSpacing(2);
    horizontalLayout_2->setContentsMargins(2, 2, 2, 2);
    horizontalLayout->addWidget(m_frameBg);
    setFixedSize(1000, 245);
    applyButtonColors();
}

DSoftKeyboardPage::~DSoftKeyboardPage() = default;

void DSoftKeyboardPage::dropKeys() {
    for (SoftKeyboardButCustom* button : qAsConst(m_keyButtons)) {
        // Hidden at once: a key scheduled for deletion must not take a click meanwhile.
        button->hide();
        button->deleteLater();
    }
    m_keyButtons.clear();
    m_keyNameMap.clear();
    m_vkToHidMap.clear();
    m_selectedKeys.clear();
    m_modifierCount = 0;
}

bool DSoftKeyboardPage::loadKeyboardInfo(const QString& model) {
    dropKeys();
    m_layoutNum = DDataManager::getInstance()->getSoftKeyboardLayoutNum(model);
    QFile file(SoftKeyboardLayout::layoutFile(m_layoutNum));
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "------------------------ loadKeyboardInfo => fp == NULL -------------------------"
                 << file.fileName();
        return false;
    }
    const QByteArray text = file.readAll();
    return buildKeyButtons(text.constData());
}

bool DSoftKeyboardPage::buildKeyButtons(const char* json) {
    SoftKeyboardLayout layout;
    if (json == nullptr || !layout.parse(QByteArray(json)))
        return false;
    dropKeys();
    for (const SoftKeyboardLayout::Key& key : layout.keys()) {
        auto* button = new SoftKeyboardButCustom(this);
        button->setKeySize(key.width, key.height);
        button->setGeometry(key.posX, key.posY, key.width, key.height);
        button->setKeyInfo(key.dec, key.label);
        // A later entry with the same code takes its place; the earlier key would otherwise stay
        // on the keyboard with no table naming it, out of reach of every later load.
        if (SoftKeyboardButCustom* earlier = m_keyButtons.value(key.dec, nullptr))
            delete earlier;
        m_keyButtons.insert(key.dec, button);
        connect(button, &QAbstractButton::clicked, this, &DSoftKeyboardPage::onKeyButtonClicked);
        button->show();
    }
    m_keyNameMap = layout.keyNameMap();
    m_vkToHidMap = layout.vkToHidMap();
    for (SoftKeyboardButCustom* button : qAsConst(m_keyButtons))
        button->setColors(m_textColor, m_selectColor, m_backgroundColor);
    layout.publish(DDataManager::getInstance());
    emit sigSoftKeyboardAlreadyLoad();
    return true;
}

QMap<int, QString> DSoftKeyboardPage::keyNameMap() const {
    return SoftKeyboardLayout::namedNow(m_keyNameMap);
}

void DSoftKeyboardPage::applyButtonColors() {
    m_textColor = QStringLiteral("190, 180, 200");
    m_selectColor = QStringLiteral("255, 143, 31");
    m_backgroundColor = QStringLiteral("75, 75, 75");
    for (SoftKeyboardButCustom* button : qAsConst(m_keyButtons))
        button->setColors(m_textColor, m_selectColor, m_backgroundColor);
}

void DSoftKeyboardPage::onKeyButtonClicked() {
    auto* button = qobject_cast<SoftKeyboardButCustom*>(sender());
    if (button == nullptr)
        return;
    if (m_combinationMode == 1 && m_combinationActive) {
        bool keep = true;
        if (isModifier(button->getKeyDec())) {
            // A third modifier is refused; the same modifier twice counts twice.
            if (m_modifierCount >= kMaxModifiers)
                keep = false;
            else
                ++m_modifierCount;
        }
        if (keep) {
            button->setRestoreOnLeave(false);
            button->setSelectedLook(true);
            m_selectedKeys.append(button);
        }
    }
    emit sigSoftKeyboardClicked(button->getKeyDec(), button->getKeyCharacter());
}

void DSoftKeyboardPage::clearSelection() {
    for (SoftKeyboardButCustom* button : qAsConst(m_selectedKeys)) {
        button->setRestoreOnLeave(true);
        button->setSelectedLook(false);
    }
    m_selectedKeys.clear();
    m_modifierCount = 0;
}

void DSoftKeyboardPage::unselectKey(int keyDec) {
    if (m_combinationMode != 1 || !m_combinationActive)
        return;
    SoftKeyboardButCustom* button = m_keyButtons.value(keyDec, nullptr);
    if (button == nullptr || m_selectedKeys.contains(button))
        return;
    button->setRestoreOnLeave(true);
    button->setSelectedLook(false);
}

QList<int> DSoftKeyboardPage::selectedKeys() const {
    QList<int> codes;
    for (const SoftKeyboardButCustom* button : m_selectedKeys)
        codes.append(button->getKeyDec());
    return codes;
}
