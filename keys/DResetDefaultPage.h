// The Default page: OK removes the key's item, so the key does its own function again, and the
// profile's copy of a macro the key was the last to play.
#pragma once

#include "DKeyFunctionPage.h"
#include "KeyConfirmForm.h"

class DResetDefaultPage : public DKeyFunctionPage {
    Q_OBJECT
public:
    explicit DResetDefaultPage(QWidget* parent = nullptr);

    void updateLanguage() override;
    void loadKeyOperateInfo() override;
    // Forgets the page's key (code -1, label "NULL").
    void clearKey();
    QString keyLabelText() const;

public slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void retranslateForm(const char* keyText);
    void showKeyName();

    KeyConfirmForm ui;
    bool m_loaded = false;
};
