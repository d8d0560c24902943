#include "state/DataManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "state/GameDataExtensions.h"
#include "state/RecordUtil.h"
#include "state/SaveFiles.h"
#include "state/StatePorts.h"
#include "state/StateTexts.h"

namespace Pellagon::Data {

void DataManager::LoadAllData() {
    LoadAccount();
    LoadSummaries();
    DayEventResult = std::make_shared<DayEventResults>();
}

void DataManager::LoadAccount() {
    GameData = RecordUtil::LoadData<Pellagon::GameData>(StateTexts::RecordDir, SaveFiles::Account());
    if (!GameData) {
        GameData = std::make_shared<Pellagon::GameData>();
        GameDataExtensions::SaveData(*GameData);
    }
    GameData->InitAfterLoaded();
}

void DataManager::LoadSummaries() {
    SummaryMap loaded;
    for (int roleId : GameData->GetRoleIds()) {
        auto summary = RecordUtil::LoadData<Data::RoleMiniData>(StateTexts::RecordDir, SaveFiles::Summary(roleId));
        loaded.Set(roleId, summary ? summary : std::make_shared<Data::RoleMiniData>());
    }
    roleMiniDatas_ = std::move(loaded);
}

void DataManager::LoadRoleData(int roleId) {
    const auto* summary = roleMiniDatas_.Find(roleId);
    if (summary == nullptr)
        throw std::out_of_range(fmt::format(StateTexts::UnknownRole, roleId));
    RoleData = RecordUtil::LoadData<Data::RoleData>(StateTexts::RecordDir, SaveFiles::Career(roleId));
    RoleMiniData = *summary;
    StatePorts::HonorMgr.Get()->Initialize();
}

void DataManager::AddRoleData(std::shared_ptr<Data::RoleMiniData> roleMiniData,
                              std::shared_ptr<Data::RoleData> roleData) {
    int roleId = roleMiniData->roleId;
    RoleData = std::move(roleData);
    RoleMiniData = roleMiniData;
    roleMiniDatas_.Set(roleId, std::move(roleMiniData));
}

bool DataManager::DeleteRoleData(int roleId) {
    if (!roleMiniDatas_.erase(roleId))
        return false;
    RecordUtil::DeleteFile(StateTexts::RecordDir, SaveFiles::Career(roleId));
    RecordUtil::DeleteFile(StateTexts::RecordDir, SaveFiles::Summary(roleId));
    return true;
}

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

std::vector<std::shared_ptr<Data::RoleMiniData>> DataManager::RoleMiniDataList() const {
    std::vector<std::shared_ptr<Data::RoleMiniData>> list;
    for (const auto& [id, summary] : roleMiniDatas_)
        list.push_back(summary);
    return list;
}

}  // namespace Pellagon::Data
