/*
 * Turns an award type into its localised name through a text key built from the type's number.
 */
#include "state/AwardTypeEnumExtension.h"

#include "state/StateTexts.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"

#include <fmt/format.h>

namespace Pellagon {

std::string AwardTypeEnumExtension::GetAwardTypeName(AwardTypeEnum type) {
    const int value = EnumValue(type);
    // Both end types are included; a value outside them never reaches the key lookup.
    if (value < EnumValue(AwardTypeEnum::ALLSTAR) || value > EnumValue(AwardTypeEnum::KingSelvane)) {
        BaseDebug::LogWarning(fmt::format(StateTexts::LogAwardTypeUnnamed, value));
        return std::string(StateTexts::AwardNameFallback);
    }
    return i18nManager::Instance().i18n(fmt::format(StateTexts::AwardNameKeyFormat, value));
}

}  // namespace Pellagon
