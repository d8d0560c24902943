#pragma once

#include <string_view>
#include <vector>

#include "foundation/core/Singleton.h"
#include "state/HOFPlayer.h"

namespace Pellagon {

// The yearly Hall-of-Fame list: the configured inductees of the recent years, the role when it is
// a member, and this year's inductees, among whom a top-league veteran may be elected. The
// inductees and their years stay in the career record, so later lists show the same history.
class HOFManager : public Singleton<HOFManager> {
public:
    // The role's own row wears these colours.
    static constexpr std::string_view UserNumberColor = "#FFFFFF";
    static constexpr std::string_view UserBorderColor = "#D4AF37";

    // Builds the list (founding the history on the first call), records the new inductees and
    // the role's election in the career record, and saves it. std::logic_error while no role is
    // loaded; std::runtime_error when the configured figures are too few to found the history.
    std::vector<HOFPlayer> MakeHOF();

private:
    friend class Singleton<HOFManager>;
    HOFManager() = default;
};

}  // namespace Pellagon
