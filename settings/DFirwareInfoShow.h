#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QString>

class DFirwareInfoItem;
class QFrame;
class QScrollArea;
class QVBoxLayout;

// The firmware information: for every device the maker SDK enumerates when the dialog opens, its
// firmware title, version and build time, one row each in title order. Opened modally by a
// double-click on the settings dialog's logo; it loads once, 200 ms after it was made.
class DFirwareInfoShow : public QDialog {
    Q_OBJECT

public:
    explicit DFirwareInfoShow(QWidget* parent = nullptr);

    void showInfoMap(QMap<QString, QString> info);
    void clearInfoItems();
    // The rows in list order, for tests.
    QList<DFirwareInfoItem*> rows() const;

public slots:
    void onLoadingFirmwareInfo();

private:
    void buildForm();

    QFrame* frame_26 = nullptr;
    QFrame* frame_2 = nullptr;
    QWidget* scrollAreaWidgetContents_2 = nullptr;
    QVBoxLayout* verticalLayout_17 = nullptr;
    QVBoxLayout* rowsLayout = nullptr;
};
