/*
 * Loads the save into memory and keeps track of which role is current. LoadAllData reads the
 * account, whose role ids then decide which summaries are loaded; LoadRoleData later picks one of
 * those roles and reads its larger career file. Damaged files are repaired from what is left: a
 * lost account from the summary files, a lost summary from the career file. The current summary is
 * the same object as the one in the summary map, so a change through either is seen in both.
 */
#include "state/DataManager.h"

#include "state/rules/NationalUtil.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include "foundation/core/BaseDebug.h"
#include "state/GameDataExtensions.h"
#include "state/RecordUtil.h"
#include "state/RoleMiniDataExtensions.h"
#include "state/SaveFiles.h"
#include "state/StatePorts.h"
#include "state/StateTexts.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon::Data {
namespace {

// With the error code, a folder that cannot be opened gives an empty list instead of an exception.
// Sorting makes the result independent of the order in which the file system lists the entries.
std::vector<std::string> RecordFileNames() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(RecordUtil::MakeDirPath(StateTexts::RecordDir), ec))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Lists in a new account the roles whose summary files decode, so that the roles outlive a lost
// account file; only the account's own values start anew.
void RecoverRoles(GameData& account) {
    std::vector<int> roles;
    for (const std::string& name : RecordFileNames()) {
        // With readable summaries for 2 and 5 and only a career file for 7, roles 2 and 5 are
        // listed, 2 becomes the last played, and recordIndex is raised to at least 7.
        std::optional<int> summaryId = SaveFiles::SummaryRoleId(name);
        if (summaryId && RecordUtil::LoadData<RoleMiniData>(StateTexts::RecordDir, SaveFiles::Summary(*summaryId)))
            roles.push_back(*summaryId);
        // A new role must never be handed the id of a role whose files are still on disk.
        if (auto anyId = summaryId ? summaryId : SaveFiles::CareerRoleId(name))
            account.recordIndex = std::max(account.recordIndex, *anyId);
    }
    if (roles.empty())
        return;
    // The names were sorted as text, where 10 comes before 2, so the ids are sorted again as
    // numbers.
    std::sort(roles.begin(), roles.end());
    std::vector<std::string> files;
    for (int id : roles) {
        account.AddRoleId(id);
        files.push_back(SaveFiles::Summary(id) + std::string(StateTexts::FileExtension));
    }
    account.SetLastPlayedRole(roles.front());
    BaseDebug::LogWarning(
        fmt::format(StateTexts::LogAccountRebuilt, fmt::join(files, ", "), fmt::join(roles, ", "), roles.front()));
}

std::string FileName(const std::string& file) { return file + std::string(StateTexts::FileExtension); }

}  // namespace

void DataManager::LoadAllData() {
    RecordUtil::RequireDir(StateTexts::RecordDir);
    LoadAccount();
    LoadSummaries();
    DayEventResult = std::make_shared<DayEventResults>();
}

void DataManager::LoadAccount() {
    GameData = RecordUtil::LoadData<Pellagon::GameData>(StateTexts::RecordDir, SaveFiles::Account());
    if (!GameData) {
        GameData = std::make_shared<Pellagon::GameData>();
        RecoverRoles(*GameData);
        // The account is marked before the commit so that the commit has it to write.
        GameDataExtensions::MarkDirty(*GameData);
        RecordUtil::CommitNow();  // a new account reaches the disk at once, before any role is made
    }
    // Runs for a loaded account and for a new one alike.
    GameData->InitAfterLoaded();
}

void DataManager::LoadSummaries() {
    // Filled apart and moved into the member at the end, so an exception on the way leaves the
    // earlier map in place.
    SummaryMap loaded;
    for (int roleId : GameData->GetRoleIds()) {
        std::shared_ptr<Data::RoleMiniData> summary = LoadSummary(roleId);
        if (!summary) {
            BaseDebug::LogError(fmt::format(StateTexts::LogRoleWithoutSummary, roleId, FileName(SaveFiles::Summary(roleId)),
                                            FileName(SaveFiles::Career(roleId))));
            summary = std::make_shared<Data::RoleMiniData>();
            summary->SetRoleId(roleId);
        }
        loaded.Set(roleId, std::move(summary));
    }
    roleMiniDatas_ = std::move(loaded);
}

std::shared_ptr<Data::RoleMiniData> DataManager::LoadSummary(int roleId) {
    auto summary = RecordUtil::LoadData<Data::RoleMiniData>(StateTexts::RecordDir, SaveFiles::Summary(roleId));
    // A file that decodes can still belong to another role, for instance after being copied or
    // renamed; the id inside it decides, not the file name.
    if (summary && summary->roleId == roleId)
        return summary;
    if (summary)
        BaseDebug::LogError(fmt::format(StateTexts::LogFileOfAnotherRole, FileName(SaveFiles::Summary(roleId)),
                                        summary->roleId, roleId));
    // The career file must pass the same id test, or one role would get a summary made from
    // another's career.
    auto career = RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir, SaveFiles::Career(roleId));
    if (!career || career->RoleId != roleId)
        return nullptr;
    BaseDebug::LogWarning(fmt::format(StateTexts::LogSummaryRebuilt, FileName(SaveFiles::Summary(roleId)),
                                      FileName(SaveFiles::Career(roleId))));
    return RoleMiniDataExtensions::FromCareer(*career);
}

bool DataManager::LoadRoleData(int roleId) {
    const auto* summary = roleMiniDatas_.Find(roleId);
    if (summary == nullptr)
        throw std::out_of_range(fmt::format(StateTexts::UnknownRole, roleId));
    std::string careerFile = SaveFiles::Career(roleId);
    auto career = RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir, careerFile);
    if (!career)
        return false;
    if (career->RoleId != roleId) {
        BaseDebug::LogError(fmt::format(StateTexts::LogFileOfAnotherRole, FileName(careerFile), career->RoleId, roleId));
        return false;
    }
    // Done before ReturnFromEndedTournament below, which looks at the match states this may have
    // changed.
    career->matchData().EndUnplayable(careerFile);
    // The members are assigned only after the checks that can return false, so a failed load keeps
    // the previous role current.
    RoleData = std::move(career);
    RoleMiniData = *summary;
    ReturnFromEndedTournament();
    // Comes last, when both the career and the summary of the new role are in place.
    StatePorts::HonorMgr.Get()->Initialize();
    return true;
}

// A tournament ended at load for a fault no longer holds the role: it plays in its league again.
void DataManager::ReturnFromEndedTournament() {
    if (!RoleData || !RoleMiniData || !NationalUtil::IsNationalMatch(RoleMiniData->matchId))
        return;
    // Only the first match is examined: an empty list, or a first match in the END state, counts
    // as a tournament that is over, and matchId goes back to the league level.
    Data::MatchData::MatchList tournament = RoleData->matchData().GetMatchList(RoleMiniData->matchId);
    if (tournament.empty() || tournament.front()->state == MatchScheduleState::END)
        RoleMiniData->SetMatchId(RoleMiniData->leagueLevel);
}

void DataManager::AddRoleData(std::shared_ptr<Data::RoleMiniData> roleMiniData,
                              std::shared_ptr<Data::RoleData> roleData) {
    // Read before the pointer is moved into the map, after which roleMiniData would be null.
    int roleId = roleMiniData->roleId;
    RoleData = std::move(roleData);
    // Copied here and moved into the map below, so both hold the same object. Nothing is written
    // to disk in this method.
    RoleMiniData = roleMiniData;
    roleMiniDatas_.Set(roleId, std::move(roleMiniData));
}

bool DataManager::DeleteRoleData(int roleId) {
    // The erase doubles as the test for a known role, so no file is deleted for an id that was not
    // listed.
    if (!roleMiniDatas_.erase(roleId))
        return false;
    RecordUtil::DeleteFile(StateTexts::RecordDir, SaveFiles::Career(roleId));
    RecordUtil::DeleteFile(StateTexts::RecordDir, SaveFiles::Summary(roleId));
    return true;
}

// On a miss the caller's pointer keeps its old value, so the result must be checked before it is
// used.
bool DataManager::TryGetRoleMiniData(int roleId, std::shared_ptr<Data::RoleMiniData>& summary) const {
    const auto* found = roleMiniDatas_.Find(roleId);
    if (found == nullptr)
        return false;
    summary = *found;
    return true;
}

std::shared_ptr<Data::RoleMiniData> DataManager::FirstRoleMiniData() const {
    return roleMiniDatas_.empty() ? nullptr : roleMiniDatas_.begin()->second;
}

// The list is a copy but its pointers are shared, so editing a summary through it changes the
// loaded one.
std::vector<std::shared_ptr<Data::RoleMiniData>> DataManager::RoleMiniDataList() const {
    std::vector<std::shared_ptr<Data::RoleMiniData>> list;
    for (const auto& [id, summary] : roleMiniDatas_)
        list.push_back(summary);
    return list;
}

}  // namespace Pellagon::Data
