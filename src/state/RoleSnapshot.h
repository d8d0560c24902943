#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace Pellagon {

// The crash report's snapshot of the device and the current role, so that a report shows whose
// career it came from: fifteen labelled entries joined by the crash log's separator.
class RoleSnapshot {
public:
    static constexpr std::array<std::string_view, 15> Labels{
        "lang=",  "country=", "ipCountry=", "name=",   "age=",    "diamond=", "rebirth=",    "league=",
        "today=", "money=",   "energy=",    "status=", "clubId=", "retired=", "createTime="};

    using IpCountrySource = std::function<std::string()>;

    // The snapshot; std::logic_error while no role or account is loaded.
    static std::string Text(std::string_view ipCountry);
    // Makes CrashLogManager::LogUserInfo write this snapshot, with the country found from the IP
    // address as the source gives it (empty without a source).
    static void Install(IpCountrySource ipCountry);
};

}  // namespace Pellagon
