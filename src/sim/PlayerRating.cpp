/*
 * Holds a player's ratings and derives the composites and OVRs from the raw attributes. Both
 * public initialisers feed Init, which fills the raw values, then the composites, then the OVRs.
 */
#include "sim/PlayerRating.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/config/records/ConfPlayer.h"
#include "sim/OvrCal.h"
#include "sim/SimHelper.h"
#include "sim/SimPorts.h"
#include "sim/SimTexts.h"
#include "state/BattleAbility.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon::Sim {
namespace {

using A = SingleAttribute;

// The order in which the twelve configured attributes are read and scaled.
constexpr std::array<A, 12> AttributeOrder{A::spd, A::hpw, A::con, A::eye, A::gnd, A::fly,
                                           A::thr, A::cat, A::ppw, A::ctl, A::mov, A::endu};

// The values must stay in the same sequence as AttributeOrder, since Init pairs the two by index.
// A template serves both source types, which share these field names.
template <typename Source>
std::array<float, 12> ReadAttributes(const Source& s) {
    return {s.Spd, s.Hpw, s.Con, s.Eye, s.Gnd, s.Fly, s.Thr, s.Cat, s.Ppw, s.Ctl, s.Mov, s.Endu};
}

}  // namespace

float PlayerRating::Item(SingleAttribute key) const {
    int i = static_cast<int>(key);
    if (i < 0 || i >= FactorConst::SingleAttributeCount)
        throw std::invalid_argument(fmt::format(SimTexts::BadSingleAttribute, i));
    return raw_[static_cast<std::size_t>(i)];
}

// The composites are recomputed at once, while the OVRs keep the values from the last Init.
void PlayerRating::Set(SingleAttribute key, float value) {
    int i = static_cast<int>(key);
    if (i < 0 || i >= FactorConst::SingleAttributeCount)
        throw std::invalid_argument(fmt::format(SimTexts::BadSingleAttribute, i));
    raw_[static_cast<std::size_t>(i)] = value;
    RefreshComposites();
}

void PlayerRating::ThrowNoComposite(PlayerCompositeAttribute key) {
    throw std::out_of_range(fmt::format(SimTexts::NoCompositeWeight, CompositeName(key)));
}

// Init gives every listed position an entry, so this throws for ratings that were never
// initialised.
float PlayerRating::Item(Position pos) const {
    if (!ContainsKey(pos))
        throw std::out_of_range(fmt::format(SimTexts::NoOvrAtPosition, EnumToString(pos)));
    return static_cast<float>(ovrs_[PositionIndex(pos)]);
}

void PlayerRating::InitFromConfPlayer(const ConfPlayer& confPlayer, bool isMe) {
    Init(ReadAttributes(confPlayer), isMe, static_cast<float>(TeamUtil::ConvertHeightToInches(confPlayer.Hgt)),
         SimHelper::Str2Pos(confPlayer.Pos));
}

void PlayerRating::InitFromBattleAbility(const BattleAbility& battleAbility) {
    // The role's own ability is always scaled, and its height comes from a fixed text.
    Init(ReadAttributes(battleAbility), true, static_cast<float>(TeamUtil::ConvertHeightToInches(SimTexts::RoleHeight)),
         battleAbility.Position);
}

void PlayerRating::Init(const std::array<float, 12>& attributes, bool scale, float heightInches, Position pos) {
    // The role is fetched only when scaling, so other players can be built without it.
    std::shared_ptr<const RoleContext> role = scale ? SimPorts::Role.Get() : nullptr;
    for (std::size_t i = 0; i < AttributeOrder.size(); ++i) {
        float value = attributes[i];
        // A factor of 0.1 turns an attribute of 60 into 66. Height is set apart below and is never
        // scaled.
        if (scale)
            value *= 1 + role->AbilityToBattleAttrFactor(AttributeOrder[i]);
        raw_[static_cast<std::size_t>(AttributeOrder[i])] = value;
    }
    raw_[static_cast<std::size_t>(A::hgt)] = heightInches;
    Fuzz = 0;
    // Must follow the raw values and come before the OVRs, because each calculation is handed this
    // object as filled so far.
    RefreshComposites();
    for (Position p : AllPositions) {
        ovrs_[PositionIndex(p)] = OvrCal::Ovr(*this, p);
        hasOvr_[PositionIndex(p)] = true;
    }
    Ovr = static_cast<float>(OvrCal::Ovr(*this, pos));
}

void PlayerRating::RefreshComposites() {
    const auto& table = FactorConst::CompositeFactor();
    // Only composites with weights in the table are written; another slot keeps its earlier value,
    // 0 in a new object.
    for (const auto& [key, entry] : table.Weights)
        composites_[static_cast<std::size_t>(key)] =
            FactorConst::CompositeRating(*this, entry.Ratings, entry.Weights, false);
}

}  // namespace Pellagon::Sim
