#pragma once

#include "platform/ui/Image.h"
#include "state/ItemData.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace Pellagon {

// What every goods cell shows of its item and does on a tap, in one place.
class ItemCell {
public:
    // The item's icon; an item that is neither resource nor goods shows none, and the item reports
    // its type once.
    static void ShowIcon(Platform::UI::Image& image, const ItemData& item);
    // What the player owns of it; 0, without a second report, for an item that is no stock.
    static std::int64_t OwnCount(const ItemData& item);
    static bool IsStock(const ItemData& item);
    // Breadcrumb, click sound and the item's tip; no item opens nothing.
    static void Tap(std::string_view widget, std::string_view button, const std::optional<ItemData>& item);
};

}  // namespace Pellagon
