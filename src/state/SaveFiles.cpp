/*
 * Builds save file names from a role id, and recovers the id by parsing a name, rebuilding it from
 * the result and comparing the two.
 */
#include "state/SaveFiles.h"

#include <charconv>

#include "state/StateTexts.h"

namespace Pellagon::Data {
namespace {

// The id when the name is exactly the one `nameOf` gives it, extension included.
std::optional<int> RoleIdIn(std::string_view fileName, std::string_view prefix, std::string (*nameOf)(int)) {
    if (!fileName.starts_with(prefix))
        return std::nullopt;
    std::string_view rest = fileName.substr(prefix.size());
    int id = 0;
    // The outcome is not checked here: without digits, or on overflow, id stays 0 and the
    // comparison below decides.
    std::from_chars(rest.data(), rest.data() + rest.size(), id);
    // Rebuilding turns away leading zeros and trailing text: "role_05.dat" parses as 5 but
    // rebuilds as "role_5.dat".
    if (nameOf(id) + std::string(StateTexts::FileExtension) != fileName)
        return std::nullopt;
    return id;
}

}  // namespace

std::string SaveFiles::Account() { return std::string(StateTexts::AccountFile); }
std::string SaveFiles::Summary(int roleId) { return std::string(StateTexts::SummaryFilePrefix) + std::to_string(roleId); }
std::string SaveFiles::Career(int roleId) { return std::string(StateTexts::CareerFilePrefix) + std::to_string(roleId); }

std::optional<int> SaveFiles::SummaryRoleId(std::string_view fileName) {
    return RoleIdIn(fileName, StateTexts::SummaryFilePrefix, &Summary);
}

std::optional<int> SaveFiles::CareerRoleId(std::string_view fileName) {
    return RoleIdIn(fileName, StateTexts::CareerFilePrefix, &Career);
}

}  // namespace Pellagon::Data
