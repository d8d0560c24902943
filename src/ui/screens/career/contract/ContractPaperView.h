#pragma once

#include "platform/tween/Sequence.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/ContractData.h"
#include "ui/screens/career/contract/ContractGoalItem.h"

#include <string_view>
#include <vector>

namespace Pellagon {

// What the offer paper and the running contract's paper share: the club, the role's name, the
// figures and the goal rows, with their entry steps.
struct ContractPaperView {
    std::string_view screen;  // names the paper in its log lines
    Platform::UI::Image& teamLogo;
    Platform::UI::Text& teamNameText;
    Platform::UI::Text& playerNameText;
    Platform::UI::Text& termText;
    Platform::UI::Text& weeklySalaryText;
    Platform::UI::Text& signBonusText;
    Platform::UI::Text& totalValueText;
    const std::vector<ContractGoalItem*>& goals;

    // The club, the name, the figures of the contract's row and as many goals as there are rows:
    // a missing row leaves the figures empty, a missing goal hides its row, each said in the log.
    void Fill(const Data::ContractData& contract) const;
    // Empties every figure and hides every goal row.
    void Clear() const;

    // The sheet slides up while fading in, starting at `at` seconds into the sequence.
    static void InsertSheet(Platform::Sequence& seq, Platform::UI::RectTransform& sheet, float at);
    // Every goal panel starts to the left, clear; each shown row slides in from `firstAt`, 0.3 s
    // apart, each adding 0.3 s to the sequence.
    void AppendGoals(Platform::Sequence& seq, float firstAt) const;
    // A widget that is shown appears at the end of the sequence, sliding 50 units into place
    // along the axis (0 x, 1 y) while fading in.
    static void AppendRise(Platform::Sequence& seq, Platform::GameObject& widget, int axis);
};

}  // namespace Pellagon
