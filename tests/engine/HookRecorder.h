#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.h"

// Writes each of its hooks to a shared log as "label.Hook" and can run an action inside any of them,
// so tests see the order in which the scene calls components.
class HookRecorder : public Component {
public:
    HookRecorder(std::vector<std::string>& hookLog, std::string recorderLabel)
        : log(hookLog), label(std::move(recorderLabel)) {}

    std::function<void()> whenCreated;
    std::function<void()> whenFirstActive;
    std::function<void()> whenFrame;
    std::function<void()> whenShown;
    std::function<void()> whenHidden;
    // Frame, FixedStep and Gui come every frame: they are counted, and logged only when asked.
    bool logEveryFrameHook = false;
    int frames = 0;
    int fixedSteps = 0;
    int guiPasses = 0;
    HookRecorder* partner = nullptr;  // a reference a template sets inside its copy

protected:
    void OnCreate() override { Record("Create", whenCreated); }
    void OnFirstActive() override { Record("FirstActive", whenFirstActive); }
    void OnShown() override { Record("Shown", whenShown); }
    void OnHidden() override { Record("Hidden", whenHidden); }
    void OnPause() override { Record("Pause", {}); }
    void OnResume() override { Record("Resume", {}); }
    void OnQuit() override { Record("Quit", {}); }
    void OnFrame() override {
        ++frames;
        RecordFrameHook("Frame", whenFrame);
    }
    void OnFixedStep() override {
        ++fixedSteps;
        RecordFrameHook("FixedStep", {});
    }
    void OnGui(Gui&) override {
        ++guiPasses;
        RecordFrameHook("Gui", {});
    }

private:
    void Record(const char* hook, const std::function<void()>& action) {
        log.push_back(label + "." + hook);
        if (action) {
            action();
        }
    }
    void RecordFrameHook(const char* hook, const std::function<void()>& action) {
        if (logEveryFrameHook) {
            log.push_back(label + "." + hook);
        }
        if (action) {
            action();
        }
    }

    std::vector<std::string>& log;
    std::string label;
};
