// The records of the All-Star screens, built from the round's results.
#include <string>

#include "career/popups/AllStarGameView.h"
#include "career/popups/PopProperties.h"
#include "state/FastLink.h"

namespace Pellagon {

// A null result leaves the DTO as it was default-constructed; the year is today's, not one stored
// in the result.
AllStarPlayerUIProperties::AllStarPlayerUIProperties(const std::shared_ptr<AllStarResult>& result) {
    if (result)
        AllStartPlayerUIDto.SetData(std::to_string(FastLink::Today().Year()), result->ALPlayerList,
                                    result->NLPlayerList);
}

// The random draw is made once, here; a second object built from the same result can show other
// scorers.
AllStarUIProperties::AllStarUIProperties(const std::shared_ptr<AllStarResult>& result) {
    if (result)
        Data = AllStarGameView::Build(*result);
}

// Without a result, screen 1 is never set.
HomeRunUIProperties::HomeRunUIProperties(const std::shared_ptr<HomeRunResult>& result) {
    if (result)
        Data.SetDataScreen1(result->HomeRunVsList);
}

}  // namespace Pellagon
