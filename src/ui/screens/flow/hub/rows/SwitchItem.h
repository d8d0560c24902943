#pragma once

#include <functional>

#include "platform/Color.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace Pellagon {

// An on/off switch: a knob that slides between two places over a background that takes the
// state's colour.
class SwitchItem : public Platform::Component {
public:
    static constexpr float KnobSeconds = 0.3f;
    static constexpr float ColorDelay = 0.1f;
    static constexpr float ColorSeconds = 0.2f;

    Platform::UI::Image* bg = nullptr;
    Platform::UI::RectTransform* switchIcon = nullptr;
    Platform::UI::Button* button = nullptr;
    float onPosX = 0;
    float offPosX = 0;
    Platform::Color onColor = Platform::Color::White();
    Platform::Color offColor = Platform::Color::White();

    static void DeclareFields(Platform::FieldList& fields);

    void SetState(bool isOn, bool hasAnim);
    void AddListener(std::function<void()> action);
    // Every click listener of the switch's button goes.
    void RemoveListener();
    void OnDestroy() override { sequence.Kill(); }

private:
    Platform::Sequence sequence;
};

}  // namespace Pellagon
