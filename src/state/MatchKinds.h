#pragma once

#include <memory>
#include <optional>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "state/MatchBase.h"
#include "state/UnionTypes.h"

namespace Pellagon {

// The eight kinds of competition. The competitions register each kind once at start-up under
// its union key; the key then serves the save files and the competitions record, which builds a
// kind for a (competition id, stage) pair without knowing the kinds' classes.
//
//   key  competition  stage      key  competition  stage
//    0   CLB          1           4   MPB          1
//    1   CLB          2           5   MPB          2
//    2   MiPB         1           6   CBC          1
//    3   MiPB         2           7   WBC          1
class MatchKinds {
public:
    template <class Kind>
    static void Register(int unionKey) {
        Save::UnionTypes<MatchBase>::Register<Kind>(unionKey);
        SetMaker(unionKey, [](ConfMatchEnum matchId, int stage, int division) -> std::shared_ptr<MatchBase> {
            return std::make_shared<Kind>(matchId, stage, division);
        });
    }

    // The union key of the kind the pair builds; nullopt for any other pair.
    static std::optional<int> KindKey(ConfMatchEnum matchId, int stage);
    // A new competition of the key's kind; std::logic_error naming the key when no kind was
    // registered for it.
    static std::shared_ptr<MatchBase> Make(int unionKey, ConfMatchEnum matchId, int stage, int division);

private:
    using Maker = std::shared_ptr<MatchBase> (*)(ConfMatchEnum, int, int);
    static void SetMaker(int unionKey, Maker maker);
};

}  // namespace Pellagon
