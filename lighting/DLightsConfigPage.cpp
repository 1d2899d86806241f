#include "DLightsConfigPage.h"

#include "ArrowWidget.h"
#include "CustomLightPackets.h"
#include "DCustomLightList.h"
#include "DDataManager.h"
#include "DLightsConfigPageForm.h"
#include "DToolTipExplain.h"
#include "LightDragStore.h"
#include "LightItemStore.h"
#include "LightModes.h"
#include "LightSettingReport.h"
#include "LightingImages.h"
#include "SVColorArea.h"
#include "keyboardButCustom.h"
#include "sliderCustomWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QEvent>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <functional>

using namespace lightmodes;

namespace {

// The pop-up that names a mode button (or the target switch) while the pointer rests on it.
class ModeTips : public QObject {
public:
    ModeTips(QObject* parent, QWidget* targetSwitch) : QObject(parent), m_switch(targetSwitch) {}

    // name is asked each time the tip opens, so a tip is in the language in use then.
    void watch(QAbstractButton* button, std::function<QString()> name) {
        m_names.insert(button, std::move(name));
        button->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget)
            return false;
        if (event->type() == QEvent::Enter) {
            const auto name = m_names.constFind(widget);
            const QString text = widget == m_switch
                                     ? QCoreApplication::translate("QObject", "Keyboard/Ambient")
                                     : (name != m_names.constEnd() && *name ? (*name)() : QString());
            show(widget, text);
        } else if (event->type() == QEvent::Leave && m_popup) {
            m_popup->hide();
        }
        return false;
    }

    ~ModeTips() override { delete m_popup; }

private:
    void show(QWidget* button, const QString& text) {
        if (!m_popup) {
            m_popup = new ArrowWidget(1);
            m_popup->setWidgetSize(230, 70);
            m_popup->setArrowPos(30);
            m_body = new DToolTipExplain();
            m_popup->setContentWidget(m_body);
        }
        m_body->setText(text);
        m_popup->fitWidthToContent(230);
        const QPoint bottomCentre = button->mapToGlobal(QPoint(button->width() / 2, button->height()));
        m_popup->move(bottomCentre - QPoint(38, button->height() + 74));
        m_popup->show();
    }

    QWidget* m_switch;
    QHash<QObject*, std::function<QString()>> m_names;
    ArrowWidget* m_popup = nullptr;
    DToolTipExplain* m_body = nullptr;
};

QString rgbText(const QColor& c) {
    return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// The top and bottom colour buttons: the colour as background, the orange edge while hovered,
// pressed or chosen for editing.
QString colourButtonSheet(const QColor& c) {
    return QStringLiteral(
               "QPushButton{background-color: %1; border: 2px solid rgb(52, 52, 86); border-radius: 7px;}"
               "QPushButton:hover{border: 2px solid rgb(255, 143, 31); border-radius: 7px;}"
               "QPushButton:pressed{border: 2px solid rgb(255, 143, 31); border-radius: 7px;}"
               "QPushButton:!checked{border: 2px solid rgb(52, 52, 86); border-radius: 7px;}"
               "QPushButton:checked{border: 2px solid rgb(255, 143, 31); border-radius: 7px;}")
        .arg(rgbText(c));
}

QString paletteSheet(const QColor& c) {
    return QStringLiteral("QLabel{background-color: %1; border-radius: 7px;}"
                          "QLabel:hover{border: 2px solid rgb(255, 143, 31); border-radius: 7px;}")
        .arg(rgbText(c));
}

// What an R, G or B edit shows, as a component.
int editValue(const QLineEdit* edit) {
    return std::clamp(edit->text().toInt(), 0, 255);
}

QString sampleSheet(const QColor& c) {
    return QStringLiteral("QLabel{background-color: %1; border-radius: 4px;}").arg(rgbText(c));
}

} // namespace

DLightsConfigPage::DLightsConfigPage(QWidget* parent) : QWidget(parent), ui(new Ui_DLightsConfigPage) {
    qRegisterMetaType<colorInfoData>("colorInfoData");
    LightingImages::ensureLoaded();
    ui->setupUi(this);
    m_dragStore = new LightDragStore(this);
    initColorPalette();
    buildControls();
}

DLightsConfigPage::~DLightsConfigPage() {
    delete ui;
}

void DLightsConfigPage::initColorPalette() {
    const QStringList& colours = ColourEditor::palette();
    for (int i = 0; i < ui->paletteLabels.size() && i < colours.size(); ++i) {
        ui->paletteLabels[i]->setStyleSheet(paletteSheet(ColourEditor::paletteColour(colours[i])));
        ui->paletteLabels[i]->installEventFilter(this);
    }
}

bool DLightsConfigPage::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        const int n = ui->paletteLabels.indexOf(qobject_cast<QLabel*>(watched));
        if (n >= 0 && n < ColourEditor::palette().size())
            applyPaletteColor(ColourEditor::palette()[n]);
    }
    return QWidget::eventFilter(watched, event);
}

void DLightsConfigPage::buildControls() {
    QWidget* const directions[kDirectionCount] = {
        ui->pushButton_Right,      ui->pushButton_Left,   ui->pushButton_Up, ui->pushButton_Down,
        ui->pushButton_Dispersion, ui->pushButton_Gather, ui->pushButton_CW, ui->pushButton_UnCW};
    ui->pushButton_CW->hide();
    ui->pushButton_UnCW->hide();
    ui->horizontalLayout_12->setSpacing(8);

    const auto makeSlider = [this](QFrame* host, int index) {
        auto* slider = new sliderCustomWidget(host);
        host->layout()->addWidget(slider);
        slider->setSliderSize(140, 40);
        slider->setMargin(6);
        slider->setSteps(5);
        slider->setCurrentIndex(index);
        return slider;
    };
    m_brightness = makeSlider(ui->frame_SliderBrightness, 2);
    m_speed = makeSlider(ui->frame_SliderSpeed, 3);
    connect(m_brightness, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Brightness);
    connect(m_speed, &sliderCustomWidget::sigBackCurrentPositionNum, this,
            &DLightsConfigPage::onBackCurrentPositionNum_Speed);
    for (sliderCustomWidget* slider : {m_brightness, m_speed})
        connect(slider, &sliderCustomWidget::sigDragFinished, m_dragStore, &LightDragStore::finish);

    m_knob = new SVColorArea(ui->frame_Color);
    ui->horizontalLayout_22->addWidget(m_knob);
    connect(m_knob, &SVColorArea::sigGetRGB, this, &DLightsConfigPage::onGetRGB);
    connect(m_knob, &SVColorArea::sigMoveingStatus, this, &DLightsConfigPage::onMoveingStatus);
    connect(m_knob, &SVColorArea::sigMouseIsPress, this, &DLightsConfigPage::onSVColorAreaMouseIsPress);
    connect(ui->lineEdit_R, &QLineEdit::textChanged, this, &DLightsConfigPage::on_lineEdit_R_textChanged);
    connect(ui->lineEdit_G, &QLineEdit::textChanged, this, &DLightsConfigPage::on_lineEdit_G_textChanged);
    connect(ui->lineEdit_B, &QLineEdit::textChanged, this, &DLightsConfigPage::on_lineEdit_B_textChanged);

    m_customLights = new DCustomLightList(ui->scrollAreaWidgetContents_3, ui->verticalLayout_39, this);
    m_customLights->setSender([this](int slot) { sendCustomLight(slot); });
    connect(m_customLights, &DCustomLightList::sigCustomLightItemHaveChanged, this,
            &DLightsConfigPage::sigCustomLightItemHaveChanged);
    connect(m_customLights, &DCustomLightList::sigMessage, this,
            &DLightsConfigPage::sigSomeMessageTip_LightsConfigPage);

    auto* tips = new ModeTips(this, ui->toolButton_LightSelectTypeChanged);
    m_modeTips = tips;
    const auto group = [this](const auto& buttons) {
        auto* g = new QButtonGroup(this);
        for (const ModeButton& b : buttons)
            g->addButton(findChild<QToolButton*>(QString::fromLatin1(b.objectName)), b.id);
        return g;
    };
    m_kbGroup = group(keyboardButtons());
    m_sideGroup = group(sideButtons());
    m_directionGroup = new QButtonGroup(this);
    for (int d = 0; d < kDirectionCount; ++d)
        m_directionGroup->addButton(static_cast<QPushButton*>(directions[d]), d);
    m_colourGroup = new QButtonGroup(this);
    m_colourGroup->addButton(ui->pushButton_TopColor, 0);
    m_colourGroup->addButton(ui->pushButton_BottomColor, 1);
    connect(m_kbGroup, &QButtonGroup::idClicked, this, &DLightsConfigPage::onCurIndexChanged_KB_LightMode);
    connect(m_sideGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_Side_LightMode);
    connect(m_directionGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LedDirection);
    connect(m_colourGroup, &QButtonGroup::idClicked, this,
            &DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor);
    connect(ui->checkBox_FullColorMode, &QCheckBox::clicked, this,
            &DLightsConfigPage::on_checkBox_FullColorMode_clicked);
    connect(ui->toolButton_LightSelectTypeChanged, &QToolButton::clicked, this,
            &DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked);
    ui->toolButton_Static->setChecked(true);
    ui->toolButton_SideStatic->setChecked(true);
    ui->pushButton_TopColor->setChecked(true);
    ui->pushButton_Left->setChecked(true);

    // The tips wait until the page stands, so that no pop-up opens while it is being built.
    QTimer::singleShot(500, tips, [this, tips] {
        for (const ModeButton& b : keyboardButtons())
            tips->watch(m_kbGroup->button(b.id), [mode = b.mode] { return modeName(Keyboard, mode); });
        for (const ModeButton& b : sideButtons())
            tips->watch(m_sideGroup->button(b.id), [mode = b.mode] { return modeName(Side, mode); });
        tips->watch(ui->toolButton_LightSelectTypeChanged, nullptr);
    });
}

LightItemStore DLightsConfigPage::itemStore() const {
    m_dragStore->settle();
    return profileFile();
}

LightItemStore DLightsConfigPage::profileFile() const {
    return LightItemStore(QByteArray(m_profilePath.data()), m_profileIndex);
}

void DLightsConfigPage::setProfileIndex(int index) {
    m_profileIndex = index;
    m_customLights->setProfile(QByteArray(m_profilePath.data()), m_profileIndex);
}

void DLightsConfigPage::setProfilePath(const char* path) {
    const size_t length = path ? std::strlen(path) : 0;
    m_profilePath.fill(0);
    if (length >= m_profilePath.size()) {
        qWarning() << "lighting page: profile path too long, refused:" << length << "bytes";
        m_customLights->setProfile(QByteArray(), m_profileIndex);
        return;
    }
    if (length > 0)
        std::memcpy(m_profilePath.data(), path, length);
    m_customLights->setProfile(QByteArray(m_profilePath.data()), m_profileIndex);
}

void DLightsConfigPage::releaseRecord() {
    m_knobPressed = false;
    ui->frame_A->setEnabled(false);
    ui->frame_C->setEnabled(false);
    m_customLights->closeRenames();
}

void DLightsConfigPage::setHidInterface(MainHidInterFace* hidInterface) {
    m_hidInterface = hidInterface;
}

void DLightsConfigPage::setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side) {
    m_kbTypes = keyboard;
    m_sideTypes = side;
    showOfferedModes();
}

void DLightsConfigPage::showOfferedModes() {
    for (const ModeButton& b : keyboardButtons())
        m_kbGroup->button(b.id)->setVisible(isOffered(Keyboard, b.mode, m_kbTypes));
    for (const ModeButton& b : sideButtons())
        m_sideGroup->button(b.id)->setVisible(isOffered(Side, b.mode, m_sideTypes));
    // A later keyboard with side light gets its switch back.
    ui->frame_B->setVisible(!m_sideTypes.lightTypeList.isEmpty());
}

int DLightsConfigPage::currentCustomLightIndex() const {
    return m_customLights->currentCustomLightIndex();
}

int DLightsConfigPage::deviceSlot() const {
    return m_customLights->currentSlot();
}

void DLightsConfigPage::updateLightModeLabel() {
    // The form's texts would put fixed numbers into the R, G, B edits; they keep the edited colour.
    QLineEdit* const edits[] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    QString shown[3];
    for (int i = 0; i < 3; ++i)
        shown[i] = edits[i]->text();
    {
        const QSignalBlocker r(ui->lineEdit_R), g(ui->lineEdit_G), b(ui->lineEdit_B);
        ui->retranslateUi(this);
        for (int i = 0; i < 3; ++i)
            edits[i]->setText(shown[i]);
    }
    const int target = m_shownTarget;
    const int mode = target == Keyboard ? m_kbMode : m_sideMode;
    QString name;
    if (mode >= 0) {
        name = modeName(target, mode);
        if (name.isEmpty())
            name = modeName(target, 2);
    }
    ui->label_LightMode->setText(name);
}

void DLightsConfigPage::setSliderSteps(const lightTypeInfo& capabilities) {
    m_speed->setSteps(capabilities.SpeedMax);
    m_brightness->setSteps(capabilities.BrightnessMax);
}

void DLightsConfigPage::uncheckAll(QButtonGroup* group) {
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(true);
}

void DLightsConfigPage::checkOnly(QButtonGroup* group, int id) {
    uncheckAll(group);
    if (QAbstractButton* b = group->button(id))
        b->setChecked(true);
}

void DLightsConfigPage::loadKeyboardLightMode() {
    for (keyboardButCustom* key : DDataManager::getInstance()->getKeyButtonList()) {
        if (key)
            key->setRepaintOnColorChange(true);
    }
    m_shownTarget = Keyboard;
    ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
    setSliderSteps(m_kbTypes);
    ui->frame_D->hide();
    uncheckAll(m_kbGroup);
    const int mode = itemStore().modeInUse(Keyboard);
    if (!isOffered(Keyboard, mode, m_kbTypes)) {
        // No mode in use, DPI, or one this keyboard no longer offers: nothing is chosen or sent.
        showNoMode(Keyboard);
        return;
    }
    const int id = buttonOfMode(Keyboard, mode);
    onCurIndexChanged_KB_LightMode(id);
    checkOnly(m_kbGroup, id);
}

void DLightsConfigPage::showNoMode(int target) {
    if (target == Keyboard)
        m_kbMode = -1;
    else
        m_sideMode = -1;
    ui->label_LightMode->clear();
    showMusicUnavailable();
    // Nothing to edit: a parameter change would otherwise go to a record the page does not show.
    ui->frame_A->setEnabled(false);
    ui->frame_C->setEnabled(false);
}

void DLightsConfigPage::loadRecord(int target, int mode) {
    m_current = itemStore().loadOrCreate(target, mode);
    ui->frame_A->setEnabled(true);
    ui->frame_C->setEnabled(true);
    showRecord(target);
}

void DLightsConfigPage::showColours() {
    m_colours.showRecord(m_current);
    m_knob->showColour(m_colours.base());
    ui->pushButton_TopColor->setStyleSheet(colourButtonSheet(m_colours.editedTop()));
    ui->pushButton_BottomColor->setStyleSheet(colourButtonSheet(m_colours.editedBottom()));
    showEditedColour(m_colours.base());
    ui->pushButton_TopColor->setChecked(true);
}

// The sample and the R, G, B edits show a colour; the edits' own handling stays out of it. An edit
// that already reads its number keeps its text, and with it the place the user types at.
void DLightsConfigPage::showEditedColour(const QColor& colour) {
    ui->label_ColorShow->setStyleSheet(sampleSheet(colour));
    const int values[] = {colour.red(), colour.green(), colour.blue()};
    QLineEdit* const edits[] = {ui->lineEdit_R, ui->lineEdit_G, ui->lineEdit_B};
    for (int i = 0; i < 3; ++i) {
        const QString text = QString::number(values[i]);
        if (edits[i]->text() == text)
            continue;
        const QSignalBlocker block(edits[i]);
        edits[i]->setText(text);
    }
}

void DLightsConfigPage::showRecord(int target) {
    showColours();
    ui->checkBox_FullColorMode->setChecked(m_current.fullColor == 1);
    checkOnly(m_directionGroup, m_current.direction);
    // A stored step beyond what the keyboard offers stays stored; the knob shows the nearest end.
    const auto knob = [](sliderCustomWidget* slider, int step) {
        slider->setCurrentIndex(std::clamp(step - 1, 0, slider->ticks().steps()));
    };
    knob(m_speed, m_current.speed);
    knob(m_brightness, m_current.brightness);
    const int mode = m_current.ledType;
    itemStore().markInUse(target, mode);
    checkOnly(target == Keyboard ? m_kbGroup : m_sideGroup, buttonOfMode(target, mode));
    ui->label_LightMode->setText(modeName(target, mode));
}

void DLightsConfigPage::showControls(int target, int mode) {
    const Controls c = controlsFor(target, mode);
    ui->frame_Brightness->setVisible(c.brightness);
    ui->frame_Speed->setVisible(c.speed);
    ui->frame_DirectionMain->setVisible(c.direction);
    for (int d = 0; d < kDirectionCount; ++d)
        m_directionGroup->button(d)->setVisible(c.directions[size_t(d)]);
    ui->frame_23->setVisible(c.fullColor);
    ui->frame_25->setVisible(c.bottomColor);
    showMusicUnavailable();
}

void DLightsConfigPage::setMusicUnavailable(bool unavailable) {
    m_musicUnavailable = unavailable;
    showMusicUnavailable();
}

void DLightsConfigPage::showMusicUnavailable() {
    // A toast is gone in a moment; this stays for as long as the dark keys need a reason.
    const bool music = m_shownTarget == Keyboard && m_kbMode == kMusicalRhythm;
    ui->label_MusicUnavailable->setVisible(music && m_musicUnavailable);
}

void DLightsConfigPage::onCurIndexChanged_KB_LightMode(int indexSel) {
    const int mode = modeOfButton(Keyboard, indexSel);
    if (mode < 0)
        return;
    ui->frame_D->hide();
    m_kbMode = mode;
    if (mode == kCustom)
        openCustomLights();
    ui->label_LightMode->setText(modeName(Keyboard, mode));
    loadRecord(Keyboard, mode);
    showControls(Keyboard, mode);
    if (mode == kCustom)
        m_customLights->announceCurrent();
    emit sigSelectCurrentLightTypeIndex_KB(mode, m_current);
    sendLightSetting();
}

void DLightsConfigPage::openCustomLights() {
    // The custom-light list and its device slots live beside this page's parameters.
    ui->frame_D->show();
    loadCustomLights();
}

void DLightsConfigPage::loadCustomLights() {
    // The current custom light is announced, so the keys and the light engine take its colours.
    if (m_customLights->slotReset())
        m_customLights->setCurrentSlot(0);
    m_customLights->loadCustomLightList();
}

bool DLightsConfigPage::loadProfileCustomLight() {
    loadCustomLights();
    return m_customLights->currentRow() != nullptr;
}

void DLightsConfigPage::onCurIndexChanged_Side_LightMode(int indexSel) {
    const int mode = modeOfButton(Side, indexSel);
    if (mode < 0)
        return;
    m_sideMode = mode;
    ui->label_LightMode->setText(modeName(Side, mode));
    loadRecord(Side, mode);
    showControls(Side, mode);
    emit sigSelectCurrentLightTypeIndex_Side(mode, m_current);
    sendLightSetting();
}

void DLightsConfigPage::onCurIndexChanged_LedDirection(int selIndex) {
    if (selIndex < 0 || selIndex >= kDirectionCount)
        return;
    checkOnly(m_directionGroup, selIndex);
    m_current.direction = selIndex;
    saveAndSend(4);
}

void DLightsConfigPage::onBackCurrentPositionNum_Brightness(int currPositionIndex) {
    m_current.brightness = currPositionIndex + 1;
    saveAndSend(2, m_brightness->isDragging());
}

void DLightsConfigPage::onBackCurrentPositionNum_Speed(int currPositionIndex) {
    m_current.speed = currPositionIndex + 1;
    saveAndSend(3, m_speed->isDragging());
}

void DLightsConfigPage::on_checkBox_FullColorMode_clicked() {
    m_current.fullColor = ui->checkBox_FullColorMode->isChecked() ? 1 : 0;
    saveAndSend(1);
}

void DLightsConfigPage::saveAndSend(int cause, bool dragging) {
    if (m_knobPressed)
        return;
    // No mode shown (none in use, or none this keyboard offers): there is no item to change.
    if (m_current.ledType < 0 || !ui->frame_A->isEnabled())
        return;
    if (cause == 0)
        m_colours.writeInto(m_current);
    // A drag's steps are seen and sent at once; a write per step on this thread would hold up
    // every step by a flushed file write.
    if (dragging)
        m_dragStore->during(profileFile(), m_current);
    else
        itemStore().store(m_current);
    emit sigLightConfigHaveChanged(cause, m_current);
    sendLightSetting();
}

void DLightsConfigPage::sendLightSetting() {
    const bool side = m_current.hidType == Side;
    lightreport::Report report;
    if (lightreport::build(m_current, side ? m_sideTypes : m_kbTypes, QDateTime::currentMSecsSinceEpoch(),
                           report))
        sendReport(report.data(), side);
}

bool DLightsConfigPage::sendReport(const unsigned char* report, bool side) {
    if (!m_hidInterface)
        return false;
    if (m_hidInterface->sendHidBuff(report) < 0) {
        qWarning().noquote() << (side ? "USB serial port [Write Side Led] Failed ..."
                                      : "USB serial port [Write Led] Failed ...");
        return false;
    }
    qDebug().noquote() << QStringLiteral("USB serial port [Write %1Led] Successful ... ledType:%2")
                              .arg(side ? QStringLiteral("Side ") : QString())
                              .arg(int(report[6]));
    return true;
}

void DLightsConfigPage::openTarget(int target) {
    const lightTypeInfo& caps = target == Keyboard ? m_kbTypes : m_sideTypes;
    setSliderSteps(caps);
    m_shownTarget = target;
    ui->stackedWidget->setCurrentWidget(target == Keyboard ? ui->page_KeyboardLightMode
                                                           : ui->page_SideLightMode);
    int mode = itemStore().modeInUse(target);
    if (target == Side && !isOffered(Side, mode, caps)) {
        // None in use, or one the side light no longer lists: its first listed mode, never an item
        // for a mode that does not exist.
        mode = -1;
        for (int listed : caps.lightTypeList) {
            if (isOffered(Side, listed, caps)) {
                mode = listed;
                break;
            }
        }
    }
    if (!isOffered(target, mode, caps)) {
        uncheckAll(target == Keyboard ? m_kbGroup : m_sideGroup);
        showNoMode(target);
        return;
    }
    (target == Keyboard ? m_kbMode : m_sideMode) = mode;
    loadRecord(target, mode);
    showControls(target, mode);
    if (target == Keyboard && mode == kCustom)
        ui->frame_D->show();
}

void DLightsConfigPage::on_toolButton_LightSelectTypeChanged_clicked() {
    if (m_shownTarget == Keyboard) {
        if (m_sideTypes.lightTypeList.isEmpty()) {
            emit sigSomeMessageTip_LightsConfigPage(tr("The device has no atmosphere lamp"));
            return;
        }
        ui->frame_D->hide();
        openTarget(Side);
    } else {
        openTarget(Keyboard);
    }
}

void DLightsConfigPage::showLightTarget(int hidType, int ledType) {
    Q_UNUSED(ledType)
    // The keyboard's setting, already stored, is newer than what a drag has not yet written.
    m_dragStore->drop();
    // The switch below opens the other page, so start from the one the keyboard did not report.
    m_shownTarget = hidType != 0 ? Keyboard : Side;
    ui->frame_D->hide();
    on_toolButton_LightSelectTypeChanged_clicked();
    // A reported mode this page does not offer leaves no record shown, and nothing to pass on.
    if (!ui->frame_A->isEnabled())
        return;
    // Custom reported as the keyboard's mode shows a custom light as choosing Custom does; without
    // it the keys would go on showing what they showed before.
    if (hidType == Keyboard && m_kbMode == kCustom)
        openCustomLights();
    emit sigLightConfigHaveChanged(-1, m_current);
}

void DLightsConfigPage::sendProfileLight() {
    const LightItemStore store = itemStore();
    for (int target : {int(Keyboard), int(Side)}) {
        const lightTypeInfo& caps = target == Keyboard ? m_kbTypes : m_sideTypes;
        const int mode = store.modeInUse(target);
        // None in use, or one this keyboard does not offer: the tab would send nothing either.
        if (!isOffered(target, mode, caps))
            continue;
        lightreport::Report report;
        if (lightreport::build(store.loadOrCreate(target, mode), caps, QDateTime::currentMSecsSinceEpoch(),
                               report))
            sendReport(report.data(), target == Side);
    }
}

void DLightsConfigPage::sendCurrentCustomLight() {
    // Only a custom light that holds a slot of the keyboard is written to it.
    if (m_customLights->currentSlot() != -1)
        sendCustomLight(m_customLights->currentSlot());
}

void DLightsConfigPage::sendCustomLight(int slot) {
    // The colours as painted, as the profile keeps them: the keyboard darkens its slot by the
    // brightness of the setting that follows. The keys' light colours are the preview's, darkened
    // already on every tick after a paint, so keys painted earlier would go out darker than the
    // key painted last.
    QList<QColor> colours;
    for (keyboardButCustom* key : DDataManager::getInstance()->getKeyButtonList())
        colours.append(key ? key->getCustomLightColor() : QColor(0, 0, 0));
    const QVector<customlight::Packet> packets = customlight::packets(slot, customlight::grid(colours));
    for (int p = 0; p < packets.size(); ++p)
        sendCustomLightPacket(slot, p, packets[p].data());
    // The keyboard takes the packets in before it is told to show the slot.
    QThread::msleep(5);
    lightreport::Report report;
    if (lightreport::buildAfterCustomLight(m_current, m_kbTypes, report))
        sendReport(report.data(), m_current.hidType == Side);
}

void DLightsConfigPage::sendCustomLightPacket(int slot, int packet, const unsigned char* report) {
    if (!m_hidInterface || m_hidInterface->sendHidBuff(report) < 0)
        qWarning().noquote() << "USB serial port [Write custom-Led] Failed ... slot" << slot << "packet"
                             << packet;
}

void DLightsConfigPage::selectCustomLightSlot(int hidType, int ledType, int usingCustomIndex) {
    Q_UNUSED(hidType)
    Q_UNUSED(ledType)
    // The keyboard shows its custom light: the keyboard page, with that slot's light current.
    m_customLights->setCurrentSlot(usingCustomIndex == 0 || usingCustomIndex == 1 ? usingCustomIndex : -1);
    if (m_shownTarget != Keyboard) {
        m_shownTarget = Keyboard;
        ui->stackedWidget->setCurrentWidget(ui->page_KeyboardLightMode);
        setSliderSteps(m_kbTypes);
    }
    ui->frame_D->show();
    m_customLights->setSlotReset(false);
    onCurIndexChanged_KB_LightMode(buttonOfMode(Keyboard, kCustom));
    m_customLights->setSlotReset(true);
    emit sigLightConfigHaveChanged(-1, m_current);
}

void DLightsConfigPage::onGetRGB(int r, int g, int b) {
    const QColor colour(r, g, b);
    m_colours.picked(colour);
    m_knob->showColour(colour);
    showEditedColour(colour);
    // The chosen colour button shows what the release will store.
    (m_colours.topSelected() ? ui->pushButton_TopColor : ui->pushButton_BottomColor)
        ->setStyleSheet(colourButtonSheet(colour));
}

void DLightsConfigPage::onMoveingStatus(int valueRotate, int) {
    const std::optional<QColor> colour = ColourEditor::shade(m_colours.base(), valueRotate);
    if (!colour)
        return;
    m_colours.shaded(*colour);
    showEditedColour(*colour);
    (m_colours.topSelected() ? ui->pushButton_TopColor : ui->pushButton_BottomColor)
        ->setStyleSheet(colourButtonSheet(*colour));
}

void DLightsConfigPage::onSVColorAreaMouseIsPress(bool isMousePress) {
    // A release whose press the page let go of (the profile went meanwhile) stores nothing.
    if (!isMousePress && !m_knobPressed)
        return;
    m_knobPressed = isMousePress;
    saveAndSend(0);
}

void DLightsConfigPage::onColorItemSelcSignal(QColor colour) {
    m_colours.applied(colour, m_knobPressed);
    // A held knob keeps its own marker: it is the pointer that places it then.
    if (!m_knobPressed)
        m_knob->showColour(colour);
    // The edits only show the colour: a focused one that heard its new number would apply it with
    // the other edits' numbers of before, in the middle of this colour's own save.
    showEditedColour(colour);
    (m_colours.topSelected() ? ui->pushButton_TopColor : ui->pushButton_BottomColor)
        ->setStyleSheet(colourButtonSheet(colour));
    saveAndSend(0);
}

void DLightsConfigPage::applyPaletteColor(const QString& colour) {
    onColorItemSelcSignal(ColourEditor::paletteColour(colour));
    if (m_current.ledType == kCustom)
        emit sigLightConfigHaveChanged_Custom(0, m_current);
}

void DLightsConfigPage::onCurIndexChanged_LightTopOrBottomColor(int selIndex) {
    const QColor base = m_colours.select(selIndex == 0, m_current);
    showEditedColour(base);
    m_knob->showColour(base);
}

void DLightsConfigPage::typedValue(QLineEdit* edit, int component, const QString& text) {
    if (!edit->hasFocus())
        return;
    const ColourEditor::Typed typed = m_colours.typed(text);
    if (!typed.accepted) {
        // The edit keeps the focus, so the value put back is then applied like a typed one.
        edit->setText(typed.putBack);
        return;
    }
    switch (component) {
    case 0:
        applyTypedRed(typed.value);
        break;
    case 1:
        applyTypedGreen(typed.value);
        break;
    default:
        applyTypedBlue(typed.value);
        break;
    }
}

void DLightsConfigPage::applyTypedRed(int value) {
    onColorItemSelcSignal(QColor(value, editValue(ui->lineEdit_G), editValue(ui->lineEdit_B)));
}

void DLightsConfigPage::applyTypedGreen(int value) {
    onColorItemSelcSignal(QColor(editValue(ui->lineEdit_R), value, editValue(ui->lineEdit_B)));
}

void DLightsConfigPage::applyTypedBlue(int value) {
    onColorItemSelcSignal(QColor(editValue(ui->lineEdit_R), editValue(ui->lineEdit_G), value));
}

void DLightsConfigPage::on_lineEdit_R_textChanged(QString arg1) {
    typedValue(ui->lineEdit_R, 0, arg1);
}

void DLightsConfigPage::on_lineEdit_G_textChanged(QString arg1) {
    typedValue(ui->lineEdit_G, 1, arg1);
}

void DLightsConfigPage::on_lineEdit_B_textChanged(QString arg1) {
    typedValue(ui->lineEdit_B, 2, arg1);
}
