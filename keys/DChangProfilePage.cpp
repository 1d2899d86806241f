#include "DChangProfilePage.h"

#include "ElidedComboBox.h"
#include "KeyPageStyles.h"
#include "dravik_sdk.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <list>
#include <string>
#include <utility>

namespace {
// The letters of a name the box makes room for; a longer one ends in an ellipsis, whole in the tip.
constexpr int kProfileNameChars = 16;
} // namespace

DChangProfilePage::DChangProfilePage(QWidget* parent) : DKeyFunctionPage(parent) {
    setObjectName(QStringLiteral("DChangProfilePage"));
    resize(462, 176);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(9);
    verticalLayout->setContentsMargins(3, 3, 3, 3);
    verticalLayout->addStretch(1);
    auto* frame_44 = new QFrame(this);
    frame_44->setObjectName(QStringLiteral("frame_44"));
    frame_44->setFrameShape(QFrame::StyledPanel);
    frame_44->setFrameShadow(QFrame::Raised);
    auto* verticalLayout_6 = new QVBoxLayout(frame_44);
    verticalLayout_6->setSpacing(9);
    verticalLayout_6->setContentsMargins(0, 0, 0, 0);
    label_2 = new QLabel(frame_44);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setMinimumHeight(30);
    label_2->setAlignment(Qt::AlignCenter);
    label_2->setStyleSheet(QString::fromUtf8("color: rgb(195, 195, 195); font: 75 11pt \"微软雅黑\";"));
    verticalLayout_6->addWidget(label_2);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setContentsMargins(horizontalLayout->contentsMargins().left(), 0,
                                         horizontalLayout->contentsMargins().right(), 0);
    horizontalLayout->addStretch(1);
    comboBox_Profile = new ElidedComboBox(frame_44);
    comboBox_Profile->setObjectName(QStringLiteral("comboBox_Profile"));
    comboBox_Profile->setMinimumSize(200, 26);
    // As the macro list: a long profile name neither widens the page nor its open list, which
    // drops down under the box, as wide as it, in the page's look.
    comboBox_Profile->setStyleSheet(KeyPageStyles::comboBox(QStringLiteral("255, 143, 31")) +
                                    QStringLiteral("QComboBox{combobox-popup: 0;}") +
                                    KeyPageStyles::scrollBar(QStringLiteral("QComboBox")));
    comboBox_Profile->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboBox_Profile->setMinimumContentsLength(kProfileNameChars);
    horizontalLayout->addWidget(comboBox_Profile);
    horizontalLayout->addStretch(1);
    verticalLayout_6->addLayout(horizontalLayout);
    verticalLayout->addWidget(frame_44);
    verticalLayout->addStretch(1);
    updateLanguage();
    label_2->setText(QCoreApplication::translate("QObject", "Assign Profile"));
    QMetaObject::connectSlotsByName(this);
}

void DChangProfilePage::updateLanguage() {
    setWindowTitle(tr("Form"));
    label_2->setText(tr("Assign Profile"));
}

void DChangProfilePage::loadKeyOperateInfo() {
    takeSnapshot();
    const QSignalBlocker block(comboBox_Profile);
    comboBox_Profile->clear();
    std::list<std::pair<std::string, std::string>> nodes;
    if (!m_target.profilePath.isEmpty())
        CDravikXML_SelectProFileAllNodes(m_target.profilePath.constData(), &nodes);
    for (const auto& node : nodes) {
        // A node whose id is no number cannot be named by a key's item.
        bool ok = false;
        const int id = QString::fromStdString(node.first).toInt(&ok);
        if (!ok)
            continue;
        comboBox_Profile->addItem(QString::fromUtf8(node.second.c_str()), id);
    }
    comboBox_Profile->setCurrentIndex(comboBox_Profile->count() > 0 ? 0 : -1);
    const KeyItem item = storedItem();
    if (item.typeNumber() == 7) {
        // By id: two profiles may share a name.
        const int at = comboBox_Profile->findData(KeyItem::number(item.value));
        if (at >= 0)
            comboBox_Profile->setCurrentIndex(at);
    }
}

void DChangProfilePage::on_comboBox_Profile_currentIndexChanged(int index) {
    if (index < 0)
        return;
    saveKeyItem(7, QStringLiteral("1"), QStringLiteral("1"),
                QString::number(comboBox_Profile->itemData(index).toInt()));
}
