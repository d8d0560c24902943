#pragma once

#include <string_view>
#include <vector>

#include "platform/FieldList.h"
#include "platform/Scene.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Text.h"

namespace Pellagon {

// The free-experience counter: the experience as a number and one lit dot per allotment left.
class ExpDotsItem : public Platform::Component {
public:
    // The lit part of a dot is its child of this name.
    static constexpr std::string_view LitChild = "lit";
    static constexpr std::string_view KeyExpFormat = "exp_dots_format";
    static constexpr std::string_view KeyExpCounting = "exp_dots_counting";

    Platform::UI::Text* expText = nullptr;
    std::vector<Platform::GameObject*> expDots;
    Platform::Sequence dotSeq;
    int lastExp = 0;

    static void DeclareFields(Platform::FieldList& fields);

    void SetData(int allDot, int targetExp, bool needAnim);
    // Animated: counts up from 0 after a pause; lastExp is left as it was.
    void SetAllExpText(int targetExp, bool needAnim);
    void SetExpDot(int allDot, bool needAnim);
    void ReduceExpDot(int allDot, int targetExp, bool needAnim);
    void ReduceExp(int targetExp, int startExp, bool needAnim);
    void ReduceExppDot(int allDot);

    void OnDisable() override;

private:
    void ShowExp(int exp);
    void CountTo(float from, int targetExp, float delay);
    Platform::GameObject* Lit(std::size_t dot) const;

    Platform::Tweener countTween_;
};

}  // namespace Pellagon
