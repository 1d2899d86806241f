// The launch application page: the user picks a program file, stored at once as the key's item;
// the computer starts it when the key is pressed.
#pragma once

#include "DKeyFunctionPage.h"

#include <functional>

class QLabel;
class QPushButton;
class QTextEdit;

class DKeyWithAppPage : public DKeyFunctionPage {
    Q_OBJECT
public:
    // Asks the user for a file: (parent, caption, start folder, filters) -> path, empty when cancelled.
    using FileChooser = std::function<QString(QWidget*, const QString&, const QString&, const QString&)>;

    explicit DKeyWithAppPage(QWidget* parent = nullptr);

    void updateLanguage() override;
    void loadKeyOperateInfo() override;
    // Tests choose without a dialog.
    void setFileChooser(FileChooser chooser) { m_chooser = std::move(chooser); }
    QString shownPath() const;
    // The desktop folder when there is one, else the home folder.
    static QString startFolder();

public slots:
    void on_pushButton_selectAppPath_clicked();

private:
    void retranslateForm();

    QLabel* label_10 = nullptr;
    QTextEdit* textEdit_appPath = nullptr;
    QPushButton* pushButton_selectAppPath = nullptr;
    FileChooser m_chooser;
};
