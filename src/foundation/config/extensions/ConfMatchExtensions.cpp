/*
 * Reads a competition's row and name from ConfigManger by its enum value.
 */
#include "foundation/config/extensions/ConfMatchExtensions.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/extensions/ExtensionRow.h"

namespace Pellagon {

ConfRow<ConfMatch> ConfMatchExtensions::Config(ConfMatchEnum match) {
    return ConfigManger::Instance().GetConfMatchById(match);
}

std::string ConfMatchExtensions::Name(ConfMatchEnum match) {
    // Capturing by reference is enough, because BlankForZero runs the lambda before it returns.
    return BlankForZero(match, [&] { return RequireRow(Config(match), "ConfMatchExtensions", match).Name(); });
}

}  // namespace Pellagon
