#pragma once

#include "foundation/config/enums/ConfRoleStatEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// One calendar year of the role's statistics; a counter never added reads 0.
class RoleStatData {
public:
    OrderedMap<ConfRoleStatEnum, int> _statDict;

    void AddData(ConfRoleStatEnum key, int n) { _statDict[key] += n; }
    int GetData(ConfRoleStatEnum key) const {
        const int* value = _statDict.Find(key);
        return value ? *value : 0;
    }

    int Er() const { return GetData(ConfRoleStatEnum::P_ER); }
    int Outs() const { return GetData(ConfRoleStatEnum::P_OUTS); }
    int WinCount() const { return GetData(ConfRoleStatEnum::P_W); }
    int LoseCount() const { return GetData(ConfRoleStatEnum::P_L); }
    int SO() const { return GetData(ConfRoleStatEnum::P_SO); }
    int BB() const { return GetData(ConfRoleStatEnum::P_BB); }
    int PHitted() const { return GetData(ConfRoleStatEnum::P_HITTED); }
    int HR() const { return GetData(ConfRoleStatEnum::B_HR); }
    int BH() const { return GetData(ConfRoleStatEnum::B_HITS); }
    int AtBats() const { return GetData(ConfRoleStatEnum::B_AB); }
    int RBI() const { return GetData(ConfRoleStatEnum::B_RBIS); }
    int SB() const { return GetData(ConfRoleStatEnum::B_SB); }
    int Runs() const { return GetData(ConfRoleStatEnum::B_RUN); }
    int MVP() const { return GetData(ConfRoleStatEnum::G_MVP); }
    int Champions() const { return GetData(ConfRoleStatEnum::G_CHAMPION); }
    int G() const { return GetData(ConfRoleStatEnum::G_GAMEPLAY); }
    int GamePlayed() const { return G(); }

    // Earned runs per nine innings, innings being outs / 3; 0 without outs.
    float Era() const;
    // Hits per at-bat; 0 without at-bats.
    float AVG() const;
    // Walks plus hits allowed per inning pitched, innings being outs / 3; 0 without outs.
    float WHIP() const;
    // No on-base counter is kept: a fixed figure.
    float OBP() const { return 0.325f; }
};

SAVE_KEYS(RoleStatData, KEY(0, _statDict));

}  // namespace Pellagon::Data
