#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

#include <optional>

namespace Pellagon {

// A drifting, breathing decoration: it wanders around where it woke, and its alpha and scale
// wander too, each motion drawing a new goal when it reaches the last.
class FloatAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    bool needFloat = true;
    bool needFade = true;
    bool needSize = true;
    float scope = 7;
    float time = 3;

    void Awake() override;
    void Start() override { Play(); }
    void OnDestroy() override { StopPlay(); }

    void Play();
    void PlayFloat();
    void PlayFade();
    void PlaySize();
    // Starts each motion that is not running.
    void StartPlay();
    // Stops the motions and puts the element back: where it woke, full alpha, scale 1.
    void StopPlay();

private:
    Platform::UI::RectTransform* rect = nullptr;
    Platform::UI::Image* img = nullptr;
    Platform::Vector2 sourcePosition;
    std::optional<Platform::Tweener> floatTween, fadeTween, sizeTween;
};

}  // namespace Pellagon
