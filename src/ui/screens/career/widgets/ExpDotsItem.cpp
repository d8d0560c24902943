/*
 * Shows an experience total as text and a row of dots, of which the first allDot are lit. SetData
 * draws both afresh, optionally counting up from zero while the dots pop in one by one.
 * ReduceExpDot moves from its previous total to a new one and switches the dots without a pop. The
 * text's count and the dots' pop are separate tweens; each is killed before it is replaced, and
 * both when the item is disabled.
 */
#include "ui/screens/career/widgets/ExpDotsItem.h"

#include <cmath>
#include <memory>

#include "foundation/util/Utility.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

using Platform::TweenEngine;
using Platform::TweenShortcuts;

namespace {

constexpr float CountSeconds = 0.5f;
constexpr float CountDelay = 0.8f;
constexpr float DotStep = 0.11f;
constexpr float DotGrow = 0.2f;
constexpr float DotSettle = 0.1f;
constexpr float DotPeak = 1.2f;

}  // namespace

void ExpDotsItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("expText", &ExpDotsItem::expText).Add("expDots", &ExpDotsItem::expDots);
}

void ExpDotsItem::SetData(int allDot, int targetExp, bool needAnim) {
    SetAllExpText(targetExp, needAnim);
    SetExpDot(allDot, needAnim);
}

void ExpDotsItem::SetAllExpText(int targetExp, bool needAnim) {
    countTween_.Kill();
    if (!needAnim) {
        ShowExp(targetExp);
        return;
    }
    // This text stands in until the count writes its first number; the delay of 0.8 s gives the
    // dots a head start.
    expText->SetText(UIUtil::Local(KeyExpCounting));
    CountTo(0, targetExp, CountDelay);
}

void ExpDotsItem::SetExpDot(int allDot, bool needAnim) {
    dotSeq.Kill();
    if (needAnim)
        dotSeq = TweenEngine::Current().NewSequence();
    for (std::size_t i = 0; i < expDots.size(); ++i) {
        Platform::GameObject* lit = Lit(i);
        if (lit == nullptr)
            continue;
        auto& rect = Platform::UI::RectOf(*lit);
        const bool shown = static_cast<int>(i) < allDot;
        lit->SetActive(shown);
        if (!needAnim || !shown) {
            // Back to full size, as a killed pop may have left any scale behind, and ReduceExppDot
            // later shows dots without setting one.
            rect.SetLocalScale({1, 1, 1});
            continue;
        }
        rect.SetLocalScale({0, 0, 0});
        // Starts are 0.11 s apart and a pop takes 0.3 s, so neighbours overlap. Dot 2 starts at
        // 0.22 s, peaks at 1.2 times its size at 0.42 s and settles at 0.52 s.
        const float start = static_cast<float>(i) * DotStep;
        dotSeq.Insert(start, TweenShortcuts::Scale(rect, DotPeak, DotGrow))
            .Insert(start + DotGrow, TweenShortcuts::Scale(rect, 1, DotSettle));
    }
}

void ExpDotsItem::ReduceExpDot(int allDot, int targetExp, bool needAnim) {
    // Must be read before lastExp is overwritten below. After a call with 120, an animated call
    // with 80 counts from 120 down to 80.
    const int start = needAnim ? lastExp : 0;
    lastExp = targetExp;
    ReduceExp(targetExp, start, needAnim);
    ReduceExppDot(allDot);
}

void ExpDotsItem::ReduceExp(int targetExp, int startExp, bool needAnim) {
    countTween_.Kill();
    if (needAnim)
        CountTo(static_cast<float>(startExp), targetExp, 0);
    else
        ShowExp(targetExp);
}

void ExpDotsItem::ReduceExppDot(int allDot) {
    for (std::size_t i = 0; i < expDots.size(); ++i)
        if (Platform::GameObject* lit = Lit(i))
            lit->SetActive(static_cast<int>(i) < allDot);
}

void ExpDotsItem::OnDisable() {
    countTween_.Kill();
    dotSeq.Kill();
}

void ExpDotsItem::ShowExp(int exp) { expText->SetText(Utility::SafeFormat(UIUtil::Local(KeyExpFormat), exp)); }

void ExpDotsItem::CountTo(float from, int targetExp, float delay) {
    // Shared by the getter and the setter, which outlive this call; a plain local would be gone by
    // the tween's first step.
    auto value = std::make_shared<float>(from);
    countTween_ = TweenEngine::Current()
                      .To([value] { return *value; },
                          [this, value](float v) {
                              *value = v;
                              // Cuts the fraction, so 99.7 shows as 99 and a rising count does not
                              // show its target early.
                              ShowExp(static_cast<int>(std::trunc(v)));
                          },
                          static_cast<float>(targetExp), CountSeconds)
                      .SetDelay(delay)
                      .SetTarget(*this);
}

// An empty slot gives null, which callers skip, so a gap in expDots leaves the other dots'
// numbering unchanged.
Platform::GameObject* ExpDotsItem::Lit(std::size_t dot) const {
    return expDots[dot] != nullptr ? expDots[dot]->FindChild(LitChild) : nullptr;
}

}  // namespace Pellagon
