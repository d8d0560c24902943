#pragma once

#include <memory>
#include <string_view>

#include "foundation/config/ConfConst.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/ConfTeamEnum.h"
#include "state/Date.h"

namespace Pellagon {

class GameData;
struct ConfSchedule;
namespace Data {
class RoleData;
class RoleMiniData;
}  // namespace Data

// The one owner of the loaded role's rules: whether a role is loaded, the side it plays for, its
// national membership, the next game's cost, and every change of its energy, condition and
// fatigue. A guard names its owner, and every call names the operation, so that an error or a
// warning reads "Owner.Operation".
class LoadedRole {
public:
    // Energy runs 0..MaxEnergy; only a granted item may carry it above the maximum.
    static constexpr int MinEnergy = 0;
    static constexpr int MaxEnergy = ConfConst::INIT_MAX_HP;
    // The condition runs MinStatus..MaxStatus.
    static constexpr int MinStatus = 30;
    static constexpr int MaxStatus = 100;
    // A pitcher's fatigue runs 0..MaxFatigue.
    static constexpr float MinFatigue = 0;
    static constexpr float MaxFatigue = 10;

    constexpr explicit LoadedRole(std::string_view owner) : owner_(owner) {}

    static bool IsLoaded();

    // The loaded records; std::logic_error naming owner and operation while none is loaded.
    Data::RoleData& Role(std::string_view operation) const;
    Data::RoleMiniData& Summary(std::string_view operation) const;
    GameData& Account(std::string_view operation) const;

    // The team the role plays for in a competition: its club in a league, its national team in a
    // national tournament, NONE in any other competition or while no role is loaded.
    static ConfTeamEnum PlayerSide(ConfMatchEnum competition);
    // The role's side in its current competition.
    static ConfTeamEnum PlayerSideToday();
    // Whether the role is a member of its national team on the day.
    static bool IsNationalMember(const Date& day);
    // The national team the role is a member of on the day, NONE when none.
    static ConfTeamEnum NationalTeamOn(const Date& day);
    // The energy one game of the schedule costs; 0 without a configured schedule.
    static int GameEnergyCost(const ConfSchedule* schedule);
    // The energy the side's next game within the week costs; 0 with none or no role loaded.
    static int NextGameEnergyCost();

    // Each change is clamped to its range and raises the field's event when the value moved. A
    // delta stops at the bounds as the rules say; a value written outside the range is clamped
    // with a warning naming the field, the value and the operation.
    void ChangeEnergy(int diff, std::string_view operation) const;
    // An item's energy, which may carry it above the maximum.
    void GrantEnergy(int amount, std::string_view operation) const;
    void SetEnergy(int value, std::string_view operation) const;
    void ChangeStatus(int diff, std::string_view operation) const;
    void SetStatus(int value, std::string_view operation) const;
    void ChangeFatigue(float diff, std::string_view operation) const;
    void SetFatigue(float value, std::string_view operation) const;

private:
    std::string_view owner_;
};

}  // namespace Pellagon
