#pragma once

#include "DDataManager.h"

#include <QDialog>

#include <array>

class QKeyEvent;
class QPaintEvent;
class QPushButton;

// The macro editor: a frameless tool window of its own size that the main window opens over a
// dimming overlay and that deletes itself when closed. Its close signal comes after the macro
// recording hook has been switched off.
class DMacroPage : public QDialog {
    Q_OBJECT

public:
    static constexpr int pathBufferSize = 256;

    explicit DMacroPage(QWidget* parent = nullptr);
    ~DMacroPage() override;

    // Copies the macro file path (local 8-bit); a path of 256 bytes or more is refused with a
    // log line and leaves the editor without a file. Called before the editor is shown.
    void setMacroFilePath(const char* path);
    const char* macroFilePath() const { return m_macroFilePath.data(); }
    // Whether the recording hook is on for this editor.
    bool isRecording() const { return m_recording; }

signals:
    void sigMacroPageClose();

public slots:
    void onKeyboardRecviveStream(int keyCode, int scCode, int flag, int hookFlag);
    void onMouseRecviveStream(int nCode, WPARAM wParam, LPARAM lParam);
    // Starts recording when it is off, stops it when it is on. The hook is switched through the
    // data object, whose answer decides: a hook that cannot be installed leaves recording off.
    void switchRecordStatus();
    void on_pushButton_Close_clicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void closeEditor();

    std::array<char, pathBufferSize> m_macroFilePath{};
    QPushButton* m_closeButton = nullptr;
    bool m_closing = false;
    bool m_recording = false;
};
