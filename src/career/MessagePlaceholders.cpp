/*
 * Replaces marked keys in a text in place, one key at a time, so a mark inside an earlier value is
 * filled by a later key.
 */
#include "career/MessagePlaceholders.h"

#include "career/CareerTexts.h"

namespace Pellagon {

void FillPlaceholders(std::string& text, const Placeholders* replacements) {
    if (replacements == nullptr || text.empty())
        return;
    for (const auto& [key, value] : *replacements) {
        const std::string mark = std::string(CareerTexts::PlaceholderOpen) + key + std::string(CareerTexts::PlaceholderClose);
        const std::string filler = value.value_or(std::string());
        // Resuming after the filler keeps a value that contains its own mark from looping forever.
        for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + filler.size()))
            text.replace(at, mark.size(), filler);
    }
}

}  // namespace Pellagon
