/*
 * Fills a shared colour table on the first call and answers from it afterwards.
 */
#include "ui/shell/icons/UIColor.h"

#include "foundation/util/Utility.h"
#include "ui/shell/ShellTexts.h"

namespace Pellagon {

Platform::Color UIColor::GetColor(int quality) {
    if (!colorList) {
        colorList.emplace();
        for (std::size_t i = 0; i < colorList->size(); ++i)
            if (!Platform::Color::Parse(ShellTexts::QualityColors[i], (*colorList)[i]))
                (*colorList)[i] = Platform::Color{1, 1, 1, 1};
    }
    // Clamping keeps the index valid: -1 reads entry 0, 9 reads entry 6.
    return (*colorList)[static_cast<std::size_t>(Utility::KeepInRange(quality, 0, 6))];
}

}  // namespace Pellagon
