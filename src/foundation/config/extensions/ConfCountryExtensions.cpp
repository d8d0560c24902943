/*
 * Serves a country's data from three sources: the ConfCountry row for Name, the enum's member
 * names for ShortName and the icon port for Logo.
 */
#include "foundation/config/extensions/ConfCountryExtensions.h"

#include "foundation/FoundationPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ExtensionRow.h"

namespace Pellagon {

ConfRow<ConfCountry> ConfCountryExtensions::Config(ConfCountryEnum country) {
    return ConfigManger::Instance().GetConfCountryById(country);
}

std::string ConfCountryExtensions::Name(ConfCountryEnum country) {
    return BlankForZero(country, [&] { return RequireRow(Config(country), "ConfCountryExtensions", country).Name(); });
}

std::string ConfCountryExtensions::ShortName(ConfCountryEnum country) {
    // Renaming an enum member changes this text, since the member's spelling is what is returned.
    return BlankForZero(country, [&] { return EnumToString(country); });
}

const Platform::UI::Sprite& ConfCountryExtensions::Logo(ConfCountryEnum country) {
    return FoundationPorts::Icons.Get()->CountryIcon(country);
}

}  // namespace Pellagon
