// The custom lights of the current profile as rows of the lighting page's Custom mode: one row per
// stored custom light in stored order, one current row, and the keyboard's two device slots, which
// a tick of a row's "Using" box moves. The list stores slot moves in the profile at once and has the
// page write a custom light that gained a slot to the keyboard.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <list>

class DCustomLightListItem;
struct customLightNode;
class QVBoxLayout;
class QWidget;

class DCustomLightList : public QObject {
    Q_OBJECT
public:
    // container: the widget the rows belong to; layout: its layout, whose last item (a spacer)
    // stays last.
    DCustomLightList(QWidget* container, QVBoxLayout* layout, QObject* parent = nullptr);

    void setProfile(const QByteArray& path, int index);
    // How a custom light reaches device slot s (the page's packets and report).
    void setSender(std::function<void(int slot)> send) { m_send = std::move(send); }

    int currentSlot() const { return m_currentSlot; }
    void setCurrentSlot(int slot) { m_currentSlot = slot; }
    bool slotReset() const { return m_slotReset; }
    void setSlotReset(bool on) { m_slotReset = on; }

    const QList<DCustomLightListItem*>& rows() const { return m_rows; }
    DCustomLightListItem* currentRow() const { return m_current; }
    // The current row's index as a number; -1 without a current row.
    int currentCustomLightIndex() const;

    // Rows as the profile holds them (made anew only when they differ); the light in use in the
    // current slot becomes current.
    void loadCustomLightList();
    void clearCustomLightList();
    // Every row's rename editor closed unsaved: the names typed were for the profile shown then.
    void closeRenames();
    // Tells the device page which custom light is current (nothing without a current row).
    void announceCurrent();

public slots:
    void onCustomLightItemMouseClicked(QString strCustomLightIndex, QString strCustomLightName);
    void onModifyCustomLightItemNameIsEmpty();
    void onModifyCustomLightItemNameSuccess();
    void onModifyCustomLightItemNameFailed();
    void onCustomLightUsingStatus(bool isUsing);

signals:
    void sigCustomLightItemHaveChanged(int flagIndex, QString strCustomLightIndex,
                                       QString strCustomLightName);
    void sigMessage(QString strTip);

private:
    // Whether the rows show exactly these stored lights, in this order.
    bool rowsShow(const std::list<customLightNode>& nodes) const;
    void select(DCustomLightListItem* row);
    void storeUsing(DCustomLightListItem* row, bool isUsing, int slot);

    QWidget* m_container;
    QVBoxLayout* m_layout;
    QByteArray m_path;
    QByteArray m_index = "1";
    std::function<void(int)> m_send;
    QList<DCustomLightListItem*> m_rows;
    DCustomLightListItem* m_current = nullptr;
    int m_currentSlot = -1;
    bool m_slotReset = true;
};
