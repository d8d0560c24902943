#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/config/enums/ConfTeamEnum.h"
#include "foundation/config/enums/Position.h"

namespace Pellagon {

// One id of an All-Star roster as the All-Star screens show it: the role's own data for the role's
// id, else its ConfPlayer row.
struct AllStarMember {
    std::string name;
    Sim::Position position = Sim::Position::None;
    int age = 0;
    ConfTeamEnum club = ConfTeamEnum::NONE;
    bool isUser = false;

    // nullopt, with an error naming the screen (who) and the id, for an id with a position or
    // club code that does not parse, or without a ConfPlayer row (silently when the row is not
    // required). A club code of NONE is kept with a warning.
    static std::optional<AllStarMember> Find(int id, std::string_view who, bool rowRequired = true);
};

}  // namespace Pellagon
