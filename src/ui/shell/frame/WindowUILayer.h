#pragma once

#include "ui/shell/frame/AUILayer.h"
#include "ui/shell/frame/WindowHistoryEntry.h"
#include "ui/shell/frame/WindowParaLayer.h"

#include <deque>
#include <functional>
#include <unordered_set>
#include <vector>

namespace UIFramework {

// The pop-up dialogs: one current window, windows waiting in a queue, and the history of the
// windows shown and not yet closed (top = current), so that closing one brings back the one
// below it. Popups go over a backdrop and are neither current nor in the history. While any
// window animates, the frame blocks input.
class WindowUILayer : public AUILayer<IWindowController> {
public:
    static void DeclareFields(Pellagon::Platform::FieldList& fields);

    WindowParaLayer* priorityParaLayer = nullptr;
    IWindowController* CurrentWindow = nullptr;
    std::function<void()> RequestScreenBlock;
    std::function<void()> RequestScreenUnblock;

    bool IsScreenTransitionInProgress() const { return !screensTransitioning.empty(); }
    const std::deque<WindowHistoryEntry>& Queue() const { return windowQueue; }
    const std::vector<WindowHistoryEntry>& History() const { return windowHistory; }

    void Initialize() override;
    void ShowScreen(IWindowController& screen) override { ShowScreen(screen, nullptr); }
    void ShowScreen(IWindowController& screen, std::shared_ptr<IScreenProperties> properties) override;
    void HideScreen(IWindowController& screen) override;
    void HideAll(bool shouldAnimateWhenHiding = true) override;
    void ReparentScreen(IUIScreenController& controller, Pellagon::Platform::GameObject& screenObject) override;
    void ProcessScreenRegister(const std::string& id, IWindowController& controller) override;
    void ProcessScreenUnregister(const std::string& id, IWindowController& controller) override;

private:
    bool ShouldEnqueue(IWindowController& screen, const std::shared_ptr<IWindowProperties>& properties) const;
    void ShowInForeground(const WindowHistoryEntry& entry);
    void AddTransition(IUIScreenController& screen);
    void RemoveTransition(IUIScreenController& screen);
    void OnInTransitionFinished(IUIScreenController& screen);
    void OnOutTransitionFinished(IUIScreenController& screen);
    void OnCloseRequestedByWindow(IUIScreenController& screen);
    void RefreshBackdrop();
    // Drops a window that is going away from the queue, the history and the transition set.
    void Forget(IWindowController& screen);
    template <class Handler>
    IUIScreenController::ScreenCallback Bound(Handler handler);

    std::deque<WindowHistoryEntry> windowQueue;
    std::vector<WindowHistoryEntry> windowHistory;
    std::unordered_set<IUIScreenController*> screensTransitioning;
};

}  // namespace UIFramework
