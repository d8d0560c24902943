/*
 * Gives the goods cells one shared way to show an item's icon and owned count and to answer a tap.
 * It keeps no state, and IsStock decides whether an item is asked for its owned count at all.
 */
#include "ui/screens/career/widgets/ItemCell.h"

#include "foundation/core/CrashLogManager.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

bool ItemCell::IsStock(const ItemData& item) {
    return item.ResType == ConfResTypeEnum::RESOUCE || item.ResType == ConfResTypeEnum::GOODS;
}

void ItemCell::ShowIcon(Platform::UI::Image& image, const ItemData& item) {
    const Platform::UI::Sprite* icon = item.GetIconSprite();
    // A null sprite still writes an empty name, so a reused cell is not left with the previous
    // item's sprite.
    image.SetSprite(icon != nullptr ? icon->name : std::string());
}

std::int64_t ItemCell::OwnCount(const ItemData& item) { return IsStock(item) ? item.GetOwnCount() : 0; }

void ItemCell::Tap(std::string_view widget, std::string_view button, const std::optional<ItemData>& item) {
    CrashLogManager::Instance().LogButtonTrig(widget, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    if (item)
        UIUtil::ShowGoodsTip(item);
}

}  // namespace Pellagon
