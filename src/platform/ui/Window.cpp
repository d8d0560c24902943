/*
 * Wraps an SDL window that shows finished frames and feeds input to the event system. Open creates
 * the window, renderer and texture; after that a caller waits with WaitForEvent, drains the queue
 * with Pump and shows a frame with Present. Pump also records when the window needs repainting,
 * which TakeExposed reads and resets.
 */
#include "platform/ui/Window.h"

#include "platform/Engine.h"
#include "platform/EngineLog.h"

#include <SDL.h>

#include <fmt/format.h>

namespace Pellagon::Platform::UI {

std::unique_ptr<Window> Window::Open(int width, int height, const std::string& title) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        EngineLog::Info(fmt::format("UI: no display for a window ({})", SDL_GetError()));
        return nullptr;
    }
    // Owned from here on, so a failed return below runs the destructor, which skips the handles
    // that are still null.
    std::unique_ptr<Window> window(new Window());
    window->window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, 0);
    if (window->window_ == nullptr) {
        EngineLog::Info(fmt::format("UI: the window did not open ({})", SDL_GetError()));
        return nullptr;
    }
    // A missing renderer or texture does not fail Open: input still works and Present does
    // nothing.
    window->renderer_ = SDL_CreateRenderer(window->window_, -1, SDL_RENDERER_SOFTWARE);
    if (window->renderer_ != nullptr)
        window->texture_ = SDL_CreateTexture(window->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                             width, height);
    // The size actually given may differ from the one asked for, and ToScreen needs the real
    // height to flip y.
    SDL_GetWindowSize(window->window_, &window->width_, &window->height_);
    SDL_StartTextInput();
    return window;
}

Window::~Window() {
    // Released in reverse order of creation, since the texture belongs to the renderer and the
    // renderer to the window.
    if (texture_ != nullptr)
        SDL_DestroyTexture(texture_);
    if (renderer_ != nullptr)
        SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr)
        SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::uint32_t Window::Id() const { return SDL_GetWindowID(window_); }

void Window::Present(const Bitmap& frame) {
    if (texture_ == nullptr || frame.Empty())
        return;
    // The last argument is the bytes per row at four bytes a pixel: a frame 100 wide has rows of
    // 400.
    SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(), frame.Width() * 4);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void Window::WaitForEvent(std::chrono::steady_clock::time_point deadline) {
    // Cut down to whole milliseconds, so with less than one left it returns at once.
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() > 0)
        SDL_WaitEventTimeout(nullptr, static_cast<int>(left.count()));
}

void Window::Pump(EventSystem& events, Engine& engine) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                engine.Quit();
                break;
            case SDL_WINDOWEVENT:
                // Adds to the flag and never clears it, so an expose is kept until TakeExposed is
                // called.
                exposed_ = exposed_ || event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                           event.window.event == SDL_WINDOWEVENT_SHOWN ||
                           event.window.event == SDL_WINDOWEVENT_RESTORED ||
                           event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED;
                break;
            case SDL_MOUSEBUTTONDOWN:
                // The left button is 0 and every other one 1. In a window 600 high, the top-left
                // pixel (0, 0) becomes (0.5, 599.5).
                events.PointerDown(ToScreen(event.button.x, event.button.y), event.button.button == SDL_BUTTON_LEFT ? 0 : 1);
                break;
            case SDL_MOUSEBUTTONUP:
                events.PointerUp(ToScreen(event.button.x, event.button.y));
                break;
            case SDL_MOUSEMOTION:
                events.PointerMove(ToScreen(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEWHEEL: {
                int x = 0, y = 0;
                // The position is asked for separately, as only the scroll amounts are taken from
                // the wheel event.
                SDL_GetMouseState(&x, &y);
                events.Scroll(ToScreen(x, y), {float(event.wheel.x), float(event.wheel.y)});
                break;
            }
            case SDL_TEXTINPUT:
                events.TextInput(event.text.text);
                break;
            case SDL_KEYDOWN:
                // Only these three keys are passed on here; typed characters arrive through
                // SDL_TEXTINPUT.
                if (event.key.keysym.sym == SDLK_BACKSPACE)
                    events.Key(ISelectHandler::Key::Backspace);
                else if (event.key.keysym.sym == SDLK_RETURN)
                    events.Key(ISelectHandler::Key::Enter);
                else if (event.key.keysym.sym == SDLK_ESCAPE)
                    events.Key(ISelectHandler::Key::Escape);
                break;
            default:
                break;
        }
    }
}

}  // namespace Pellagon::Platform::UI
