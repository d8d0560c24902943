#pragma once

#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <array>
#include <functional>
#include <utility>

namespace Pellagon {

// One toast line: it pops in, rises a little while it stays, then rises further and fades out,
// and hands itself back through its end callback.
class TipItem : public Platform::Component {
public:
    enum class AnimState { Disable = 0, Waiting = 1, Hiding = 2 };

    Platform::UI::RectTransform* tipItem = nullptr;  // the moving visual, with a canvas group
    Platform::UI::Text* tipText = nullptr;
    float showTime = 0.3f;
    float stayTime = 0.7f;
    float fadeoutTime = 0.3f;
    Platform::Sequence waitSeq;
    Platform::Sequence hideSeq;
    std::function<void(TipItem&)> PlayEndCallBack;
    AnimState animState = AnimState::Disable;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(std::string message) { tipText->SetText(std::move(message)); }
    void PlayAnim(std::function<void(TipItem&)> endCallBack);
    void PlayHideAnim();
    // A tip still staying leaves at once.
    void CheckQuickHide();

private:
    // The visual's group alpha; a template without one gets one.
    Platform::UI::CanvasGroup& Group();
};

constexpr auto EnumNames(TipItem::AnimState) {
    using enum TipItem::AnimState;
    return std::array{std::pair{Disable, "Disable"}, std::pair{Waiting, "Waiting"}, std::pair{Hiding, "Hiding"}};
}

}  // namespace Pellagon
