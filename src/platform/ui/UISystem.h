#pragma once

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/SoftwareRenderer.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace Pellagon::Platform::UI {

class Graphic;
class Window;

// The UI of an engine: each frame it sizes the root canvases to the screen, runs the layout pass,
// and, with a window, draws every canvas into its target (sorted canvases by order, then in scene
// order), shows it and feeds the window's mouse and keyboard to the event system; between frames
// the window waits for its next event or the display's refresh. Headless, the target is a
// 720x1440 surface nobody shows: it is drawn only when asked for (Frame, a screenshot, Render).
// One is current per engine.
class UISystem {
public:
    struct Options {
        bool headless = true;
        int width = 720;
        int height = 1440;
        std::uint32_t clearColor = 0xFF000000u;
    };

    // One graphic in drawing order, with what the canvases, groups and masks above it make of it.
    struct DrawItem {
        Graphic* graphic = nullptr;
        Canvas* canvas = nullptr;  // the nearest canvas, whose ray-caster decides input
        CanvasGroup::Effect effect;
        PixelRect clip;
        std::optional<UI::Rect> clipWorld;
    };

    UISystem(Engine& engine, Options options);
    ~UISystem();
    UISystem(const UISystem&) = delete;
    UISystem& operator=(const UISystem&) = delete;

    static UISystem& Current();
    static bool HasCurrent();
    static void RegisterComponents();

    EventSystem& Events() { return events_; }
    // The scene as of the last frame, drawn now when frames ran since the last drawing.
    const Bitmap& Frame();
    bool Headless() const { return window_ == nullptr; }
    Window* GetWindow() { return window_.get(); }
    CanvasCamera Camera() const { return Canvas::CameraFor(engine_.Screen()); }

    // Layout and drawing as the frame does them, for tests and screenshots.
    void LayoutPass();
    void Render();
    // How many times the scene was drawn: a window draws a frame only when it looks different
    // from the one it presented or was exposed; headless, only when the frame is read.
    std::uint64_t DrawCount() const { return draws_; }
    bool SaveScreenshot(const std::filesystem::path& file);

    std::vector<DrawItem> CollectDrawList() const;
    // The topmost graphic under a screen point that takes input; nullopt when none does.
    std::optional<RaycastResult> Raycast(Vec2 screen) const;

    // Opens a window of that size; false (logged) when there is no display.
    bool OpenWindow(int width, int height);

private:
    Engine& engine_;
    Options options_;
    SoftwareRenderer renderer_;
    EventSystem events_;
    std::unique_ptr<Window> window_;
    Engine::HookId inputHook_ = 0;
    Engine::HookId renderHook_ = 0;
    bool drawn_ = false;  // the target shows the scene as it stands
    std::uint64_t draws_ = 0;
    std::optional<std::uint64_t> presented_;  // the signature of the frame the window shows
    struct WalkPlan;
    struct Walk;
    std::unique_ptr<WalkPlan> plan_;  // the draw walk's objects, kept while the scene stands

    // The graphics in drawing order; for a hit test only those it can find.
    std::vector<DrawItem> CollectItems(bool hitTestOnly) const;

    void Draw(const std::vector<DrawItem>& items);
    std::uint64_t Signature(const std::vector<DrawItem>& items) const;
    void PresentIfChanged();
};

}  // namespace Pellagon::Platform::UI
