#include "platform/FieldList.h"

#include <nlohmann/json.hpp>

namespace Pellagon::Platform {

std::optional<std::string> TextOf(const nlohmann::json& json) {
    if (!json.is_string())
        return std::nullopt;
    return json.get<std::string>();
}

std::optional<std::vector<std::string>> TextsOf(const nlohmann::json& json) {
    if (!json.is_array())
        return std::nullopt;
    std::vector<std::string> texts;
    texts.reserve(json.size());
    for (const auto& item : json) {
        if (!item.is_string())
            return std::nullopt;
        texts.push_back(item.get<std::string>());
    }
    return texts;
}

std::string FieldCodec<bool>::Read(const nlohmann::json& json, bool& value, std::vector<PendingReference>&,
                                   const std::string&) {
    if (!json.is_boolean())
        return "expects true or false";
    value = json.get<bool>();
    return {};
}

std::string FieldCodec<int>::Read(const nlohmann::json& json, int& value, std::vector<PendingReference>&,
                                  const std::string&) {
    if (!json.is_number_integer())
        return "expects a whole number";
    value = json.get<int>();
    return {};
}

std::string FieldCodec<float>::Read(const nlohmann::json& json, float& value, std::vector<PendingReference>&,
                                    const std::string&) {
    if (!json.is_number())
        return "expects a number";
    value = json.get<float>();
    return {};
}

std::string FieldCodec<std::string>::Read(const nlohmann::json& json, std::string& value,
                                          std::vector<PendingReference>&, const std::string&) {
    if (!json.is_string())
        return "expects a text";
    value = json.get<std::string>();
    return {};
}

}  // namespace Pellagon::Platform
