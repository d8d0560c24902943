/*
 * Resolves a roster id to what the screens show, trying the role's own summary before the config
 * table. Bad config data is logged and turned into nullopt, so callers need to handle only a
 * missing member.
 */
#include "career/popups/AllStarMember.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayer.h"
#include "foundation/core/BaseDebug.h"
#include "sim/SimHelper.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"
#include "state/rules/TeamUtil.h"

namespace Pellagon {

std::optional<AllStarMember> AllStarMember::Find(int id, std::string_view who, bool rowRequired) {
    // Without a summary the id falls through to the table. A role with no name gets an empty one.
    if (const auto summary = FastLink::RoleMiniData(); summary && id == summary->roleId)
        return AllStarMember{summary->name.value_or(""), summary->Position(), summary->age, summary->TeamCode(), true};
    const ConfRow<ConfPlayer> row = ConfigManger::Instance().GetConfPlayerById(id);
    if (!row) {
        if (rowRequired)
            BaseDebug::LogError(fmt::format(CareerTexts::LogAllStarIdWithoutRow, who, id));
        return std::nullopt;
    }
    AllStarMember member{row->Name, Sim::Position::None, row->Age, ConfTeamEnum::NONE, false};
    // Both parsers share this handler, so one bad code drops the whole member; exceptions of other
    // types pass through to the caller.
    try {
        member.position = Sim::SimHelper::Str2Pos(row->Pos);
        member.club = TeamUtil::Str2TeamEnum(row->TeamCode);
    } catch (const std::invalid_argument& unreadable) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogAllStarRowUnreadable, who, id, unreadable.what()));
        return std::nullopt;
    }
    if (member.club == ConfTeamEnum::NONE)
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogAllStarRowWithoutClub, who, id, row->TeamCode));
    return member;
}

}  // namespace Pellagon
