/*
 * Turns an ability into texts for the player through its configuration row; without a row the name
 * falls back to the id number and no bubble appears.
 */
#include "ui/screens/career/ability/AbilityRows.h"

#include "ui/shell/UIUtil.h"

namespace Pellagon::AbilityRows {

std::string ShortName(const UserAbility& ability) {
    ConfRow<ConfAbility> conf = ability.Cfg();
    return conf ? conf->ShortName() : std::to_string(EnumValue(ability.Id));
}

void ShowHelp(const UserAbility& ability) {
    if (ConfRow<ConfAbility> conf = ability.Cfg())
        UIUtil::ShowHelpTip(conf->Name(), conf->Desc());
}

}  // namespace Pellagon::AbilityRows
