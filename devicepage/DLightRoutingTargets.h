// The light routing's targets over the real parts: any object with the light engine's, the
// lighting page's or the key page's calls (or a test's stand-in with the same calls). Not owned;
// each must outlive its adapter.
#pragma once

#include "DLightRouting.h"

template <class Target> class DLightEngineOf : public DLightRouting::Engine {
public:
    explicit DLightEngineOf(Target* target) : m_target(target) {}
    void setKeyboardMode(const colorInfoData& light) override {
        m_target->setKeyboardColorInfoDataStu(light);
    }
    void setSideMode(const colorInfoData& light) override { m_target->setSideColorInfoDataStu(light); }
    void keyboardLightChanged(const colorInfoData& light) override {
        m_target->setKeyboardColorInfoDataStuHaveChanged(light);
    }
    void sideLightChanged(const colorInfoData& light) override {
        m_target->setSideColorInfoDataStuHaveChanged(light);
    }
    void updateCustomLightColors(int cause, int usingFlagIndex) override {
        m_target->updateCustomLightColors(cause, usingFlagIndex);
    }
    void setInteractKeyPoint(int indexX, int indexY) override {
        m_target->setInteractKeyPoint(indexX, indexY);
    }
    void setKeys(const DLightRouting::KeyGrid* keys,
                 const QList<sideLightButtonCustom*>& sideLights) override {
        for (int row = 0; row < DLightRouting::rows; ++row)
            for (int column = 0; column < DLightRouting::columns; ++column)
                m_target->setKeyButton(row, column, keys ? (*keys)[row][column] : nullptr);
        m_target->setSideLightButtons(sideLights);
    }
    void start(int layoutKeyCount) override {
        // The music mode's eleven bands span 30 to 930 Hz.
        m_target->initMusicalRhythm(layoutKeyCount, 11, 30.0, 930.0);
        m_target->loadProfileLightConfig();
        m_target->setUpdateUiEnabled(true);
        m_target->setLightThreadsRunning(true);
        m_target->setLightSynchronize(true);
    }
    void loadProfile() override { m_target->loadProfileLightConfig(); }
    int keyboardMode() const override { return m_target->keyboardColorInfo().ledType; }
    void stop() override {
        // No synchronisation frame may follow the stop, so it goes before the threads.
        m_target->setLightSynchronize(false);
        m_target->setUpdateUiEnabled(false);
        m_target->setLightThreadsRunning(false);
    }
    bool isRunning() const override {
        return m_target->isKbLightThreadRunning() || m_target->isSideLightThreadRunning();
    }

private:
    Target* m_target;
};

template <class Target> class DLightingPageOf : public DLightRouting::LightingPage {
public:
    explicit DLightingPageOf(Target* target) : m_target(target) {}
    void showLightTarget(int hidType, int ledType) override { m_target->showLightTarget(hidType, ledType); }
    void selectCustomLightSlot(int hidType, int ledType, int usingCustomIndex) override {
        m_target->selectCustomLightSlot(hidType, ledType, usingCustomIndex);
    }
    void sendCurrentCustomLight() override { m_target->sendCurrentCustomLight(); }
    int currentCustomLightIndex() const override { return m_target->currentCustomLightIndex(); }
    bool loadProfileCustomLight() override { return m_target->loadProfileCustomLight(); }

private:
    Target* m_target;
};

template <class Target> class DKeyHookOf : public DLightRouting::KeyHook {
public:
    explicit DKeyHookOf(Target* target) : m_target(target) {}
    void setInteractLightsHook(bool on) override { m_target->setInteractLightsHook(on); }
    bool interactLightsHook() const override { return m_target->isInteractLightsOn(); }

private:
    Target* m_target;
};
