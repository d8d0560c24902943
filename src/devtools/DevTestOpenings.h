#pragma once

#include <memory>
#include <string_view>

#include "career/popups/PopProperties.h"

namespace Pellagon {

// The panel's test openings: each builds a season screen's record from fixed test data and opens
// that screen outside the day loop, so that its look can be seen at any time.
class DevTestOpenings {
public:
    struct Opening {
        std::string_view button;
        std::string_view screenId;
        bool crumb;       // most record their breadcrumb; the banners, targets, opening days and invitations do not
        bool hideFirst;   // the panel hides before the screen opens
        // None: the screen opens without a record. A builder that returns none has logged why.
    std::shared_ptr<const PopProperties> (*record)();
    };
    static const std::vector<Opening>& Openings();

    // Opens the button's screen; a screen that is not registered or does not open is an error
    // naming it, and the panel stays usable.
    static void Open(const Opening& opening);
    // The CBC-result button opens nothing: a tip only.
    static void ShowCBCResultTip();
};

}  // namespace Pellagon
