/*
 * Ties the competition classes to the numbers they are saved and created under. One compile-time
 * list gives both the save registration done by the constructor and the table of factories that
 * Make indexes, so a class has the same key in both.
 */
#include "competitions/CompetitionKinds.h"

#include "competitions/CBCMatch.h"
#include "competitions/CLBPlayoffMatch.h"
#include "competitions/CLBRegularMatch.h"
#include "competitions/CompetitionPlay.h"
#include "competitions/CompetitionsTexts.h"
#include "competitions/MPBPlayoffMatch.h"
#include "competitions/MPBRegularMatch.h"
#include "competitions/MiPBPlayoffMatch.h"
#include "competitions/MiPBRegularMatch.h"
#include "competitions/WBCMatch.h"
#include "state/MatchKinds.h"
#include "state/UnionTypes.h"

#include <fmt/format.h>

#include <array>
#include <stdexcept>

namespace Pellagon {
namespace {

using Maker = std::shared_ptr<MatchBase> (*)(ConfMatchEnum, int, int);

template <class Kind>
std::shared_ptr<MatchBase> New(ConfMatchEnum matchId, int stage, int division) {
    return std::make_shared<Kind>(matchId, stage, division);
}

// The kinds in the order of their union keys, from 0.
template <class... Kinds>
struct KindList {
    // Keeps the list as long as MatchKinds::Count, which Make relies on when it checks a key
    // against Count before indexing Makers.
    static_assert(sizeof...(Kinds) == MatchKinds::Count);
    static constexpr std::array<Maker, sizeof...(Kinds)> Makers{New<Kinds>...};

    // The comma fold runs left to right, so the position in the list is the key: CLBRegularMatch
    // gets 0, CBCMatch 6 and WBCMatch 7. Reordering the list would make existing saves read as
    // other classes.
    static void RegisterSaved() {
        int key = 0;
        (Save::UnionTypes<MatchBase>::Register<Kinds>(key++), ...);
    }
};

using Kinds = KindList<CLBRegularMatch, CLBPlayoffMatch, MiPBRegularMatch, MiPBPlayoffMatch, MPBRegularMatch,
                       MPBPlayoffMatch, CBCMatch, WBCMatch>;

}  // namespace

CompetitionKinds::CompetitionKinds() { Kinds::RegisterSaved(); }

std::shared_ptr<MatchBase> CompetitionKinds::Make(int unionKey, ConfMatchEnum matchId, int stage, int division) const {
    if (unionKey < 0 || unionKey >= MatchKinds::Count)
        throw std::logic_error(fmt::format(CompetitionsTexts::NoKindForKey, unionKey));
    return Kinds::Makers[static_cast<std::size_t>(unionKey)](matchId, stage, division);
}

void CompetitionKinds::DoBattle(MatchBase& match, MatchSchedule& schedule) const {
    CompetitionPlay::DoBattle(match, schedule);
}

}  // namespace Pellagon
