/*
 * Orders the players newest year first, marks where the older years begin and brings the user's
 * player to the front of the newest year.
 */
#include "career/popups/PopProperties.h"

#include <algorithm>

namespace Pellagon {

HOFUIProperties::HOFUIProperties(std::vector<HOFPlayer> players) : hOFPlayerList(std::move(players)) {
    // The stable sort keeps players of one year in the order they came in.
    std::stable_sort(hOFPlayerList.begin(), hOFPlayerList.end(),
                     [](const HOFPlayer& a, const HOFPlayer& b) { return a.Year > b.Year; });
    if (hOFPlayerList.empty())
        return;
    const int newest = hOFPlayerList.front().Year;
    const auto ofYear = [newest](const HOFPlayer& player) { return player.Year == newest; };
    const auto older = std::find_if_not(hOFPlayerList.begin(), hOFPlayerList.end(), ofYear);
    oldIndex = static_cast<int>(older - hOFPlayerList.begin());
    const auto role = std::find_if(hOFPlayerList.begin(), older, [](const HOFPlayer& player) { return player.IsUser; });
    // The swap stays within the newest year, so oldIndex still holds: years 2030, 2030, 2029 give
    // 2 before and after it.
    if (role != older)
        std::iter_swap(hOFPlayerList.begin(), role);
}

}  // namespace Pellagon
