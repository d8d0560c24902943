#pragma once

#include <optional>
#include <string>

#include "foundation/util/OrderedMap.h"

namespace Pellagon {

// A message's placeholder keys and their values, filled in the map's order. A value that is
// nullopt fills its placeholder with an empty text.
using Placeholders = OrderedMap<std::string, std::optional<std::string>>;

// Every occurrence of each key between the placeholder marks in `text` becomes its value. Nothing
// for no map or an empty text.
void FillPlaceholders(std::string& text, const Placeholders* replacements);

}  // namespace Pellagon
