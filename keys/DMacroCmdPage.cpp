#include "DMacroCmdPage.h"

#include "DDataManager.h"
#include "ElidedComboBox.h"
#include "KeyPageStyles.h"
#include "MacroListModel.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <initializer_list>

namespace {

// What the macro list's width is measured for: the names the editor gives ("Macro12") with room.
constexpr int kMacroNameChars = 12;

QFrame* panel(QWidget* parent, const char* name) {
    auto* frame = new QFrame(parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    return frame;
}

QVBoxLayout* column(QWidget* owner, int spacing) {
    auto* layout = new QVBoxLayout(owner);
    layout->setSpacing(spacing);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

} // namespace

DMacroCmdPage::DMacroCmdPage(QWidget* parent) : DKeyFunctionPage(parent) {
    buildForm();
    lineEdit_playMany->setValidator(new QIntValidator(1, MacroChoices::maxPlayCount, this));
    setObjectTexts();
    QMetaObject::connectSlotsByName(this);
}

void DMacroCmdPage::buildForm() {
    setObjectName(QStringLiteral("DMacroCmdPage"));
    resize(463, 180);
    setStyleSheet(KeyPageStyles::radioPage() +
                  QString::fromUtf8(
                      "QLineEdit{color: rgb(175, 175, 175); font: 10pt; background-color: rgb(26, 27, 49);"
                      " border: 1px solid rgb(175, 175, 175); border-radius: 4px;}"
                      "QLineEdit:hover, QLineEdit:focus{border: 1px solid rgb(255, 143, 31);}"
                      "QLineEdit:disabled{color: rgb(95, 95, 110); border-color: rgb(75, 75, 100);}"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setSpacing(3);
    verticalLayout->setContentsMargins(3, 3, 3, 3);
    verticalLayout->addStretch(1);

    QFrame* frame_3 = panel(this, "frame_3");
    QVBoxLayout* verticalLayout_4 = column(frame_3, 3);
    label = new QLabel(frame_3);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout_4->addWidget(label);
    auto* gridLayout_2 = new QGridLayout;
    const auto radio = [frame_3](const char* name) {
        auto* r = new QRadioButton(frame_3);
        r->setObjectName(QString::fromLatin1(name));
        return r;
    };
    radioButton_playOne = radio("radioButton_playOne");
    radioButton_playKeyPressRelStop = radio("radioButton_playKeyPressRelStop");
    radioButton_playMany = radio("radioButton_playMany");
    radioButton_playWhellKeyPress = radio("radioButton_playWhellKeyPress");
    gridLayout_2->addWidget(radioButton_playOne, 0, 0);
    gridLayout_2->addWidget(radioButton_playKeyPressRelStop, 0, 1);
    gridLayout_2->addWidget(radioButton_playMany, 1, 0);
    gridLayout_2->addWidget(radioButton_playWhellKeyPress, 1, 1);
    verticalLayout_4->addLayout(gridLayout_2);
    verticalLayout->addWidget(frame_3);

    // The play number and the macro each on one row beside their captions: the page stays short
    // enough for the taller letters of some languages.
    QFrame* frame_5 = panel(this, "frame_5");
    auto* gridLayout = new QGridLayout(frame_5);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setHorizontalSpacing(9);
    gridLayout->setVerticalSpacing(6);
    label_3 = new QLabel(frame_5);
    label_3->setObjectName(QStringLiteral("label_3"));
    gridLayout->addWidget(label_3, 0, 0);
    lineEdit_playMany = new QLineEdit(frame_5);
    lineEdit_playMany->setObjectName(QStringLiteral("lineEdit_playMany"));
    lineEdit_playMany->setMinimumHeight(24);
    lineEdit_playMany->setText(QStringLiteral("1"));
    lineEdit_playMany->setEnabled(false);
    gridLayout->addWidget(lineEdit_playMany, 0, 1);
    label_2 = new QLabel(frame_5);
    label_2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label_2, 1, 0);
    comboBox_Macro = new ElidedComboBox(frame_5);
    comboBox_Macro->setObjectName(QStringLiteral("comboBox_Macro"));
    comboBox_Macro->setMinimumHeight(24);
    // A full macro file holds some 400,000 macros. The list asks the model only for what it shows,
    // so it must not measure every name: neither for its own width nor for its pop-up's rows. A
    // pop-up in the menu's manner is sized to hold every row; a drop-down list shows a few rows
    // and scrolls.
    comboBox_Macro->setStyleSheet(KeyPageStyles::comboBox(QStringLiteral("255, 35, 76")) +
                                  QStringLiteral("QComboBox{combobox-popup: 0;}") +
                                  KeyPageStyles::scrollBar(QStringLiteral("QComboBox")));
    m_macros = new MacroListModel(this);
    comboBox_Macro->setModel(m_macros);
    comboBox_Macro->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    comboBox_Macro->setMinimumContentsLength(kMacroNameChars);
    if (auto* view = qobject_cast<QListView*>(comboBox_Macro->view())) {
        view->setUniformItemSizes(true);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    }
    gridLayout->addWidget(comboBox_Macro, 1, 1);
    gridLayout->setColumnStretch(1, 1);
    verticalLayout->addWidget(frame_5);
    verticalLayout->addStretch(1);
}

void DMacroCmdPage::setObjectTexts() {
    label->setText(QCoreApplication::translate("QObject", "Play Type"));
    radioButton_playOne->setText(QCoreApplication::translate("QObject", "Play once"));
    radioButton_playMany->setText(QCoreApplication::translate("QObject", "Play multiple times"));
    radioButton_playKeyPressRelStop->setText(
        QCoreApplication::translate("QObject", "Continous playback on/off"));
    radioButton_playWhellKeyPress->setText(
        QCoreApplication::translate("QObject", "Play while assigned key is pressed"));
    label_3->setText(QCoreApplication::translate("QObject", "Play Number"));
    lineEdit_playMany->setPlaceholderText(QCoreApplication::translate("QObject", "Play Number 1,2,3..."));
    label_2->setText(QCoreApplication::translate("QObject", "Assign Macro"));
}

void DMacroCmdPage::updateLanguage() {
    setWindowTitle(tr("Form"));
    label->setText(tr("Play Type"));
    radioButton_playOne->setText(tr("Play once"));
    radioButton_playMany->setText(tr("Play multiple times"));
    radioButton_playKeyPressRelStop->setText(tr("Continous playback on/off"));
    radioButton_playWhellKeyPress->setText(tr("Play while assigned key is pressed"));
    label_3->setText(tr("Play Number"));
    lineEdit_playMany->setPlaceholderText(tr("Play Number 1,2,3..."));
    label_2->setText(tr("Assign Macro"));
    comboBox_Macro->setPlaceholderText(tr("No macro recorded yet"));
}

void DMacroCmdPage::loadKeyOperateInfo() {
    takeSnapshot();
    char macroPath[DDataManager::pathBufferSize] = {};
    DDataManager::getInstance()->getMacroXmlPath(macroPath);
    m_macroIndex = 0;
    m_playMode = 1;
    m_loaded = false;
    const QSignalBlocker blockList(comboBox_Macro);
    const QSignalBlocker blockCount(lineEdit_playMany);
    radioButton_playOne->setChecked(true);
    lineEdit_playMany->setText(QStringLiteral("1"));
    lineEdit_playMany->setEnabled(false);
    m_macros->setMacros(MacroChoices::list(QByteArray(macroPath)));
    // Without a macro there is nothing to bind: the page shows why and stores nothing.
    const bool any = !m_macros->macros().isEmpty();
    for (QWidget* w : std::initializer_list<QWidget*>{radioButton_playOne, radioButton_playMany,
                                                      radioButton_playKeyPressRelStop,
                                                      radioButton_playWhellKeyPress, comboBox_Macro})
        w->setEnabled(any);
    comboBox_Macro->setPlaceholderText(tr("No macro recorded yet"));
    comboBox_Macro->setCurrentIndex(any ? 0 : -1);

    const KeyItem item = storedItem();
    if (item.typeNumber() == 1) {
        const int mode = KeyItem::number(item.p2);
        QRadioButton* radios[] = {radioButton_playOne, radioButton_playMany, radioButton_playKeyPressRelStop,
                                  radioButton_playWhellKeyPress};
        if (mode >= 1 && mode <= 4) {
            radios[mode - 1]->setChecked(true);
            m_playMode = mode;
        }
        if (m_playMode == 2) {
            lineEdit_playMany->setText(item.p1);
            lineEdit_playMany->setEnabled(any);
        }
        // Chosen by index: two macros may share a name.
        m_macroIndex = KeyItem::number(item.value);
        const int at = m_macros->macros().positionOf(QString::number(m_macroIndex));
        if (at >= 0)
            comboBox_Macro->setCurrentIndex(at);
    }
    m_loaded = true;
}

void DMacroCmdPage::choosePlayMode(int mode) {
    m_playMode = mode;
    lineEdit_playMany->setEnabled(mode == 2);
    savePlayMode();
}

void DMacroCmdPage::on_radioButton_playOne_clicked() {
    choosePlayMode(1);
}

void DMacroCmdPage::on_radioButton_playMany_clicked() {
    choosePlayMode(2);
}

void DMacroCmdPage::on_radioButton_playKeyPressRelStop_clicked() {
    choosePlayMode(3);
}

void DMacroCmdPage::on_radioButton_playWhellKeyPress_clicked() {
    choosePlayMode(4);
}

void DMacroCmdPage::on_lineEdit_playMany_textChanged(const QString&) {
    if (m_playMode == 2)
        savePlayMode();
}

// Every pick of the user's, the entry already shown included: a list that showed its first macro
// before anything was stored (or the only macro there is) must bind it when it is picked.
void DMacroCmdPage::on_comboBox_Macro_activated(int index) {
    if (index < 0)
        return;
    savePlayMode();
}

void DMacroCmdPage::savePlayMode() {
    if (!m_loaded || m_macros->macros().isEmpty())
        return;
    // The key gets the macro the list shows, never one it remembers from an earlier load: that one
    // may be gone from the macro file, or never have been shown at all.
    m_macroIndex = comboBox_Macro->currentData().toInt();
    if (m_macroIndex < 1)
        return;
    int count = 1;
    if (m_playMode == 2) {
        // A field being edited may be empty or 0 for a moment: nothing to store yet.
        count = MacroChoices::playCount(lineEdit_playMany->text());
        if (count == 0)
            return;
    }
    saveKeyItem(1, QString::number(count), QString::number(m_playMode), QString::number(m_macroIndex));
}
