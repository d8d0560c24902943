#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Pellagon {

// A text cell used like an enum member: never empty. Converts from and to text; an empty text
// throws std::invalid_argument. Equal when the texts are equal (exactly).
class StringEnum {
public:
    StringEnum(std::string value);
    StringEnum(const char* value);

    const std::string& Value() const { return value_; }
    const std::string& ToString() const { return value_; }
    operator const std::string&() const { return value_; }

    bool operator==(const StringEnum&) const = default;
    bool Equals(const StringEnum& other) const { return *this == other; }

private:
    std::string value_;
};

}  // namespace Pellagon

template <>
struct std::hash<Pellagon::StringEnum> {
    std::size_t operator()(const Pellagon::StringEnum& value) const noexcept {
        return std::hash<std::string>{}(value.Value());
    }
};
