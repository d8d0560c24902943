/*
 * Looks an ability's row up by id in ConfigManger; Name goes through BlankForZero first, so for 0
 * neither the lookup nor RequireRow's exception can happen.
 */
#include "foundation/config/extensions/ConfAbilityExtensions.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ExtensionRow.h"

namespace Pellagon {

ConfRow<ConfAbility> ConfAbilityExtensions::Config(ConfAbilityEnum ability) {
    return ConfigManger::Instance().GetConfAbilityById(ability);
}

std::string ConfAbilityExtensions::Name(ConfAbilityEnum ability) {
    return BlankForZero(ability, [&] { return RequireRow(Config(ability), "ConfAbilityExtensions", ability).Name(); });
}

}  // namespace Pellagon
