/*
 * Decides which window is in front and which ones wait. ShowScreen either queues a request or
 * passes it to ShowInForeground; HideScreen closes the current window and then brings up the next
 * one, from the queue first and otherwise from the history. The callbacks set at registration
 * report back when an animation ends or a window asks to be closed, and the set of animating
 * windows decides when input is blocked and released. Queue and history hold raw window pointers,
 * so a window must be unregistered before it goes away.
 */
#include "ui/shell/frame/WindowUILayer.h"

#include <algorithm>

namespace UIFramework {

using Pellagon::BaseDebug;
namespace Texts = Pellagon::ShellTexts;

void WindowUILayer::DeclareFields(Pellagon::Platform::FieldList& fields) {
    fields.Add("priorityParaLayer", &WindowUILayer::priorityParaLayer);
}

void WindowUILayer::Initialize() {
    AUILayer::Initialize();
    CurrentWindow = nullptr;
    windowQueue.clear();
    windowHistory.clear();
    screensTransitioning.clear();
}

// Properties of another kind turn into null in the cast, and the window is then queued or shown as
// if none had been given.
void WindowUILayer::ShowScreen(IWindowController& screen, std::shared_ptr<IScreenProperties> properties) {
    WindowHistoryEntry entry{&screen, std::dynamic_pointer_cast<IWindowProperties>(properties)};
    if (ShouldEnqueue(screen, entry.Properties))
        windowQueue.push_back(std::move(entry));
    else
        ShowInForeground(entry);
}

// Nothing waits while no window is current and the queue is empty. Otherwise only ForceForeground
// skips the queue, and the priority is taken from the properties if they override the template,
// else from the window itself. With A current, a B of any other priority waits until A is closed.
bool WindowUILayer::ShouldEnqueue(IWindowController& screen, const std::shared_ptr<IWindowProperties>& properties) const {
    if (CurrentWindow == nullptr && windowQueue.empty())
        return false;
    if (properties && properties->SuppressTemplateProperties())
        return properties->WindowQueuePriority() != WindowPriority::ForceForeground;
    return screen.WindowPriority() != WindowPriority::ForceForeground;
}

void WindowUILayer::ShowInForeground(const WindowHistoryEntry& entry) {
    IWindowController& screen = *entry.Screen;
    if (&screen == CurrentWindow) {
        BaseDebug::LogWarning(fmt::format(Texts::WindowAlreadyCurrent, screen.ScreenId()));
        CurrentWindow->Hide();
    } else if (CurrentWindow != nullptr && CurrentWindow->HideOnForegroundLost() && !screen.IsPopup()) {
        // Reached only for a new full window; a popup leaves the current window showing beneath
        // it.
        CurrentWindow->Hide();
    }
    bool popup = screen.IsPopup();
    if (!popup)
        windowHistory.push_back(entry);
    // Entered before Show, so that a window which reports its end from within Show finds itself in
    // the set. The other way round it would be added after its only report and input would stay
    // blocked.
    AddTransition(screen);
    if (popup && priorityParaLayer != nullptr && screen.DarkensBackground())
        priorityParaLayer->DarkenBG();
    entry.Show();
    if (!popup)
        CurrentWindow = &screen;
}

// A popup is just hidden, and its backdrop is dealt with in OnOutTransitionFinished. Of the other
// windows only the current one can be closed. With history A, B and C queued, closing B shows C
// and leaves A, C; with an empty queue it shows A again and leaves A.
void WindowUILayer::HideScreen(IWindowController& screen) {
    if (screen.IsPopup()) {
        screen.Hide();
        return;
    }
    if (&screen != CurrentWindow) {
        BaseDebug::LogWarning(fmt::format(Texts::WindowNotCurrent, screen.ScreenId(),
                                          CurrentWindow != nullptr ? CurrentWindow->ScreenId() : Texts::NoCurrentWindow));
        return;
    }
    if (!windowHistory.empty())
        windowHistory.pop_back();
    AddTransition(screen);
    screen.Hide();
    // Cleared before the next window is shown, or ShowInForeground would take the closing window
    // for the current one and hide it a second time.
    CurrentWindow = nullptr;
    if (!windowQueue.empty()) {
        WindowHistoryEntry next = windowQueue.front();
        windowQueue.pop_front();
        ShowInForeground(next);
    } else if (!windowHistory.empty()) {
        // Copied and popped first, because ShowInForeground pushes the entry back; leaving it
        // would list the window twice.
        WindowHistoryEntry previous = windowHistory.back();
        windowHistory.pop_back();
        ShowInForeground(previous);
    }
}

void WindowUILayer::HideAll(bool shouldAnimateWhenHiding) {
    AUILayer::HideAll(shouldAnimateWhenHiding);
    CurrentWindow = nullptr;
    RefreshBackdrop();
    windowHistory.clear();
}

void WindowUILayer::ReparentScreen(IUIScreenController& controller, Pellagon::Platform::GameObject& screenObject) {
    auto* window = dynamic_cast<IWindowController*>(&controller);
    if (window == nullptr) {
        BaseDebug::LogError(fmt::format(Texts::NotAWindow, screenObject.Name()));
        AUILayer::ReparentScreen(controller, screenObject);
        return;
    }
    if (window->IsPopup() && priorityParaLayer != nullptr)
        priorityParaLayer->AddScreen(screenObject);
    else
        AUILayer::ReparentScreen(controller, screenObject);
}

template <class Handler>
IUIScreenController::ScreenCallback WindowUILayer::Bound(Handler handler) {
    // The callback may outlive this layer. It holds only a weak reference and uses the raw pointer
    // just while the lock succeeds and the component is not destroyed.
    std::weak_ptr<Component> self = weak_from_this();
    return [self, this, handler](IUIScreenController& screen) {
        if (auto alive = self.lock(); alive && !alive->IsDestroyed())
            (this->*handler)(screen);
    };
}

void WindowUILayer::ProcessScreenRegister(const std::string& id, IWindowController& controller) {
    AUILayer::ProcessScreenRegister(id, controller);
    controller.SetInTransitionFinished(Bound(&WindowUILayer::OnInTransitionFinished));
    controller.SetOutTransitionFinished(Bound(&WindowUILayer::OnOutTransitionFinished));
    controller.SetCloseRequest(Bound(&WindowUILayer::OnCloseRequestedByWindow));
}

void WindowUILayer::ProcessScreenUnregister(const std::string& id, IWindowController& controller) {
    controller.SetInTransitionFinished(nullptr);
    controller.SetOutTransitionFinished(nullptr);
    controller.SetCloseRequest(nullptr);
    Forget(controller);
    AUILayer::ProcessScreenUnregister(id, controller);
}

// Entries are matched by pointer, so every request for this window goes, whatever its properties.
// The transition is ended here too, since the window's callbacks are already cleared and could no
// longer release the input.
void WindowUILayer::Forget(IWindowController& screen) {
    auto same = [&screen](const WindowHistoryEntry& entry) { return entry.Screen == &screen; };
    std::erase_if(windowQueue, same);
    std::erase_if(windowHistory, same);
    if (CurrentWindow == &screen)
        CurrentWindow = nullptr;
    RemoveTransition(screen);
}

void WindowUILayer::AddTransition(IUIScreenController& screen) {
    screensTransitioning.insert(&screen);
    if (RequestScreenBlock)
        RequestScreenBlock();
}

void WindowUILayer::RemoveTransition(IUIScreenController& screen) {
    screensTransitioning.erase(&screen);
    // Input is released only when the last one is done: if A and B both animate, A's end leaves
    // the block in place and B's end lifts it.
    if (screensTransitioning.empty() && RequestScreenUnblock)
        RequestScreenUnblock();
}

void WindowUILayer::OnInTransitionFinished(IUIScreenController& screen) { RemoveTransition(screen); }

void WindowUILayer::OnOutTransitionFinished(IUIScreenController& screen) {
    RemoveTransition(screen);
    if (auto* window = dynamic_cast<IWindowController*>(&screen); window != nullptr && window->IsPopup())
        RefreshBackdrop();
}

void WindowUILayer::OnCloseRequestedByWindow(IUIScreenController& screen) {
    if (auto* window = dynamic_cast<IWindowController*>(&screen))
        HideScreen(*window);
}

void WindowUILayer::RefreshBackdrop() {
    if (priorityParaLayer != nullptr)
        priorityParaLayer->RefreshDarken();
}

}  // namespace UIFramework
