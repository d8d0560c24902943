#pragma once

#include "foundation/config/ConfigTable.h"
#include "foundation/config/enums/ConfCountryEnum.h"
#include "foundation/config/records/ConfCountry.h"

#include <string>

namespace Pellagon::Platform::UI {
struct Sprite;
}

namespace Pellagon {

// A country's configured values read from its ConfCountryEnum value (the ConfCountry row id).
class ConfCountryExtensions {
public:
    static ConfRow<ConfCountry> Config(ConfCountryEnum country);
    // The blank text for 0; else the row's localised name (a value without a row throws).
    static std::string Name(ConfCountryEnum country);
    // The blank text for 0; else the member's own name (US, KR, ...), no row needed.
    static std::string ShortName(ConfCountryEnum country);
    // The country's flag; a country without one shows the flag of 840.
    static const Platform::UI::Sprite& Logo(ConfCountryEnum country);
};

}  // namespace Pellagon
