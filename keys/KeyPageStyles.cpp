#include "KeyPageStyles.h"

QString KeyPageStyles::comboBox(const QString& selection) {
    return QString::fromUtf8(
               "QComboBox{background-color: rgb(26, 27, 49); padding-left: 5px; border: 1px solid rgb(209, "
               "209, 209);"
               " font: 75 10pt \"微软雅黑\"; color: rgb(175, 175, 175); border-radius: 4px;}"
               "QComboBox:hover{border: 1px solid rgb(255, 143, 31);}"
               "QComboBox QAbstractItemView{background-color: rgb(32, 32, 55); color: rgb(175, 175, 175);"
               " selection-background-color: rgb(%1); selection-color: rgb(26, 27, 49); outline: none;}"
               "QComboBox QAbstractItemView::item{min-height: 40px; padding-left: 10px;}"
               "QComboBox::drop-down{subcontrol-origin: padding; subcontrol-position: top right; width: 20px;"
               " padding-right: 3px; background: transparent;}"
               "QComboBox::down-arrow{image: url(:/images/publicIco/comboxDef.png); width: 14px; height: "
               "14px;}"
               "QComboBox::down-arrow:on{image: url(:/images/publicIco/comboxSel.png);}")
        .arg(selection);
}

QString KeyPageStyles::radioPage() {
    return QString::fromUtf8(
        "QLabel, QRadioButton{color: rgb(175, 175, 175); font: 75 10pt \"微软雅黑\";}"
        "QRadioButton{min-height: 18px;}"
        "QRadioButton:checked{color: rgb(255, 143, 31);}"
        "QRadioButton::indicator:checked{background-color: rgb(255, 143, 31); border-radius: 6px;"
        " border: 2px solid rgb(240, 240, 255);}");
}

QString KeyPageStyles::textPage() {
    return QString::fromUtf8(
        "QLabel{color: rgb(175, 175, 175); font: 75 10pt \"微软雅黑\";}"
        "QTextEdit{color: rgb(175, 175, 175); font: 75 10pt \"微软雅黑\"; background-color: rgb(26, 27, 49);"
        " border: 1px solid rgb(175, 175, 175); border-radius: 4px;}"
        "QTextEdit:hover, QTextEdit:focus{border: 1px solid rgb(255, 143, 31);}");
}

QString KeyPageStyles::accentButtons() {
    return QString::fromUtf8(
        "QPushButton{color: rgb(255, 143, 31); font: 75 11pt \"微软雅黑\"; border: 3px solid rgb(52, 52, 86);"
        " border-radius: 8px; padding: 0px 8px;}"
        "QPushButton:hover, QPushButton:pressed{border-color: rgb(255, 143, 31);}");
}

QString KeyPageStyles::scrollBar(const QString& scope) {
    return QStringLiteral(
               "%1QScrollBar:vertical{width: 4px; background: transparent; margin: 3px 0px 3px 0px;}"
               "%1QScrollBar::handle:vertical{background: rgb(75,75,111); min-height: 20px; border-radius: "
               "2px;}"
               "%1QScrollBar::handle:vertical:hover{background: rgb(255,143,31);}"
               "%1QScrollBar::add-page:vertical, %1QScrollBar::sub-page:vertical{background: rgb(52,52,86);"
               " border-radius: 2px;}"
               "%1QScrollBar::add-line:vertical, %1QScrollBar::sub-line:vertical{height: 0px;}")
        .arg(scope.isEmpty() ? QString() : scope + QLatin1Char(' '));
}
