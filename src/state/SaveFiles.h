#pragma once

#include <string>

namespace Pellagon::Data {

// The names of the three kinds of save file, all in the record folder.
struct SaveFiles {
    static std::string Account();
    static std::string Summary(int roleId);
    static std::string Career(int roleId);
};

}  // namespace Pellagon::Data
