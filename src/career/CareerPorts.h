#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/core/Port.h"
#include "state/ItemChangeReason.h"

// The doors of the career logic to the layers above it. The executable's wiring fills every port at
// start-up; tests fill them with the doubles of tests/fakes.
namespace Pellagon {

// The online services' event log, as the career logic reports to it.
class IEventLog {
public:
    virtual ~IEventLog() = default;
    // Queues the registration record of a newly made user id.
    virtual void LogReg() = 0;
    // Queues the record of a diamond change: its reason and signed amount.
    virtual void LogDiamond(ItemChangeReason reason, int amount) = 0;
    // Queues the record of an honour the role won for the first time since it was loaded.
    virtual void LogHonor(int honorId, int year) = 0;
    // Queues the record of a piece of equipment upgraded to a level.
    virtual void LogEquipment(int armorId, int level) = 0;
    // Counts a passed stage of the season and reports the new count.
    virtual void LogStagePass() = 0;
    // Sends the role's age and ability levels when a league's regular season starts.
    virtual void CheckLogAgeSkillOnSeasonStart(int matchId, int stage) = 0;
};

// The screens, as the career logic tells the player something.
class ICareerScreens {
public:
    virtual ~ICareerScreens() = default;
    // A short notice for the player (a toast).
    virtual void ShowTip(const std::string& text) = 0;
};

class PopProperties;

// The screens of the chain after a round, as the career opens them by screen id.
class IPopScreens {
public:
    virtual ~IPopScreens() = default;
    // Closes every open screen.
    virtual void CloseAll() = 0;
    // Opens the screen with its record (nullptr for a screen without one); false when the screen is
    // not registered, has no template or does not open.
    virtual bool Show(const std::string& screenId, std::shared_ptr<const PopProperties> properties) = 0;
};

namespace CareerPorts {

inline constexpr std::string_view Layer = "career";

inline Port<IEventLog> EventLog{Layer, "EventLog"};
inline Port<ICareerScreens> Screens{Layer, "Screens"};
inline Port<IPopScreens> PopScreens{Layer, "PopScreens"};

}  // namespace CareerPorts
}  // namespace Pellagon
