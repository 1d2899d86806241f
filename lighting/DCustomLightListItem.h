// One row of the custom-light list: the "Using" box and the light's name. A press selects the row,
// ticking the box asks for a device slot, and a double-click opens an editor that renames the light
// in the current profile. The row keeps its values only for showing them and for its signals; the
// lighting page decides which row is selected and which boxes are ticked.
#pragma once

#include <QByteArray>
#include <QString>
#include <QWidget>

class Ui_DCustomLightListItem;

class DCustomLightListItem : public QWidget {
    Q_OBJECT
public:
    // The name field of a stored custom light holds this many bytes of UTF-8 text.
    static constexpr int kNameBytes = 63;

    explicit DCustomLightListItem(QWidget* parent = nullptr);
    ~DCustomLightListItem() override;

    void setData(QString index, QString name, QString isUsing, int usingFlagIndex);
    void setSelectedStyle(bool selected);
    void setUsingChecked(bool checked);
    void setIsUsing(const QString& isUsing) { m_isUsing = isUsing; }
    void setUsingFlagIndex(int usingFlagIndex) { m_usingFlagIndex = usingFlagIndex; }
    // The rename editor closed as Cancel closes it; the row shows its name again.
    void closeRename();
    bool isRenaming() const;

    QString getIndex() const { return m_index; }
    QString getName() const { return m_name; }
    QString getIsUsing() const { return m_isUsing; }
    int getUsingFlagIndex() const { return m_usingFlagIndex; }

    // The longest start of a name that fits the stored field, cut between characters as they are
    // seen (an emoji with its modifiers stays whole or goes whole).
    static QString fitName(const QString& name);

signals:
    void sigCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void sigCustomLightUsingStatus(bool isUsing);
    void sigModifyCustomLightItemNameIsEmpty();
    void sigModifyCustomLightItemNameSuccess();
    // The profile refused the new name; the row keeps showing the old one.
    void sigModifyCustomLightItemNameFailed();

private slots:
    void on_checkBox_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_Cancel_clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    Ui_DCustomLightListItem* ui = nullptr;
    QString m_index = QStringLiteral("-1");
    QString m_name;
    QString m_isUsing;
    int m_usingFlagIndex = -1;
    // The layer file and profile shown when the editor opened: the name typed is for that light.
    QByteArray m_renamePath;
    QByteArray m_renameIndex;
};
