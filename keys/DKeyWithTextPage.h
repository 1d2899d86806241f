// The text page: OK gives the key a text of up to 5,000 characters, which the computer types when
// the key is pressed (through the clipboard).
#pragma once

#include "DKeyFunctionPage.h"
class QPushButton;

class QLabel;
class QTextEdit;

class DKeyWithTextPage : public DKeyFunctionPage {
    Q_OBJECT
public:
    explicit DKeyWithTextPage(QWidget* parent = nullptr);

    void updateLanguage() override;
    void loadKeyOperateInfo() override;
    QString text() const { return m_text; }

public slots:
    void on_textEdit_keyText_textChanged();
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void retranslateForm();

    QLabel* label_8 = nullptr;
    QTextEdit* textEdit_keyText = nullptr;
    QPushButton* pushButton_OK = nullptr;
    QPushButton* pushButton_Cancel = nullptr;
    QString m_text;
};
