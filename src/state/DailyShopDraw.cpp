/*
 * Draws shop offers in two passes: a weighted pass that takes at most one row from each type, then
 * a fill from the type with the most rows when fewer than three were drawn.
 */
#include "state/DailyShopDraw.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/config/ConfigManger.h"
#include "foundation/util/OrderedMap.h"
#include "foundation/util/RandUtil.h"
#include "foundation/util/Utility.h"

namespace Pellagon {
namespace {

constexpr std::size_t OfferCount = 3;

struct TypeGroup {
    std::vector<ConfRow<ConfShopDaily>> rows;
    float weightSum = 0;
};

}  // namespace

std::vector<ConfRow<ConfShopDaily>> DailyShopDraw::Get3ConfShopDaily() {
    auto* table = ConfigManger::Instance().GetTable<ConfShopDaily>();
    if (table == nullptr || table->GetList().empty())
        throw std::runtime_error("DailyShopDraw: the ConfShopDaily table has no row to draw from");
    auto& rows = table->GetList();
    // Rows is a reference, so this reorders the table's own list; the groups below inherit the
    // shuffled order.
    Utility::Shuffle(rows);

    OrderedMap<int, TypeGroup> groups;
    for (const auto& row : rows) {
        TypeGroup& group = groups[row->Type];
        group.rows.push_back(row);
        group.weightSum += row->Prop;
    }
    std::vector<int> types;
    for (const auto& [type, group] : groups)
        types.push_back(type);
    Utility::Shuffle(types);

    std::vector<ConfRow<ConfShopDaily>> result;
    TypeGroup* largest = nullptr;
    for (int type : types) {
        TypeGroup& group = groups.at(type);
        // The strict comparison keeps the first of equally large types, and the shuffle above
        // makes that a random one.
        if (largest == nullptr || group.rows.size() > largest->rows.size())
            largest = &group;
        for (const auto& row : group.rows) {
            // Each row gets a fresh roll against the whole type's weight, so a type may yield
            // nothing. With weights 1 and 3 the rolls go up to 4, and both rows can miss.
            if (RandUtil::Range(0.0f, group.weightSum) <= row->Prop) {
                result.push_back(row);
                break;
            }
        }
    }
    if (result.size() >= OfferCount)
        return result;

    // The fill may repeat an offer drawn above.
    Utility::Shuffle(largest->rows);
    // Capped by the group's size, so a small table can give fewer than three offers.
    std::size_t missing = std::min(OfferCount - result.size(), largest->rows.size());
    result.insert(result.end(), largest->rows.begin(), largest->rows.begin() + static_cast<std::ptrdiff_t>(missing));
    return result;
}

}  // namespace Pellagon
