#pragma once

#include "platform/Scene.h"
#include "platform/tween/TweenEngine.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace Pellagon::EquipTweens {

// Stops what moves the widget's transform (completed where asked) and what fades its graphic.
inline void Stop(Platform::UI::Graphic& graphic, bool completeTransform = false) {
    Platform::TweenEngine& tweens = Platform::TweenEngine::Current();
    tweens.Kill(Platform::UI::RectOf(graphic.Object()), completeTransform);
    tweens.Kill(graphic);
}

inline void SetAlpha(Platform::UI::Graphic& graphic, float alpha) {
    Platform::Color color = graphic.GetColor();
    color.a = alpha;
    graphic.SetColor(color);
}

inline void SetScale(Platform::GameObject& object, float uniform) {
    Platform::UI::RectOf(object).SetLocalScale({uniform, uniform, uniform});
}

}  // namespace Pellagon::EquipTweens
