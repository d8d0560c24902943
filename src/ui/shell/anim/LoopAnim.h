#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

#include <array>
#include <optional>
#include <utility>

namespace Pellagon {

enum class AnimLoopType { None = 0, Scale = 1, UpDown = 2, LefRight = 3, ClockwiseRotation = 4,
                          CounterClockwiseRotation = 5, LockShake = 6, Wind = 7 };

constexpr auto EnumNames(AnimLoopType) {
    using enum AnimLoopType;
    return std::array{std::pair{None, "None"}, std::pair{Scale, "Scale"}, std::pair{UpDown, "UpDown"},
                      std::pair{LefRight, "LefRight"}, std::pair{ClockwiseRotation, "ClockwiseRotation"},
                      std::pair{CounterClockwiseRotation, "CounterClockwiseRotation"}, std::pair{LockShake, "LockShake"},
                      std::pair{Wind, "Wind"}};
}

// An endless loop of one kind. Moves are relative to where the element stands when Play runs;
// the lock shake and the wind can be stopped, the other kinds run until the element goes.
class LoopAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    AnimLoopType loopType = AnimLoopType::None;
    bool playOnStart = false;
    bool playOnEnable = false;
    float rotateSpeed = 1;  // seconds per turn

    void Awake() override;
    void Start() override {
        if (playOnStart)
            Play();
    }
    void OnEnable() override {
        if (playOnEnable)
            Play();
    }

    void Play();
    void Scale();
    void UpDown();
    void LefRight();
    void ClockwiseRotation();
    void CounterClockwiseRotation();
    void LockShake();
    void Wind();
    // Stops the shake and puts the element back where it woke, unturned.
    void ClearLockShake();
    void ClearWind();

private:
    Platform::UI::RectTransform& Rect();

    Platform::UI::RectTransform* rect = nullptr;
    Platform::Vector2 anchoredPositionOld;
    std::optional<Platform::Sequence> lockShakeSeq, windSeq;
};

}  // namespace Pellagon
