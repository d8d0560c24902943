#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/records/ConfPersonalTrian.h"
#include "state/Date.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

enum class PersonalCoachType : int { None = 0, EnergyCoach = 1, SkillCoach = 2 };

// One hired personal coach.
struct PersonalCoachData {
    int Id = 0;  // the ConfPersonalTrian row; 0 = no coach hired
    Date EndTime;  // the last day of the hire

    ConfRow<ConfPersonalTrian> Cfg() const;
    // Hired, and the hire runs on or after the current role's today.
    bool IsWork() const;
    void SetId(int id) { Id = id; }
    void SetEndTime(const Date& date) { EndTime = date; }
};
SAVE_KEYS(PersonalCoachData, KEY(0, Id), KEY(1, EndTime));

}  // namespace Pellagon::Data
