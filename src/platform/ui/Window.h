#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/EventSystem.h"

#include <chrono>
#include <memory>
#include <string>
#include <utility>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace Pellagon::Platform {
class Engine;
}

namespace Pellagon::Platform::UI {

// The app's window: shows the UI's frame and passes its mouse and keyboard to the event system.
class Window {
public:
    // Nullptr, with the reason logged, when there is no display to open one on.
    static std::unique_ptr<Window> Open(int width, int height, const std::string& title);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    std::uint32_t Id() const;
    void Present(const Bitmap& frame);
    // Returns at the next event or at the deadline, whichever comes first; the event stays queued.
    void WaitForEvent(std::chrono::steady_clock::time_point deadline);
    // Drains the window's events: pointer and keys to events, closing to engine.Quit().
    void Pump(EventSystem& events, Engine& engine);
    // Whether the window was shown, uncovered or resized since the last call: its pixels must be
    // presented again even when the frame did not change.
    bool TakeExposed() { return std::exchange(exposed_, false); }
    // A point of the window (pixels from the top-left) on the screen (pixels from the lower-left).
    Vec2 ToScreen(int x, int y) const { return {float(x) + 0.5f, float(height_ - y) - 0.5f}; }

private:
    Window() = default;

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool exposed_ = true;
};

}  // namespace Pellagon::Platform::UI
