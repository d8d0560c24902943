/*
 * Gives each kind of timeline event its own class around the same configured row, so that code can
 * tell events apart by type alone. The classes made by the macro add no data to their base.
 */
#pragma once

#include "career/GameLogic.h"
#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/records/ConfEvent.h"

namespace Pellagon {

// What a timeline event's processor acts on: the configured event, and for some events its
// competition and stage.
class EventProperties {
public:
    ConfRow<Pellagon::ConfEvent> ConfEvent;

    explicit EventProperties(ConfRow<Pellagon::ConfEvent> event) : ConfEvent(std::move(event)) {}
    // Pure virtual only to make the class abstract.
    virtual ~EventProperties() = 0;
};

// The body is still required, because every derived destructor calls it.
inline EventProperties::~EventProperties() = default;

// The properties of an event that belongs to one competition and stage.
class MatchEventProperties : public EventProperties {
public:
    ConfMatchEnum MatchId{};
    int Stage = 0;

    // MatchId and Stage read the ConfEvent member, since the parameter has been moved from by
    // then. The base is initialised first, which makes this work, and the row must not be empty
    // because it is dereferenced here.
    explicit MatchEventProperties(ConfRow<Pellagon::ConfEvent> event)
        : EventProperties(std::move(event)),
          MatchId(static_cast<ConfMatchEnum>(ConfEvent->MatchId)),
          Stage(ConfEvent->Stage) {}
};

// Inheriting the constructors lets each class be built from an event row just like its base.
#define PELLAGON_EVENT_PROPERTIES(Name, Base) \
    class Name : public Base {                 \
    public:                                    \
        using Base::Base;                      \
    };

// The names qualified with GameLogic must already be declared there, as a qualified definition
// cannot introduce a new name.
PELLAGON_EVENT_PROPERTIES(LeagueStartProperties, MatchEventProperties)
PELLAGON_EVENT_PROPERTIES(ClubTargetEndProperties, MatchEventProperties)
PELLAGON_EVENT_PROPERTIES(LeagueMVPProperties, MatchEventProperties)
PELLAGON_EVENT_PROPERTIES(GameLogic::No42DayProperties, MatchEventProperties)
PELLAGON_EVENT_PROPERTIES(GameLogic::AllStarProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(GameLogic::HomeRunProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(CoachEvalProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(DraftProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(HOFProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(MPBInviteProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(NationalInviteProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(NationalMatchStartProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(OpeningDayProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(PlayoffReadyProperties, EventProperties)
PELLAGON_EVENT_PROPERTIES(RetireProperties, EventProperties)

#undef PELLAGON_EVENT_PROPERTIES

}  // namespace Pellagon
