#include "foundation/config/ConfColumns.h"

#include <cctype>

namespace Pellagon::ConfColumnDetail {

std::string ColumnName(std::string_view member) {
    if (member.size() < 2 || member.front() != '_')
        return std::string(member);
    std::string name(member.substr(1));
    name.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(name.front())));
    return name;
}

}  // namespace Pellagon::ConfColumnDetail
