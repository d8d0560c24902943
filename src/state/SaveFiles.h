#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Pellagon::Data {

// The names of the three kinds of save file, all in the record folder.
struct SaveFiles {
    static std::string Account();
    static std::string Summary(int roleId);
    static std::string Career(int roleId);

    // The role id in the name of a summary or career file, extension included ("role_mini_5.dat",
    // "role_5.dat"); nothing for any other name.
    static std::optional<int> SummaryRoleId(std::string_view fileName);
    static std::optional<int> CareerRoleId(std::string_view fileName);
};

}  // namespace Pellagon::Data
