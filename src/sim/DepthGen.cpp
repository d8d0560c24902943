/*
 * Orders a club's players into pitching, fielding and batting lists. GenDepth drives the work: the
 * orders are worked out as player ids, turned back into shared players and stored in the chart,
 * and the line-ups are then cut from the front of the fielding lists. The fielding pick and
 * GenStartingLineup write to the club's own player objects, not to copies. The swap passes draw
 * random numbers, so the same club can get a different order from one call to the next.
 */
#include "sim/DepthGen.h"

#include <algorithm>
#include <mutex>

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "sim/SimHelper.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {
namespace {

// Null when no player has the id. When two players share an id, the earlier one is returned for
// both, which is why repeated ids are logged.
PlayerPtr FirstWithId(const std::vector<PlayerPtr>& players, int id) {
    for (const PlayerPtr& p : players)
        if (p->Pid == id)
            return p;
    return nullptr;
}

// The chart is worked out on plain pointers into the club's players, who outlive it.
using Players = std::vector<PlayerGameSim*>;

// Descending by the key, then by id descending.
template <class List, class Key>
void SortByOvrThenId(List& players, Key ovr) {
    std::stable_sort(players.begin(), players.end(), [&](const auto& a, const auto& b) {
        int oa = ovr(*a);
        int ob = ovr(*b);
        return oa != ob ? oa > ob : a->Pid > b->Pid;
    });
}

template <class List>
std::vector<int> Ids(const List& players) {
    std::vector<int> ids;
    ids.reserve(players.size());
    for (const auto& p : players)
        ids.push_back(p->Pid);
    return ids;
}

// Every id chosen more than once, ascending.
void LogDuplicates(const std::vector<int>& chosenIds) {
    // Zero ids are left out and do not count as duplicates.
    std::vector<int> ids;
    ids.reserve(chosenIds.size());
    for (int id : chosenIds)
        if (id != 0)
            ids.push_back(id);
    std::sort(ids.begin(), ids.end());
    std::string duplicates;
    for (std::size_t i = 1; i < ids.size(); ++i) {
        // After sorting, equal ids stand together and only the last of a run is reported: in 3, 5,
        // 5, 5 the middle 5 is skipped because another follows, so 5 is listed once.
        if (ids[i] != ids[i - 1] || (i + 1 < ids.size() && ids[i + 1] == ids[i]))
            continue;
        if (!duplicates.empty())
            duplicates.append(SimTexts::IdSeparator);
        duplicates.append(std::to_string(ids[i]));
    }
    if (!duplicates.empty())
        BaseDebug::LogError(std::string(SimTexts::DepthDuplicates) + duplicates);
}

// The shuffle of the shared utilities, drawn from the simulation's generator: seeding a fresh
// generator for each of a game's twenty shuffles would cost more than the game itself.
template <typename List>
void Shuffle(List& list) {
    // Works from the back: the element drawn from the first n goes to place n - 1, which later
    // rounds leave alone. The draw has to stay below n, or the swap would leave the list.
    for (auto n = list.size(); n > 1;) {
        auto k = static_cast<std::size_t>(SimHelper::Rnd().Next(0, static_cast<int>(n)));
        --n;
        std::swap(list[k], list[n]);
    }
}

// Pairwise swaps between a shuffled position slot and every other slot, while they raise the sum.
// Only the first eleven slots take part; their OVRs are read once into a table that moves with them.
template <std::size_t N>
void SwapPasses(Players& chosen, const std::array<Position, N>& positions) {
    constexpr std::size_t MaxSlots = 11;
    const std::size_t count = std::min(chosen.size(), MaxSlots);
    // Row k holds the ratings of the player now in slot k for each position, and roster[k] that
    // player's own position. Both must be swapped together with chosen, or later comparisons would
    // read another player's numbers.
    std::array<std::array<int, PositionSlots>, MaxSlots> ovr{};
    std::array<std::size_t, MaxSlots> roster{};
    for (std::size_t k = 0; k < count; ++k) {
        for (Position pos : AllPositions)
            ovr[k][static_cast<std::size_t>(PositionIndex(pos))] = chosen[k]->OvrAt(pos);
        roster[k] = static_cast<std::size_t>(PositionIndex(chosen[k]->Pos()));
    }
    // At most five passes, each visiting the positions in a fresh random order.
    for (int pass = 0; pass < 5; ++pass) {
        std::array<std::pair<Position, std::size_t>, N> pairs;
        for (std::size_t i = 0; i < positions.size(); ++i)
            pairs[i] = {positions[i], i};
        Shuffle(pairs);
        bool swapped = false;
        for (const auto& [position, i] : pairs) {
            const auto q = static_cast<std::size_t>(PositionIndex(position));
            for (std::size_t j = 0; j < count; ++j) {
                // A short club can have fewer players than positions; slots without a player are
                // skipped.
                if (j == i || i >= count)
                    continue;
                // This is the own position of the player in slot j, not the position slot j stands
                // for.
                const std::size_t r = roster[j];
                // Example: the player in slot i rates 60 at q and 70 at r, the one in slot j 65 at
                // q and 62 at r. Then 70 + 65 = 135 beats 60 + 62 = 122 and they change places. An
                // equal sum does not swap, so ties cannot send two players back and forth.
                if (ovr[i][r] + ovr[j][q] > ovr[i][q] + ovr[j][r]) {
                    std::swap(chosen[i], chosen[j]);
                    std::swap(ovr[i], ovr[j]);
                    std::swap(roster[i], roster[j]);
                    swapped = true;
                }
            }
        }
        if (!swapped)
            break;
    }
}

// Fills the positions in their given order, each with the best-scoring player still free, then
// appends the leftovers and lets the swap passes improve the result. Index i of the returned ids
// therefore belongs to positions[i], and the ids after the positions are the bench.
template <std::size_t N>
std::vector<int> DepthDefense(const std::vector<PlayerPtr>& players, const std::array<Position, N>& positions) {
    Players chosen;
    chosen.reserve(players.size());
    Players rest;
    rest.reserve(players.size());
    for (const PlayerPtr& p : players)
        rest.push_back(p.get());
    for (Position position : positions) {
        if (rest.empty()) {
            BaseDebug::LogError(fmt::format(SimTexts::DepthRanOut, EnumToString(position)));
            break;
        }
        auto best = rest.begin();
        int bestScore = DepthGen::Score(**best, position);
        for (auto it = rest.begin() + 1; it != rest.end(); ++it) {
            int score = DepthGen::Score(**it, position);
            // Strictly greater, so on equal scores the player listed earlier in the club is kept.
            if (score > bestScore) {
                bestScore = score;
                best = it;
            }
        }
        // Done before the swap passes, which read each player's position when they build their
        // table.
        if (position == Position::DH && (*best)->Pos() != Position::DH)
            (*best)->SetPositionByTeamDecision(Position::DH);
        chosen.push_back(*best);
        rest.erase(best);
    }
    // The bench is ranked by each player's rating at his own position; pitchers are ranked by
    // their left-field rating instead.
    SortByOvrThenId(rest, [](const PlayerGameSim& p) {
        return p.OvrAt(p.Pos() == Position::SP || p.Pos() == Position::RP ? Position::LF : p.Pos());
    });
    chosen.insert(chosen.end(), rest.begin(), rest.end());
    SwapPasses(chosen, positions);
    std::vector<int> ids = Ids(chosen);
    LogDuplicates(ids);
    return ids;
}

// Keeps the order and length of ids; an id without a player gives a null entry.
std::vector<PlayerPtr> ByIds(const std::vector<PlayerPtr>& players, const std::vector<int>& ids) {
    std::vector<PlayerPtr> list;
    list.reserve(ids.size());
    for (int id : ids)
        list.push_back(FirstWithId(players, id));
    return list;
}

// A missing DH rating counts as 0, so such a player is ranked by his speed share alone.
float HittingKey(const PlayerGameSim& p) {
    float dh = p.ratings.ContainsKey(Position::DH) ? p.ratings.Item(Position::DH) : 0;
    return dh + 0.2f * p.Composite(PlayerCompositeAttribute::Speed);
}

}  // namespace

// The instance is never deleted, so references to it stay valid through program exit.
const DepthGen& DepthGen::Inst() {
    static std::once_flag once;
    static const DepthGen* instance = nullptr;
    std::call_once(once, [] { instance = new DepthGen(); });
    return *instance;
}

// The bonus favours a player's own position: a catcher rated 60 at C scores 85 there and beats an
// outfielder rated 84, while a shortstop rated 60 at SS scores 70. RP gets no bonus. The swap
// passes compare plain ratings without it.
int DepthGen::Score(const PlayerGameSim& p, std::optional<Position> pos) {
    if (!pos)
        return static_cast<int>(p.ratings.Ovr);
    int score = p.OvrAt(*pos);
    if (*pos == p.Pos() && *pos == Position::C)
        score += 25;
    else if (*pos == p.Pos() && *pos != Position::RP)
        score += 10;
    return score;
}

// Starters and then relievers keep their club order; the other players follow, ranked by their RP
// rating, so each player appears in the result.
std::vector<int> DepthGen::GetDepthPitchers(const std::vector<PlayerPtr>& players) const {
    std::vector<int> ids;
    for (Position roster : {Position::SP, Position::RP})
        for (const PlayerPtr& p : players)
            if (p->Pos() == roster)
                ids.push_back(p->Pid);
    std::vector<PlayerPtr> others;
    for (const PlayerPtr& p : players)
        if (p->Pos() != Position::SP && p->Pos() != Position::RP)
            others.push_back(p);
    SortByOvrThenId(others, [](const PlayerGameSim& p) { return p.OvrAt(Position::RP); });
    for (const PlayerPtr& p : others)
        ids.push_back(p->Pid);
    return ids;
}

std::vector<int> DepthGen::GetDepthDefense(const std::vector<PlayerPtr>& players, bool dh) const {
    return dh ? DepthDefense(players, DEF_POSITIONS_DH) : DepthDefense(players, DEF_POSITIONS);
}

DepthChart DepthGen::GenDepth(const std::vector<PlayerPtr>& playersRaw) const {
    DepthChart chart;
    // The fielding lists have to be set before the line-ups below, because Item throws on a list
    // that is absent.
    chart.Set(DepthChartType::P, ByIds(playersRaw, GetDepthPitchers(playersRaw)));
    chart.Set(DepthChartType::D, ByIds(playersRaw, GetDepthDefense(playersRaw, true)));
    chart.Set(DepthChartType::DP, ByIds(playersRaw, GetDepthDefense(playersRaw, false)));

    const auto& d = chart.Item(DepthChartType::D);
    chart.Set(DepthChartType::L, {d.begin(), d.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(9, d.size()))});

    const auto& dp = chart.Item(DepthChartType::DP);
    // The eight fielders are reordered by hitting, with ties left in fielding order, and the
    // player with id -1 takes the last place.
    DepthChart::List lp(dp.begin(), dp.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(8, dp.size())));
    std::stable_sort(lp.begin(), lp.end(),
                     [](const PlayerPtr& a, const PlayerPtr& b) { return HittingKey(*a) > HittingKey(*b); });
    lp.push_back(std::make_shared<PlayerGameSim>(-1));
    chart.Set(DepthChartType::LP, std::move(lp));

    // Rebuilds L from D, which gives its players their line-up position and index and fills up a
    // line-up that is too short.
    GenStartingLineup(chart, true);
    return chart;
}

// Both the target line-up and its fielding list must already be set, or Item throws. Position and
// index are stored on the shared player objects, so a later call that places the same player
// overwrites them.
void DepthGen::GenStartingLineup(DepthChart& depth, bool dh) const {
    DepthChartType targetType = dh ? DepthChartType::L : DepthChartType::LP;
    const DepthChart::List& source = depth.Item(dh ? DepthChartType::D : DepthChartType::DP);
    std::vector<Position> positions = dh ? std::vector<Position>(DEF_POSITIONS_DH.begin(), DEF_POSITIONS_DH.end())
                                         : std::vector<Position>(DEF_POSITIONS.begin(), DEF_POSITIONS.end());

    std::vector<int> ids = Ids(depth.Item(targetType));
    // A line-up without exactly nine entries is replaced by plain slot numbers. With the DH and a
    // club of seven, ids become 0 to 8: slots 0 to 6 take players from D, and slots 7 and 8 get
    // placeholders -2 and -3.
    if (ids.size() != 9) {
        ids.clear();
        if (!dh)
            ids.push_back(-1);
        for (int i = 0; i < (dh ? 9 : 8); ++i)
            ids.push_back(i);
    }

    DepthChart::List lineup;
    // Placeholders count down from -2 since -1 already has its own branch below; each gets an id
    // of its own.
    int nextPlaceholder = -2;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == -1) {
            lineup.push_back(std::make_shared<PlayerGameSim>(-1));
        } else if (i < source.size() && i < positions.size()) {
            const PlayerPtr& player = source[i];
            player->LineupPos = positions[i];
            player->LineupIndex = static_cast<int>(i);
            lineup.push_back(player);
        } else {
            Position pos = i < positions.size() ? positions[i] : Position::None;
            BaseDebug::LogWarning(fmt::format(SimTexts::LineupMissingEntry, static_cast<int>(targetType), ids[i],
                                              i, source.size()));
            BaseDebug::LogWarning(fmt::format(SimTexts::LineupPlaceholder, nextPlaceholder, EnumToString(pos), i));
            lineup.push_back(std::make_shared<PlayerGameSim>(nextPlaceholder--));
        }
    }
    depth.Set(targetType, std::move(lineup));
}

}  // namespace Pellagon::Sim
