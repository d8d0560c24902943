/*
 * Builds a labelled text from the loaded career, summary and account together with the device's
 * language and country. UserInfo takes the IP country from its port and passes it to Text, which
 * throws before reading any value unless all three records are loaded.
 */
#include "state/RoleSnapshot.h"

#include <stdexcept>

#include <fmt/format.h>

#include "foundation/config/NamedEnum.h"
#include "foundation/core/CoreTexts.h"
#include "foundation/util/hollin/Platform.h"
#include "platform/Device.h"
#include "state/FastLink.h"
#include "state/GameData.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/StatePorts.h"

namespace Pellagon {

std::string RoleSnapshot::Text(std::string_view ipCountry) {
    auto role = FastLink::RoleData();
    auto summary = FastLink::RoleMiniData();
    auto account = FastLink::GameData();
    if (!role || !summary || !account)
        throw std::logic_error("no role is loaded");
    // Values pair with Labels by position, so both lists must change together. A surplus value
    // does not compile, but a missing one leaves the last labels with empty text.
    const std::string values[Labels.size()] = {
        Platform::Device::SystemLanguage(),
        Hollin::Platform::GetCountryCode(),
        std::string(ipCountry),
        summary->name.value_or(std::string()),
        std::to_string(summary->age),
        std::to_string(account->Diamond()),
        std::to_string(account->rebirthCount),
        EnumToString(summary->leagueLevel),
        role->today.ToShortString(),
        std::to_string(role->Money),
        std::to_string(role->energy),
        std::to_string(role->status),
        std::to_string(summary->clubId),
        summary->isRetire ? "True" : "False",
        std::to_string(summary->createTime),
    };
    std::string text;
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        // The separator goes between entries only, never at either end.
        if (i > 0)
            text += CoreTexts::splitStr;
        text.append(Labels[i]).append(values[i]);
    }
    return text;
}

std::string RoleSnapshot::UserInfo() const { return Text(StatePorts::IpCountry.Get()->IpCountry()); }

}  // namespace Pellagon
