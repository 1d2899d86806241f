// The shown keyboard's view and what belongs to it: the view itself with its drag overlay, the
// grid of its key buttons by LED-matrix row and column, its zoom, and the custom-light colours
// painted on its keys and kept in the profile. Rebuilt for every shown keyboard; while none is
// shown every call does nothing. It is the view the light routing drives.
#pragma once

#include "DLightRouting.h"
#include "hidStructInfoAll.h"

#include <QByteArray>
#include <QString>

class QWidget;
class dragShowArea;
class hidDeviceJoinFrame;
class keyboardButCustom;
class sideLightButtonCustom;

class DKeyboardViewState : public DLightRouting::View {
public:
    static constexpr int rows = DLightRouting::rows;
    static constexpr int columns = DLightRouting::columns;
    using KeyGrid = DLightRouting::KeyGrid;

    DKeyboardViewState() = default;
    ~DKeyboardViewState() override;
    DKeyboardViewState(const DKeyboardViewState&) = delete;
    DKeyboardViewState& operator=(const DKeyboardViewState&) = delete;

    // The view of record inside host, at zoom 1.0, with the overlay below it; the previous view
    // goes first. The key grid fills once the key layer has published itself to the data object
    // (a model without a layout file keeps it empty).
    void build(const hidStructInfoAll& record, QWidget* host);
    // The view goes, and the data object's tables that point at its keys are emptied.
    void clear();

    // The light tab's look (overlay above the view, light colours, side lights shown) or the
    // assignment look of the other tabs, with every key selectable again.
    void setLightTab(bool on);

    hidDeviceJoinFrame* view() const { return m_view; }
    dragShowArea* overlay() const { return m_overlay; }

    // One step of 0.1 between 1.0 and 2.0; false at the bound. The bound is tested on the shown
    // text, so ten steps land exactly on "1.1" to "2.0" although the float sum is not exact.
    bool zoomIn();
    bool zoomOut();
    float zoom() const { return m_zoom; }
    QString zoomText() const { return m_zoomText; }

    // The profile the custom-light colours are read from and stored in, and the layer (0 Default,
    // 1 FN) whose items the key tips describe.
    void setProfile(const QByteArray& path, int index, int layer);

    // What the light routing asks of the view.
    const KeyGrid& keyGrid() const override { return m_keys; }
    QList<sideLightButtonCustom*> sideLights() const override;
    void dropRectSelection() override;
    void setCustomLook(bool on) override;
    void setKeysSelectable(bool on) override;
    void selectRect(int left, int top, int right, int bottom) override;
    void hoverAt(int x, int y) override;
    void setOneKeySelect(bool pressed) override;
    void setOneKeyMode(bool overAKey) override;
    void paintSelection(const QColor& colour) override;
    void storeCustomLight(int customLightIndex) override;
    void loadCustomLight(const QString& customLightIndex) override;

private:
    bool step(float delta, const char* boundText);

    QWidget* m_container = nullptr;
    hidDeviceJoinFrame* m_view = nullptr;
    dragShowArea* m_overlay = nullptr;
    KeyGrid m_keys = {};
    int m_layoutKeyCount = 0;
    float m_zoom = 1.0f;
    QString m_zoomText = QStringLiteral("1.0");
    QByteArray m_profilePath;
    int m_profileIndex = 1;
};
