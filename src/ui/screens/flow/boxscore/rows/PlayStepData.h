#pragma once

#include <string>
#include <vector>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "sim/KeyStepType.h"
#include "ui/shell/list/MyListViewItemDataBase.h"

namespace Pellagon {

// One row of the key plays: a half-inning's header, or one step with the count and the runners
// before it.
struct PlayStepData : MyListViewItemDataBase {
    static constexpr float HeaderHeight = 146;
    static constexpr float StepHeight = 180;

    float ItemHeight = StepHeight;
    int Inning = 0;
    Sim::InningHalf half = Sim::InningHalf::None;
    int Strikes = 0;
    int Balls = 0;
    int Outs = 0;
    std::vector<int> Bases;
    Sim::KeyStepType StepType{};
    std::string StepName;
    std::string StepDetail;
    ConfTeamEnum AwayTeamCode{};
    ConfTeamEnum HomeTeamCode{};

    static PlayStepData Header(ConfTeamEnum away, ConfTeamEnum home, int inning, Sim::InningHalf half);
    static PlayStepData Step(ConfTeamEnum away, ConfTeamEnum home, Sim::KeyStepType type, int strikes, int balls,
                             int outs, std::vector<int> bases, std::string name, std::string detail);

    bool IsHeaderItem() const { return half != Sim::InningHalf::None; }
};

}  // namespace Pellagon
