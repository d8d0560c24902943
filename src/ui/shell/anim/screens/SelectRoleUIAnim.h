#pragma once

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

#include <functional>
#include <vector>

namespace Pellagon {

// The role selection's two-card carousel and its detail lines that flip upright one after another.
class SelectRoleUIAnim : public Platform::Component {
public:
    static void DeclareFields(Platform::FieldList& fields);

    Platform::UI::RectTransform* fakeRole = nullptr;  // the previous role's card
    Platform::UI::RectTransform* role = nullptr;
    Platform::Vector2 realRolePos, leftRolePos, rightRolePos;
    std::vector<Platform::UI::RectTransform*> lines;
    float showTime = 0.5f;
    float gap = 0.05f;

    void PlayRoleSlideAnim(bool toLeft, bool isFirstShow = false);
    // The action runs when the last line, active or not, starts its flip.
    void PlayInfoShowAnim(std::function<void()> showAction);

private:
    Platform::Sequence sequence;
    Platform::Sequence roleSequence;
};

}  // namespace Pellagon
