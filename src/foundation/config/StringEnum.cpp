/*
 * Both constructors end in one check for empty text.
 */
#include "foundation/config/StringEnum.h"

#include "foundation/config/ConfigTexts.h"

#include <stdexcept>

namespace Pellagon {

StringEnum::StringEnum(std::string value) : value_(std::move(value)) {
    if (value_.empty())
        throw std::invalid_argument(std::string(ConfigTexts::StringEnumEmpty));
}

// Null is turned into an empty text, so it throws as well.
StringEnum::StringEnum(const char* value) : StringEnum(std::string(value ? value : "")) {}

}  // namespace Pellagon
