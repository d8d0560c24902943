#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "fakes/ManagerFakes.h"
#include "state/ItemData.h"
#include "state/MatchBase.h"
#include "state/StatePorts.h"
#include "state/UnionTypes.h"

// Doubles of the saved state's ports; the career managers' are in ManagerFakes.h.
namespace Pellagon::Testing {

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

    // The stand-in kinds play their own match day.
    void DoBattle(MatchBase&, MatchSchedule&) const override {}
};

}  // namespace Pellagon::Testing
