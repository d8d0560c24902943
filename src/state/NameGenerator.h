#pragma once

#include <string>

namespace Pellagon {

// Proposes a random player name for role creation.
class NameGenerator {
public:
    static std::string GetOneName() { return RandomName(); }
    // First and last name of one random row of the name table; std::runtime_error when the table
    // is empty.
    static std::string RandomName();
};

}  // namespace Pellagon
