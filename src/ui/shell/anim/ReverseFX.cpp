/*
 * Unfolds the object's children through their vertical scale. Show first clears any earlier run,
 * then sorts the rows and builds one sequence that flattens them at time 0 and starts their flips
 * gap seconds apart. The flag tells KillAnim whether there are rows to clean up.
 */
#include "ui/shell/anim/ReverseFX.h"

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Pellagon {

using Platform::TweenShortcuts;
using Platform::UI::RectOf;
using Platform::UI::RectTransform;

void ReverseFX::DeclareFields(Platform::FieldList& fields) {
    fields.Add("showTime", &ReverseFX::showTime).Add("gap", &ReverseFX::gap);
}

void ReverseFX::Show(bool /*forbidEvement*/) {
    KillAnim();
    if (Object().ChildCount() == 0)
        return;
    std::vector<RectTransform*> rows;
    for (const auto& child : Object().Children())
        rows.push_back(&RectOf(*child));
    // Whole units of y decide; rows within one unit keep their child order.
    std::stable_sort(rows.begin(), rows.end(), [](const RectTransform* a, const RectTransform* b) {
        // Truncation goes towards zero, so heights of 0.9 and -0.9 count as equal.
        return std::trunc(a->LocalPosition().y) > std::trunc(b->LocalPosition().y);
    });
    sequence = Platform::TweenEngine::Current().NewSequence();
    float half = showTime / 2;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        RectTransform& row = *rows[i];
        sequence.InsertCallback(0, [&row] { row.SetLocalScale({1, 0, 1}); });
        Platform::Tweener flip = TweenShortcuts::ScaleY(row, -1, half).From();
        // This second half starts on completion and lies outside the sequence, so killing the
        // sequence does not stop it; KillAnim therefore also kills by row.
        flip.OnComplete([&row, half] { TweenShortcuts::ScaleY(row, 1, half); });
        // With the default times the third row starts at 0.1 s, begins its second half at 0.35 s
        // and is done at 0.6 s.
        sequence.Insert(gap * static_cast<float>(i), flip);
    }
    flag = true;
}

void ReverseFX::KillAnim() {
    sequence.Kill();
    // Without this check, disabling the object before any show would flatten its rows.
    if (!flag)
        return;
    for (const auto& child : Object().Children()) {
        RectTransform& row = RectOf(*child);
        Platform::TweenEngine::Current().Kill(row);
        // Only x survives here; the next Show sets the scale anew at its start.
        row.SetLocalScale({row.LocalScale().x, 0, 0});
    }
    flag = false;
}

}  // namespace Pellagon
