#pragma once

#include <algorithm>
#include <vector>

#include "competitions/CompetitionsPorts.h"

// Doubles of the competitions' ports (the managers' are in ManagerFakes.h).
namespace Pellagon::Testing {

// The main-screen messages as the career keeps them: a kind exists once it was made.
class FakeMatchMessages : public IMatchMessages {
public:
    std::vector<ConfMainMsgTypeEnum> made;
    bool ExistMsgType(ConfMainMsgTypeEnum type) override { return Count(type) > 0; }
    void CreateInjuryMessage(int) override { made.push_back(ConfMainMsgTypeEnum::MSG_INJURY); }
    void CreateFatigueMessage(bool) override { made.push_back(ConfMainMsgTypeEnum::MSG_FATIGUE); }
    int Count(ConfMainMsgTypeEnum type) const { return static_cast<int>(std::count(made.begin(), made.end(), type)); }
};

}  // namespace Pellagon::Testing
