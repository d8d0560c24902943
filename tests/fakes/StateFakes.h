#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "state/ItemData.h"
#include "state/MatchBase.h"
#include "state/StatePorts.h"
#include "state/UnionTypes.h"

// Doubles of the saved state's ports.
namespace Pellagon::Testing {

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

class FakeAbilityManager : public IAbilityManager {
public:
    int avgLevel = 0;
    int GetAvgLevel() override { return avgLevel; }
};

class FakeEquipManager : public IEquipManager {
public:
    int addon = 0;
    int GetAllEquipAbilityAddon() override { return addon; }
};

class FakeAchvManager : public IAchvManager {
public:
    struct Call {
        int trigger, delta;
        bool saveMax;
    };
    std::vector<Call> calls;
    void UpdateProgress(int trigger, int delta, bool saveMax) override { calls.push_back({trigger, delta, saveMax}); }
};

class FakeManagerReset : public IManagerReset {
public:
    int cleared = 0;
    void ClearAllManagers() override { ++cleared; }
};

class FakeIpCountry : public IIpCountry {
public:
    std::string country;
    std::string IpCountry() const override { return country; }
};

// Stand-ins for the competitions' kinds: a regular season, a playoff and a national tournament, in
// the union keys of their real kinds, registered with the save files like them.
template <class Regular, class Playoff, class National>
class FakeMatchKinds : public IMatchKinds {
public:
    FakeMatchKinds() {
        for (int key : {0, 2, 4})
            Save::UnionTypes<MatchBase>::Register<Regular>(key);
        for (int key : {1, 3, 5})
            Save::UnionTypes<MatchBase>::Register<Playoff>(key);
        for (int key : {6, 7})
            Save::UnionTypes<MatchBase>::Register<National>(key);
    }

    std::shared_ptr<MatchBase> Make(int unionKey, ConfMatchEnum matchId, int stage, int division) const override {
        if (unionKey == 6 || unionKey == 7)
            return std::make_shared<National>(matchId, stage, division);
        if (unionKey % 2 == 1)
            return std::make_shared<Playoff>(matchId, stage, division);
        return std::make_shared<Regular>(matchId, stage, division);
    }
};

}  // namespace Pellagon::Testing
