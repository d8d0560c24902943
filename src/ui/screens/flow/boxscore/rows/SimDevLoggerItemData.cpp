/*
 * Turns the record held by a log row into the label, background and icon number it is drawn with.
 * The branch is picked by the record's type at compile time, so a record type that no branch names
 * falls through to the last one and gets the default label without icon or background.
 */
#include "ui/screens/flow/boxscore/rows/SimDevLoggerItemData.h"

#include <type_traits>

#include "ui/screens/flow/boxscore/BoxScoreTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {
namespace {

constexpr Platform::Color SideStartColor{1, 0.5f, 0.5f, 1};
constexpr Platform::Color SideOverColor{0.8f, 0.8f, 0.8f, 1};

template <class R, class... Kinds>
constexpr bool IsOneOf = (std::is_same_v<R, Kinds> || ...);

}  // namespace

SimDevLoggerItemData::Kind SimDevLoggerItemData::KindOf() const {
    // The stated Kind return type gives std::visit the single result type it needs and lets the
    // branches return braced lists. decay_t strips the const reference from the parameter's type;
    // without it no is_same_v test would match.
    return std::visit(
        [](const auto& record) -> Kind {
            using R = std::decay_t<decltype(record)>;
            const std::string label = UIUtil::Local(BoxScoreTexts::KeyLogKind);
            if constexpr (std::is_same_v<R, Sim::SideLog>) {
                // Any type other than SideStart is shown as the end of a side.
                const bool start = record.type == Sim::SideLogType::SideStart;
                return {start ? "SideStart" : "SideOver", start ? SideStartColor : SideOverColor, 3};
            } else if constexpr (IsOneOf<R, Sim::PitchResultLog, Sim::PitcherErrorLog>) {
                return {label, std::nullopt, 0};
            } else if constexpr (std::is_same_v<R, Sim::PALog>) {
                return {label, std::nullopt, 1};
            } else if constexpr (std::is_same_v<R, Sim::HitResultLog>) {
                return {label, std::nullopt, 2};
            } else if constexpr (IsOneOf<R, Sim::OnBaseLog, Sim::StealLog>) {
                return {label, std::nullopt, 4};
            } else if constexpr (std::is_same_v<R, Sim::StrikeOutLog>) {
                return {label, std::nullopt, 5};
            } else if constexpr (std::is_same_v<R, Sim::SubLog>) {
                return {label, std::nullopt, 6};
            } else if constexpr (std::is_same_v<R, Sim::ShootoutLog>) {
                return {label, std::nullopt, 7};
            } else if constexpr (std::is_same_v<R, Sim::EventStat>) {
                // Keeps the shared label but has no icon, whereas the fallback below has a label
                // of its own.
                return {label, std::nullopt, std::nullopt};
            } else {
                return {UIUtil::Local(BoxScoreTexts::KeyLogKindDefault), std::nullopt, std::nullopt};
            }
        },
        log);
}

}  // namespace Pellagon
