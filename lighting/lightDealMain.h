// The light engine of the shown keyboard: it steps the keyboard and side effects on their own
// clocks, turns each step into preview colours on the key and side-light buttons of the keyboard
// view, and keeps the keyboard in step (colour stream when wired, synchronisation frames behind a
// receiver). The device page starts and stops it per shown keyboard. Its calls are made on the GUI
// thread. The clock's hand-overs reach it there while the picture is on screen; while it is off
// screen (window in the tray or minimised, its page not shown) the clock's thread itself steps the
// effects and sends the stream, so the GUI thread sleeps through the ticks. One lock guards what both
// threads touch; widgets are only ever touched on the GUI thread.
#pragma once

#include "FrequencySpectrum.h"
#include "LightBrightness.h"
#include "LightReportSink.h"
#include "LightTickClock.h"
#include "MusicRhythm.h"
#include "dravik_sdk.h"
#include "hidStructInfoAll.h"
#include "lightEffectParams.h"
#include "lightTypeInfo.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>

class MainHidInterFace;
class keyboardButCustom;
class sideLightButtonCustom;
class QTimer;
class DSoundCardAudioCapture;
class SpectrumAnalyser;
class PulseDefaultSink;

class lightDealMain : public QObject {
    Q_OBJECT
public:
    static constexpr int kRows = 6;
    static constexpr int kColumns = 22;
    static constexpr int kKeys = kRows * kColumns;
    static constexpr int kSideLeds = 60;
    static constexpr int kCustomMode = 10;
    static constexpr int kMusicMode = 100;

    explicit lightDealMain(QObject* parent = nullptr);
    ~lightDealMain() override;

    void setDeviceInfo(hidStructInfoAll record);
    void setLightTypeInfo(lightTypeInfo keyboard, lightTypeInfo side);
    void setHidInterface(MainHidInterFace* hidInterface);
    // Reports go here instead of the worker (tests); null goes back to the worker. A sink must stay
    // alive until it is replaced or the engine is gone, and take reports on the clock's thread too.
    void setReportSink(LightReportSink* sink);

    // A mode chosen starts its effect afresh; a changed record changes the running effect in place,
    // unless it holds another mode, which then starts as if chosen. The keyboard's own reports of
    // its setting arrive as changed records: all four calls end in the same update.
    int setKeyboardColorInfoDataStu(colorInfoData data);
    int setSideColorInfoDataStu(colorInfoData data);
    int setKeyboardColorInfoDataStuHaveChanged(colorInfoData data);
    int setSideColorInfoDataStuHaveChanged(colorInfoData data);

    void updateCustomLightColors(int cause, int usingFlagIndex);
    void setInteractKeyPoint(int indexX, int indexY);
    void initMusicalRhythm(int layoutKeyCount, int bandCount, double lowHz, double highHz);
    void loadProfileLightConfig();

    void setUpdateUiEnabled(bool enabled);
    void setLightThreadsRunning(bool running);
    void setLightSynchronize(bool on);
    bool isKbLightThreadRunning() const { return kbThreadRunning; }
    bool isSideLightThreadRunning() const { return sideThreadRunning; }

    // The key grid, row-major; the device page writes it whole when the engine starts.
    void setKeyButton(int row, int column, keyboardButCustom* button);
    keyboardButCustom* keyButton(int row, int column) const;
    void setSideLightButtons(QList<sideLightButtonCustom*> buttons);
    QList<sideLightButtonCustom*> getSideLightButtons() const { return sideButtons; }

    // Read-only views for the device page, tests and tools.
    colorInfoData keyboardColorInfo() const { return kbColorInfo; }
    colorInfoData sideColorInfo() const { return sideColorInfo_; }
    // The key's preview colour (invalid before the first frame).
    QColor frameColor(int row, int column) const;
    QColor sidePreviewColor(int index) const;
    bool isUpdateUiEnabled() const { return updateUiEnabled; }
    // Whether the clock's thread steps and sends by itself (the picture off screen), the GUI thread
    // left asleep.
    bool isStreamingOffScreen() const { return offScreenStreaming.load(); }
    bool isLightSynchronizing() const { return lightSynchronize; }
    bool isReceiverStyle() const { return deviceInfo.hidUsbOrDongle != 0; }
    QPoint interactKeyPoint() const;
    int rhythmKeyCount() const { return rhythmKeys; }
    int rhythmBandCount() const { return rhythmBands; }
    int keyboardTickPeriod() const;
    int sideTickPeriod() const;
    // Whether the side effect's clock is ticking (not for a keyboard without side light).
    bool isSideClockTicking() const;
    // The clock behind the ticks (its wake-ups and hand-overs).
    const LightTickClock& tickClock() const;
    // Whether the keyboard picture is on screen: a key or side-light button shown in a window that
    // is not minimised. Off screen, the preview tick paints nothing; the frame is still computed.
    bool isPreviewOnScreen() const;
    QMap<int, int> speedRespondLevelMap() const;
    bool isMusicRunning() const { return musicRunning; }
    // The last start failed or the server went away, and no start has succeeded since; kept when
    // the mode is left, so choosing it again says so at once.
    bool isMusicUnavailable() const { return musicUnavailable; }
    const MusicRhythm& musicRhythm() const { return music; }
    QVector<int> musicColumnLevels() const { return columnLevels; }

    // One step of each effect and the reports of one send tick, as the ticks do them.
    void stepKeyboard();
    void stepSide();
    void sendAllColorStream();
    void sendLightSyncFrame();

signals:
    // Music mode found no sound to capture (no sound server); once until a start succeeds again.
    void sigMusicCaptureFailed();
    // The sound server went away while music mode was recording, also as a start after a recording
    // that fails; once until a start succeeds again (the poll starts the capture again when a
    // server answers).
    void sigMusicCaptureLost();
    // isMusicUnavailable() changed: for what the page shows beside the music controls, which stays
    // while the toasts above are gone.
    void sigMusicUnavailableChanged(bool unavailable);

public slots:
    void onSendLightSynchronize0x17Cmd();
    // A hand-over of the clock on the GUI thread: every tick due at this moment.
    void onTicksDue();
    // The music mode: the audio an analysis reads (a copy of its own, handed over at the analysis'
    // cadence), a finished analysis, the 1 s poll for a server while the capture does not record,
    // the default output as the server names it (the poll's answer, or the recording capture's).
    void onSendCaptureAudioData(QByteArray data);
    void onSpectrumChanged(FrequencySpectrum spectrum);
    void onAudioOutputDevListChanging();
    void onDefaultOutputAnswered(const QString& name);
    void onMusicCaptureStarted(bool ok);
    void onMusicCaptureEnded();
    void onDviceUpdateAllKeyColor();
    void onDviceUpdateAllSideLightColor();
    void onDviceUpdateAllKeyColorUI();
    void onDviceUpdateAllSideLightColorUI();
    void onDviceUpdateAllKeyColorSendKeyboardHid();

protected:
    // A key or side-light button coming on screen while the preview was held shows the current
    // frame at once.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using Lock = std::lock_guard<std::recursive_mutex>;
    // The SDK's frame callbacks carry no context: they reach the one engine through this.
    static inline lightDealMain* frameEngine = nullptr;
    static bool inGrid(int row, int column);
    // The clock's thread: steps and sends here while off screen, else passes the hand-over on.
    void onClockHandOver();
    void runTicks(const LightTickClock::Due& due, bool onGuiThread);
    // A preview tick found the picture off screen.
    void holdPreview();
    // The picture may be on screen again: hand-overs come to the GUI thread and the buttons take the
    // frame of now.
    void resumePreview();
    // Modes whose step touches the buttons (custom) or data the GUI thread gathers (music) step
    // there.
    bool stepsOffGuiThread() const;
    // Called by a worker at the start of its destruction: nothing more is sent to it.
    void dropHidInterface(MainHidInterFace* worker);
    const QWidget* firstButton() const;
    bool anyButtonVisible() const;
    // A key's light look came or went.
    void onLightViewChanged(bool on);
    void paintKeyPreview();
    void paintSidePreview();
    static void keyboardFrameCallback(ledRuningInfoStu* records);
    static void sideFrameCallback(ledRuningInfoStu* records);
    void dealKeyboardFrame(const ledRuningInfoStu* records);
    void dealSideFrame(const ledRuningInfoStu* records);
    void clearPreviewColors();
    void clearKeyPreviewColors();
    void clearSidePreviewColors();
    void applyKeyboardEffectParams(int target);
    // The one update of a target's light (0 keyboard, 1 side), from a mode chosen (restart) or a
    // changed record; the SDK call's result.
    int updateLight(int target, const colorInfoData& data, bool restart);
    // Custom's cells become the keys' stored custom colours; those colours, row-major.
    QVector<QColor> takeCustomColours();
    void applyKeyboardConfigToSdk();
    int applySideConfigToSdk();
    void startLightThreads();
    void stopLightThreads();
    LightReportSink* reports() const;
    void sendColorStreamPacket(const QByteArray& report);
    void clearLed_WaveFullColor_TabSaveUpdateAll();
    void setMusicCaptureRunning(bool on);
    void fillMusicalRhythmBase();
    void dealMusicalRhythmFrame();
    void showMusicalRhythmFrame();
    void startMusicCapture(const QString& sinkName = QString());
    // Whether the state changed (and was announced).
    bool setMusicUnavailable(bool unavailable);

    hidStructInfoAll deviceInfo;
    int streamSideLeds = 0; // the side LEDs the colour stream carries for this keyboard
    lightTypeInfo kbTypeInfo;
    lightTypeInfo sideTypeInfo;
    QPointer<MainHidInterFace> hidInterface;
    std::unique_ptr<LightReportSink> workerSink;
    LightReportSink* testSink = nullptr;
    colorInfoData kbColorInfo{};
    colorInfoData sideColorInfo_{};
    keyboardButCustom* grid[kRows][kColumns] = {};
    QColor frame[kRows][kColumns]; // the key preview colours
    QColor sidePreview[kSideLeds];
    ledRuningInfoStu keyFrame[kRows * kColumns] = {};
    ledRuningInfoStu sideFrame[kSideLeds] = {};
    std::list<int> sideStatusList;
    QList<sideLightButtonCustom*> sideButtons;
    lightEffectParams keyEffect;
    lightEffectParams sideEffect;
    LightBrightness keyBrightness;
    LightBrightness sideBrightness;
    QMap<int, int> speedRespondLevels;
    QPoint interactPoint{-1, -1};
    rgbStu interactColor{-1, -1, -1};
    QVector<int> columnLevels;
    QVector<int> columnValues;
    int rhythmKeys = 104;
    int rhythmBands = 0;
    double rhythmLowHz = 0.0;
    double rhythmHighHz = 0.0;
    bool hasSideLight = false;
    bool updateUiEnabled = false;
    // A preview tick found the picture off screen: the buttons' colours are behind the frame.
    bool previewHeld = false;
    // Set with previewHeld, for modes that may step off the GUI thread.
    std::atomic<bool> offScreenStreaming{false};
    // The window the buttons are in, looked up once per first button, not on every tick.
    mutable const QWidget* windowOwner = nullptr;
    mutable QPointer<QWidget> previewWindow;
    QPointer<QWidget> watchedWindow; // the window whose state changes this engine filters
    // Everything a step, a frame or a report reads or writes, and the SDK's effects. Taken by every
    // call that touches them, and by the clock's thread for a hand-over; taken before the clock's
    // own lock, never while holding it.
    mutable std::recursive_mutex engineLock;
    bool kbThreadRunning = false;
    bool sideThreadRunning = false;
    bool lightSynchronize = false;
    bool streamBusy = false;
    bool packetBusy = false;
    QTimer* syncTimer = nullptr;
    MusicRhythm music;
    QAudioFormat audioFormat;
    QString outputDeviceName;
    QString captureSink; // the output the capture was started on by name; empty: the default
    bool musicRunning = false;
    // No capture since the last failed start or lost server: the spell told once, at its start.
    bool musicUnavailable = false;
    bool musicRecorded = false; // a capture recorded since the mode was entered
    DSoundCardAudioCapture* capture = nullptr;
    SpectrumAnalyser* analyser = nullptr;
    QTimer* outputDevicePoll = nullptr;
    PulseDefaultSink* defaultOutput = nullptr;
    LightTickClock* clock = nullptr;
};
