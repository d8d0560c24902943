#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "fakes/ScopedFill.h"
#include "fakes/StateFakes.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/GameConst.h"
#include "foundation/config/records/ConfBattleWLFactor.h"
#include "foundation/config/records/ConfCountry.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfHofNpc.h"
#include "foundation/config/records/ConfTimeline.h"
#include "platform/AppPaths.h"
#include "platform/EngineLog.h"
#include "state/DataManager.h"
#include "state/ItemData.h"
#include "state/RecordUtil.h"
#include "support/TempDir.h"

namespace Pellagon::Testing {

// Error lines in the engine log since it was last cleared.
inline int ErrorLines() {
    int n = 0;
    for (const auto& line : Platform::EngineLog::RecentLines())
        n += line.rfind("error", 0) == 0;
    return n;
}

// Replaces a configuration table's rows with the given ones. A table not registered yet is
// registered from a missing resource; the log lines of that are cleared.
template <class T>
void UseConfigRows(std::vector<T> rows) {
    auto& manager = ConfigManger::Instance();
    if (manager.GetTable<T>() == nullptr) {
        manager.LoadTable<T>("state-test-fixture-without-file");
        Platform::EngineLog::ClearRecent();
    }
    ConfigTable<T>* table = manager.GetTable<T>();
    table->ClearData();
    for (T& row : rows)
        table->GetList().push_back(std::make_shared<const T>(std::move(row)));
    table->ProcessData();
}

// Every test gets an empty data folder, a fresh data manager and a fake honour manager; saving is on.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::AppPaths::SetDataDir(folder_.Path());
        Data::DataManager::Destroy();
        RecordUtil::LocalSaveEnable = true;
        GameConst::DATA_SAVE_IGNORE = false;
        Platform::EngineLog::ClearRecent();
    }
    void TearDown() override {
        Data::DataManager::Destroy();
        GameConst::DATA_SAVE_IGNORE = false;
        Platform::AppPaths::SetDataDir(std::nullopt);
    }

    static Data::DataManager& Manager() { return Data::DataManager::Instance(); }
    // The records of role `id` on its first day, 1 March 2025: its summary named "Role <id>" and
    // its career with 1000 times its id in money.
    static std::pair<std::shared_ptr<Data::RoleMiniData>, std::shared_ptr<Data::RoleData>> NewRole(int id) {
        auto summary = std::make_shared<Data::RoleMiniData>();
        summary->SetRoleId(id);
        summary->SetName("Role " + std::to_string(id));
        auto career = std::make_shared<Data::RoleData>();
        career->SetRoleId(id);
        career->Money = 1000 * id;
        career->SetBirthDate(Date(2025, 3, 1));
        career->SetToday(Date(2025, 3, 1));
        return {summary, career};
    }
    std::filesystem::path SaveDir() const { return RecordUtil::MakeDirPath(StateTexts::RecordDir); }
    // The names of the files in the save folder, sorted; none when it was never made.
    std::vector<std::string> SavedFiles() const {
        std::vector<std::string> names;
        if (std::filesystem::exists(SaveDir()))
            for (const auto& file : std::filesystem::directory_iterator(SaveDir()))
                names.push_back(file.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    static int ErrorLines() { return Testing::ErrorLines(); }

    ScopedFill<FakeHonorManager> honors_{StatePorts::HonorMgr};

private:
    TempDir folder_;
};

}  // namespace Pellagon::Testing
