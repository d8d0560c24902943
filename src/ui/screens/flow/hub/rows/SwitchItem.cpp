/*
 * Moves a switch's knob and recolours its background, at once or as a tween. SetState only changes
 * the look: it neither stores the state nor calls the click listeners, so the caller keeps track
 * of on and off.
 */
#include "ui/screens/flow/hub/rows/SwitchItem.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"

namespace Pellagon {

using Platform::TweenShortcuts;

void SwitchItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("bg", &SwitchItem::bg)
        .Add("switchIcon", &SwitchItem::switchIcon)
        .Add("button", &SwitchItem::button)
        .Add("onPosX", &SwitchItem::onPosX)
        .Add("offPosX", &SwitchItem::offPosX)
        .Add("onColor", &SwitchItem::onColor)
        .Add("offColor", &SwitchItem::offColor);
}

void SwitchItem::SetState(bool isOn, bool hasAnim) {
    const float x = isOn ? onPosX : offPosX;
    const Platform::Color color = isOn ? onColor : offColor;
    // A running tween is stopped first in both modes, or it would go on writing the old position
    // and colour over the new ones.
    sequence.Kill();
    if (!hasAnim) {
        const Platform::Vector2 at = switchIcon->AnchoredPosition();
        switchIcon->SetAnchoredPosition({x, at.y});
        bg->color = color;
        return;
    }
    sequence = Platform::TweenEngine::Current().NewSequence();
    sequence.Append(TweenShortcuts::AnchorPosX(*switchIcon, x, KnobSeconds).SetEase(Platform::Ease::OutQuart));
    // The colour starts at 0.1 s and takes 0.2 s, so it ends together with the knob at 0.3 s.
    sequence.Insert(ColorDelay, TweenShortcuts::Recolor(*bg, color, ColorSeconds).SetEase(Platform::Ease::OutQuart));
}

void SwitchItem::AddListener(std::function<void()> action) { button->onClick.Add(std::move(action)); }

void SwitchItem::RemoveListener() { button->onClick.Clear(); }

}  // namespace Pellagon
