// The Disable page: OK gives the key the disable item, so once the profile is downloaded the key
// does nothing.
#pragma once

#include "DKeyFunctionPage.h"
#include "KeyConfirmForm.h"

class DKeyDisablePage : public DKeyFunctionPage {
    Q_OBJECT
public:
    explicit DKeyDisablePage(QWidget* parent = nullptr);

    void updateLanguage() override;
    void loadKeyOperateInfo() override;
    QString keyLabelText() const;

public slots:
    void on_pushButton_OK_clicked();
    void on_pushButton_Cancel_clicked();

private:
    void retranslateForm(const char* keyText);
    KeyConfirmForm ui;
    bool m_loaded = false;
};
