#pragma once

#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UISystem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace Pellagon::Testing {

// A headless engine stepping 10 ms frames, with a canvas to put elements on.
class AnimTest : public ::testing::Test {
public:
    static constexpr double kFrame = 0.01;

    AnimTest() { Platform::EngineLog::SetStderrEnabled(false); }
    ~AnimTest() override { Platform::EngineLog::SetStderrEnabled(true); }

    Platform::UI::RectTransform& Box(const std::string& name, Platform::GameObject* parent = nullptr) {
        Platform::UI::RectTransform& rect = Platform::UI::RectOf((parent ? *parent : canvas).AddChild(name));
        rect.SetSizeDelta({100, 50});
        return rect;
    }
    // Runs frames until that much more time has passed.
    void Run(double seconds) {
        for (long frames = std::lround(seconds / kFrame); frames > 0; --frames)
            engine.Frame();
    }

    Platform::Engine engine{Platform::Engine::Options{.headless = true, .fixedFrameTime = kFrame}};
    Platform::UI::UISystem ui{engine, Platform::UI::UISystem::Options{}};
    Platform::GameObject& canvas = [this]() -> Platform::GameObject& {
        Platform::GameObject& root = engine.ActiveScene().CreateObject("Canvas");
        root.AddComponent<Platform::UI::Canvas>();
        return root;
    }();
};

}  // namespace Pellagon::Testing
