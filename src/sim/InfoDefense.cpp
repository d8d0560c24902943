/*
 * Holds one constant table of fielding weights by position and factor and answers lookups in it.
 * BuildTable fills it on first use, Shared hands the same table to all instances, and Get0 reads
 * single weights from it.
 */
#include "sim/InfoDefense.h"

#include <fmt/format.h>

#include "foundation/core/BaseDebug.h"
#include "sim/SimTexts.h"

namespace Pellagon::Sim {

namespace {

using Table = OrderedMap<Position, OrderedMap<std::string_view, std::array<float, 2>>>;

Table BuildTable() {
    namespace T = SimTexts;
    Table table;
    // The keys are stored as views, so their text must outlive the table. Each weight is paired
    // with a 1, which Get0 does not read.
    auto set = [&](Position pos, std::initializer_list<std::pair<std::string_view, float>> weights) {
        auto& entry = table[pos];
        for (const auto& [key, weight] : weights)
            entry.Set(key, {weight, 1});
    };
    set(Position::SP, {{T::KeyPowerPitching, 1}, {T::KeyFinessePitching, 2}, {T::KeyWorkhorsePitching, 1}});
    set(Position::RP, {{T::KeyPowerPitching, 1}, {T::KeyFinessePitching, 2}});
    set(Position::C, {{T::KeyCatcherDefense, 2}, {T::KeyArm, 1}});
    set(Position::_1B, {{T::KeyFirstBaseDefense, 2}, {T::KeyInfieldRange, 0.5f}, {T::KeyGroundBallDefense, 1},
                        {T::KeyArm, 0.5f}});
    set(Position::_2B, {{T::KeyInfieldRange, 1}, {T::KeyGroundBallDefense, 2}, {T::KeyArm, 1}});
    set(Position::_3B, {{T::KeyInfieldRange, 0.5f}, {T::KeyGroundBallDefense, 2}, {T::KeyArm, 2}});
    set(Position::SS, {{T::KeyInfieldRange, 2}, {T::KeyGroundBallDefense, 2}, {T::KeyArm, 2}});
    set(Position::LF, {{T::KeyOutfieldRange, 2}, {T::KeyFlyBallDefense, 2}, {T::KeyArm, 1}});
    set(Position::CF, {{T::KeyOutfieldRange, 4}, {T::KeyFlyBallDefense, 3}, {T::KeyArm, 1}});
    set(Position::RF, {{T::KeyOutfieldRange, 2}, {T::KeyFlyBallDefense, 2}, {T::KeyArm, 2}});
    set(Position::DH, {});
    return table;
}

}  // namespace

const InfoDefense::Table& InfoDefense::Shared() {
    static const Table table = BuildTable();
    return table;
}

// A shortstop's arm gives 2 and a first baseman's 0.5. DH has a row with no factors, so it passes
// the first check and any key then ends in the second error with 0.
float InfoDefense::Get0(Position pos, std::string_view key) const {
    const auto* weights = Shared().Find(pos);
    if (weights == nullptr) {
        BaseDebug::LogError(fmt::format("{}{}", SimTexts::InfoDefenseMissing, EnumToString(pos)));
        return 0;
    }
    const auto* pair = weights->Find(key);
    if (pair == nullptr) {
        BaseDebug::LogError(fmt::format("{}{}", SimTexts::InfoDefenseMissing, key));
        return 0;
    }
    return (*pair)[0];
}

}  // namespace Pellagon::Sim
