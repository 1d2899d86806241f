// The profile menu that opens above the profile button: five entries, each firing on the release
// of a mouse button over it. The close signal always comes first, so the pop-up is gone before the
// profile operation starts.
#pragma once

#include <QWidget>

class QFrame;
class QLabel;

class DProfileMenuToolWidget : public QWidget {
    Q_OBJECT
public:
    explicit DProfileMenuToolWidget(QWidget* parent = nullptr);
    ~DProfileMenuToolWidget() override;

    QLabel* entry(const QString& objectName) const;

signals:
    void sigCloseMenuWidow();
    void sigProfileCreate();
    void sigProfileExport();
    void sigProfileImport();
    void sigProfileDelete();
    void sigProfileModifyName();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QFrame* frame_Normal = nullptr;
    QLabel* label_CreateNew = nullptr;
    QLabel* label_Delete = nullptr;
    QLabel* label_Export = nullptr;
    QLabel* label_Import = nullptr;
    QLabel* label_ModifyNanme = nullptr;
};
