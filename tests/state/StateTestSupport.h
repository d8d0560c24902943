#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
#include "state/IHonorManager.h"
#include "state/IItemManager.h"
#include "state/ItemData.h"
#include "state/RecordUtil.h"
#include "state/StateServices.h"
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

// Counts owned resources and goods in memory, and records what was granted and taken.
class FakeItemManager : public IItemManager {
public:
    std::map<int, std::int64_t> resources;
    std::map<int, int> goods;
    std::vector<ItemData> added, reduced;

    void AddResource(ConfResourceEnum r, std::int64_t n, ItemChangeReason, bool) override { resources[int(r)] += n; }
    void ReduceResource(ConfResourceEnum r, std::int64_t n, ItemChangeReason, bool) override { resources[int(r)] -= n; }
    bool CheckEnough(ConfResourceEnum r, std::int64_t n) override { return resources[int(r)] >= n; }
    std::int64_t GetCount(ConfResourceEnum r) override { return resources[int(r)]; }
    int GetCount(ConfGoodsEnum g) override { return goods[int(g)]; }
    bool AddItem(const ItemData& item, ItemChangeReason, bool) override {
        added.push_back(item);
        return true;
    }
    void AddItem(const std::vector<ItemData>& items, ItemChangeReason, bool) override {
        added.insert(added.end(), items.begin(), items.end());
    }
    void ReduceItem(const std::vector<ItemData>& items, ItemChangeReason, bool) override {
        reduced.insert(reduced.end(), items.begin(), items.end());
    }
};

class FakeHonorManager : public IHonorManager {
public:
    int initialized = 0;
    void Initialize() override { ++initialized; }
};

// Every test gets an empty data folder and a fresh data manager; saving is on.
class SaveFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::AppPaths::SetDataDir(folder_.Path());
        Data::DataManager::Destroy();
        RecordUtil::LocalSaveEnable = true;
        GameConst::DATA_SAVE_IGNORE = false;
        StateServices::SetHonorMgr(honors_);
        Platform::EngineLog::ClearRecent();
    }
    void TearDown() override {
        Data::DataManager::Destroy();
        GameConst::DATA_SAVE_IGNORE = false;
        Platform::AppPaths::SetDataDir(std::nullopt);
    }

    static Data::DataManager& Manager() { return Data::DataManager::Instance(); }
    std::filesystem::path SaveDir() const { return RecordUtil::MakeDirPath(StateTexts::RecordDir); }
    static int ErrorLines() { return Testing::ErrorLines(); }

    std::shared_ptr<FakeHonorManager> honors_ = std::make_shared<FakeHonorManager>();

private:
    TempDir folder_;
};

}  // namespace Pellagon::Testing
