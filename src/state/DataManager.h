#pragma once

#include <memory>
#include <vector>

#include "foundation/config/GameConst.h"
#include "foundation/core/Singleton.h"
#include "foundation/util/OrderedMap.h"
#include "state/DayEventResults.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon::Data {

// Owns the loaded save for the whole run: the account record, every role's summary, the current
// role's career record and summary, and the current round's results.
class DataManager : public Singleton<DataManager> {
public:
    using SummaryMap = OrderedMap<int, std::shared_ptr<Data::RoleMiniData>>;

    int ExpAddTimes = GameConst::EXP_TIMES;  // free-experience allotments left; not saved
    std::shared_ptr<Data::RoleData> RoleData;          // nullptr until a role is logged in
    std::shared_ptr<Data::RoleMiniData> RoleMiniData;  // nullptr until a role is logged in
    std::shared_ptr<Pellagon::GameData> GameData;
    std::shared_ptr<DayEventResults> DayEventResult;

    // The account, then every listed role's summary, then empty round results; a record folder
    // that cannot be used throws std::runtime_error naming it. An account file that is missing or
    // damaged gives a new account, saved at once, that lists the roles whose summary files still
    // decode (in id order, the first the last played), so no role is lost with it; that recovery
    // is logged naming the files. A summary that is missing or damaged is made
    // again from the role's career file (logged as a recovery, saved with the role's next save);
    // when that fails too the role keeps a blank summary under its own id, and stays listed so
    // that it can be deleted, but does not load.
    void LoadAllData();
    // Makes a listed role current, all or nothing: its career file and its summary, then the
    // honour manager is initialised. False, with nothing changed, when the career file is missing,
    // damaged or of another role (a role without a summary has none either). An unlisted id is
    // std::out_of_range.
    bool LoadRoleData(int roleId);
    void AddRoleData(std::shared_ptr<Data::RoleMiniData> roleMiniData, std::shared_ptr<Data::RoleData> roleData);
    // Forgets the role and deletes its two files; false (touching nothing) for an unknown id.
    bool DeleteRoleData(int roleId);

    bool TryGetRoleMiniData(int roleId, std::shared_ptr<Data::RoleMiniData>& summary) const;
    std::shared_ptr<Data::RoleMiniData> FirstRoleMiniData() const;
    int RoleCount() const { return static_cast<int>(roleMiniDatas_.size()); }
    std::vector<std::shared_ptr<Data::RoleMiniData>> RoleMiniDataList() const;

    void ConsumeExpAddTime() {
        if (ExpAddTimes > 0)
            --ExpAddTimes;
    }
    void ResetExpAddTimes() { ExpAddTimes = GameConst::EXP_TIMES; }

private:
    void ReturnFromEndedTournament();
    friend class Singleton<DataManager>;
    DataManager() = default;

    void LoadAccount();
    void LoadSummaries();
    // The role's summary from its file, else made again from its career file; nullptr when both
    // fail.
    std::shared_ptr<Data::RoleMiniData> LoadSummary(int roleId);

    SummaryMap roleMiniDatas_;
};

}  // namespace Pellagon::Data
