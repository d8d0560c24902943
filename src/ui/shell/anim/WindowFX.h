#pragma once

#include "platform/FieldList.h"
#include "platform/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "ui/shell/frame/ATransitionComponent.h"

#include <functional>
#include <optional>
#include <vector>

namespace Pellagon {

// The window in-transition: the panel scales in, the window fades in, then its buttons and
// elements rise into view one after another, and the action runs when the last has started.
class WindowFX : public UIFramework::ATransitionComponent {
public:
    static void DeclareFields(Platform::FieldList& fields);

    float startSize = 0.5f;
    float showTime = 0.2f;
    Platform::UI::RectTransform* panel = nullptr;
    std::vector<Platform::UI::Button*> buttons;
    std::vector<Platform::UI::RectTransform*> showItems;
    bool isNeedJumpDarkFade = false;
    bool isNeedJumpWindowScale = false;

    // The target is not used: the window animates its own object. Ignored while an opening plays.
    void Animate(Platform::UI::RectTransform& target, std::function<void()> callWhenFinished) override;
    // Replays the staged appearance alone; it neither sets nor clears the opening's flag.
    void PlayButtonAnim(std::function<void()> callWhenFinished = {}, bool rebuildShowlist = true);
    bool IsPlaying() const { return isPlaying; }

    void OnDisable() override;

private:
    Platform::Routine ShowButton(std::function<void()> callWhenFinished);

    std::vector<Platform::UI::Button*> _showButtons;
    std::vector<Platform::UI::RectTransform*> _showItems;
    bool isPlaying = false;
    std::optional<Platform::RoutineId> routine_;
};

}  // namespace Pellagon
