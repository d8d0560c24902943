/*
 * Turns a club id into the logo, short name and division name that season screens show, with
 * HasRow deciding first whether the real values or the placeholders are used.
 */
#include "ui/screens/flow/season/SeasonClubView.h"

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/records/ConfDivision.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"
#include "platform/ui/SpriteLibrary.h"
#include "ui/screens/flow/season/SeasonEndTexts.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon::SeasonClubView {

bool HasRow(std::string_view screen, ConfTeamEnum team) {
    if (team == ConfTeamEnum::NONE)
        return false;
    if (ConfClubExtensions::Config(team))
        return true;
    BaseDebug::LogWarning(fmt::format(SeasonEndTexts::LogMissingRow, screen, "ConfTeam", EnumValue(team)));
    return false;
}

void Show(std::string_view screen, ConfTeamEnum team, Platform::UI::Image& logo, Platform::UI::Text* shortName) {
    // Asked once and kept, so a missing row is warned about once per call even though two widgets
    // depend on it.
    const bool known = HasRow(screen, team);
    logo.SetSprite(known ? ConfClubExtensions::Logo(team).name : std::string(IconUtil::DirectSpritePath::DEFAULT_ICON));
    // The name label is optional: a null pointer means that only the logo is set.
    if (shortName != nullptr)
        shortName->SetText(known ? ConfClubExtensions::ShortName(team) : std::string(SeasonEndTexts::Placeholder));
}

std::string DivisionName(std::string_view screen, ConfTeamEnum team) {
    if (!HasRow(screen, team))
        return std::string(SeasonEndTexts::Placeholder);
    // The club can have its row while its division has none; that case gets its own warning and
    // the same placeholder.
    if (const auto division = ConfigManger::Instance().GetConfMatchDivisionById(ConfClubExtensions::Division(team)))
        return division->Name;
    BaseDebug::LogWarning(fmt::format(SeasonEndTexts::LogMissingRow, screen, "ConfDivision", ConfClubExtensions::Division(team)));
    return std::string(SeasonEndTexts::Placeholder);
}

}  // namespace Pellagon::SeasonClubView
