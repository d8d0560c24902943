/*
 * Stages the opening of a window. Animate raises the isPlaying flag, starts the panel scale and
 * the window fade as separate tweens, and passes the callback to PlayButtonAnim. That method
 * gathers and hides the active buttons and items, then starts ShowButton, the routine that reveals
 * them in order, runs the callback and lowers the flag. routine_ keeps the id of the running
 * routine, so that a replay can stop it.
 */
#include "ui/shell/anim/WindowFX.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/shell/anim/AnimationExtensions.h"
#include "ui/shell/layout/Extensions.h"

namespace Pellagon {

using Platform::TweenEngine;
using Platform::TweenShortcuts;
using AE = AnimationExtensions;

namespace {

// Rises 50 units into its place while it fades in.
void Rise(Platform::UI::RectTransform& rect, float seconds) {
    // The resting place is read at this moment, so the element must be standing on it when Rise is
    // called.
    TweenShortcuts::LocalMoveY(rect, rect.LocalPosition().y - 50, seconds).From();
    AE::DOFade(rect.Object(), 1, seconds);
}

}  // namespace

void WindowFX::DeclareFields(Platform::FieldList& fields) {
    fields.Add("startSize", &WindowFX::startSize)
        .Add("showTime", &WindowFX::showTime)
        .Add("panel", &WindowFX::panel)
        .Add("buttons", &WindowFX::buttons)
        .Add("showItems", &WindowFX::showItems)
        .Add("isNeedJumpDarkFade", &WindowFX::isNeedJumpDarkFade)
        .Add("isNeedJumpWindowScale", &WindowFX::isNeedJumpWindowScale);
}

void WindowFX::Animate(Platform::UI::RectTransform& /*target*/, std::function<void()> callWhenFinished) {
    // The callback of an ignored call is dropped with it and does not run later.
    if (isPlaying)
        return;
    isPlaying = true;
    if (panel != nullptr && !isNeedJumpWindowScale) {
        TweenEngine::Current().Kill(*panel);
        panel->SetLocalScale({startSize, startSize, startSize});
        TweenShortcuts::Scale(*panel, 1.0f, showTime);
    }
    if (!isNeedJumpDarkFade) {
        // An older fade must end before the alpha is reset, or it would go on writing its own
        // values over the new one.
        AE::DOKill(Object());
        Extensions::SetAlpha(Object(), 0);
        AE::DOFade(Object(), 1, showTime);
    }
    PlayButtonAnim(std::move(callWhenFinished), true);
}

void WindowFX::PlayButtonAnim(std::function<void()> callWhenFinished, bool rebuildShowlist) {
    // A routine stopped here never reaches its end, so the callback it held is not run.
    if (routine_)
        StopRoutine(*routine_);
    // Without a rebuild, the lists gathered last time are replayed as they are, and their elements
    // are hidden by ShowButton but not locked again.
    if (rebuildShowlist) {
        _showButtons.clear();
        _showItems.clear();
        for (Platform::UI::Button* button : buttons)
            if (button != nullptr && button->Object().ActiveInHierarchy()) {
                button->interactable = false;
                Extensions::SetAlpha(button->Object(), 0);
                _showButtons.push_back(button);
            }
        for (Platform::UI::RectTransform* item : showItems)
            if (item != nullptr && item->Object().ActiveInHierarchy()) {
                Extensions::SetAlpha(item->Object(), 0);
                // Buttons are locked by their own flag, other items through a canvas group.
                AE::CanvasGroupOf(item->Object()).interactable = false;
                _showItems.push_back(item);
            }
    }
    routine_ = StartRoutine(ShowButton(std::move(callWhenFinished)));
}

Platform::Routine WindowFX::ShowButton(std::function<void()> callWhenFinished) {
    for (Platform::UI::Button* button : _showButtons)
        Extensions::SetAlpha(button->Object(), 0);
    for (Platform::UI::RectTransform* item : _showItems)
        Extensions::SetAlpha(item->Object(), 0);
    // Waits as long as the panel and window tweens last, so the first button starts when they end.
    co_await Platform::WaitSeconds{showTime};
    for (Platform::UI::Button* button : _showButtons) {
        button->interactable = true;
        Rise(Platform::UI::RectOf(button->Object()), showTime);
        // With showTime 0.2, two buttons and one item start at 0.2, 0.3 and 0.4 s. The callback
        // follows at 0.5 s, while the item is still rising until 0.6 s.
        co_await Platform::WaitSeconds{0.1};
    }
    for (Platform::UI::RectTransform* item : _showItems) {
        AE::CanvasGroupOf(item->Object()).interactable = true;
        Rise(*item, showTime);
        co_await Platform::WaitSeconds{0.1};
    }
    // Cleared before the callback, which may call PlayButtonAnim; that would otherwise try to stop
    // the very routine it is called from.
    routine_.reset();
    if (callWhenFinished)
        callWhenFinished();
    // Lowered only after the callback, so an Animate call made inside it is still ignored.
    isPlaying = false;
}

void WindowFX::OnDisable() {
    // The routine stops with the object; an interrupted opening runs no action.
    StopAllRoutines();
    routine_.reset();
    // The stopped routine can no longer lower the flag; left up, it would make the next Animate
    // return at once.
    isPlaying = false;
}

}  // namespace Pellagon
