/*
 * Fetches an equipment kind's row from ConfigManger and passes a missing row on as nullopt,
 * without RequireRow and its exception.
 */
#include "foundation/config/extensions/ConfArmorEnumExtensions.h"

#include "foundation/config/ConfigManger.h"

namespace Pellagon {

ConfRow<ConfArmor> ConfArmorEnumExtensions::Config(ConfArmorEnum armor) {
    return ConfigManger::Instance().GetConfBatById(armor);
}

std::optional<std::string> ConfArmorEnumExtensions::Name(ConfArmorEnum armor) {
    ConfRow<ConfArmor> row = Config(armor);
    // The explicit std::optional is needed: a bare string and std::nullopt have no common type for
    // the conditional.
    return row ? std::optional(row->Name()) : std::nullopt;
}

std::optional<std::string> ConfArmorEnumExtensions::Desc(ConfArmorEnum armor) {
    ConfRow<ConfArmor> row = Config(armor);
    return row ? std::optional(row->Desc()) : std::nullopt;
}

}  // namespace Pellagon
