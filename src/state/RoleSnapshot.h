#pragma once

#include <array>
#include <string>
#include <string_view>

#include "foundation/FoundationPorts.h"

namespace Pellagon {

// The crash report's snapshot of the device and the current role, so that a report shows whose
// career it came from: fifteen labelled entries joined by the crash log's separator. It fills the
// foundation's UserInfo port.
class RoleSnapshot final : public IUserInfo {
public:
    static constexpr std::array<std::string_view, 15> Labels{
        "lang=",  "country=", "ipCountry=", "name=",   "age=",    "diamond=", "rebirth=",    "league=",
        "today=", "money=",   "energy=",    "status=", "clubId=", "retired=", "createTime="};

    // The snapshot with the country the IpCountry port found; std::logic_error while no role or
    // account is loaded.
    std::string UserInfo() const override;
    static std::string Text(std::string_view ipCountry);
};

}  // namespace Pellagon
