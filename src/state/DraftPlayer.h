#pragma once

#include <optional>
#include <string>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// One entry of a draft class, built for the draft screens.
struct DraftPlayer {
    std::optional<std::string> Name;
    ConfTeamEnum TeamCode = ConfTeamEnum::NONE;
    int Age = 0;
    bool IsUser = false;
    int UserDraftOrder = -1;  // pick number once drafted; -1 = not drafted
    int Position = 0;         // a Sim::Position value

    void InitData(std::string name, ConfTeamEnum teamCode, int age, bool isUser, int position) {
        Name = std::move(name);
        TeamCode = teamCode;
        Age = age;
        IsUser = isUser;
        Position = position;
    }
    void SetDraftOrder(int order) { UserDraftOrder = order; }
};
SAVE_KEYS(DraftPlayer,
    KEY(0, Name),
    KEY(1, TeamCode),
    KEY(2, Age),
    KEY(3, IsUser),
    KEY(4, UserDraftOrder),
    KEY(5, Position));

}  // namespace Pellagon::Data
