/*
 * Parses reward texts into ItemData values and builds single items from given numbers.
 * StrToRewards splits the text into entries and passes each to StrToReward, which splits again and
 * reads the parts with ParsePart. A wrong part count skips only that entry, while an exception
 * leaves StrToRewards too, and the items already read are lost with it.
 */
#include "state/RewardUtil.h"

#include <fmt/format.h>

#include <charconv>
#include <stdexcept>
#include <string>

#include "foundation/core/BaseDebug.h"
#include "state/StateTexts.h"

namespace Pellagon {
namespace {

// The parts are views into `text` and must not outlive it. Empty parts are kept, so "a||b" split
// at "|" gives "a", "" and "b". The separator must not be empty, or the search would never move
// on.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + separator.size();
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

int ParsePart(std::string_view part, std::string_view entry) {
    std::string_view digits = Trim(part);
    // std::from_chars accepts a minus sign but no plus, so "+20" is read as "20".
    if (!digits.empty() && digits.front() == '+')
        digits.remove_prefix(1);
    int value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The number must fill the whole part: "12x" stops at the x and is refused, as is a value too
    // large for int.
    if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size())
        throw std::invalid_argument(fmt::format(StateTexts::RewardNotAnInteger, part, entry));
    return value;
}

}  // namespace

std::vector<ItemData> RewardUtil::StrToRewards(std::string_view text) {
    std::vector<ItemData> items;
    if (text.empty())
        return items;
    for (std::string_view entry : Split(text, StateTexts::RewardEntrySeparator))
        if (auto item = StrToReward(entry))
            items.push_back(*item);
    return items;
}

std::optional<ItemData> RewardUtil::StrToReward(std::string_view entry) {
    if (entry.empty())
        return std::nullopt;
    std::vector<std::string_view> parts = Split(entry, StateTexts::RewardPartSeparator);
    if (parts.size() != 3) {
        BaseDebug::LogError(fmt::format(StateTexts::LogRewardMalformed, entry));
        return std::nullopt;
    }
    auto type = static_cast<ConfResTypeEnum>(ParsePart(parts[0], entry));
    int id = ParsePart(parts[1], entry);
    int count = ParsePart(parts[2], entry);
    switch (type) {
    case ConfResTypeEnum::RESOUCE:
    case ConfResTypeEnum::ABILITY:
    case ConfResTypeEnum::GOODS:
    case ConfResTypeEnum::EXP_BUFF: return ItemData(type, id, count);
    // The number was cast to the enum unchecked, so one that names no type ends here too.
    default: throw std::invalid_argument(fmt::format(StateTexts::RewardTypeNotItem, EnumToString(type), id, count));
    }
}

ItemData RewardUtil::CreateItemData(ConfResTypeEnum type, int id, int count) {
    // Stricter than StrToReward, which also lets ABILITY and EXP_BUFF through.
    if (type != ConfResTypeEnum::RESOUCE && type != ConfResTypeEnum::GOODS)
        throw std::invalid_argument(fmt::format(StateTexts::CreateItemTypeRefused, EnumToString(type), id, count));
    return ItemData(type, id, count);
}

}  // namespace Pellagon
