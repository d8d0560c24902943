// The queries on resources, goods, the diamond shop, boxes, exchanges, fixed rewards, the
// seven-day track and the daily shop's draw.
#include "foundation/config/ConfigManger.h"
#include "foundation/util/OrderedMap.h"
#include "foundation/util/RandUtil.h"

#include <algorithm>
#include <stdexcept>

namespace Pellagon {
namespace {

constexpr std::size_t DailyOfferCount = 3;

// The offers of one type in the order of the shuffled table, and the sum of their weights.
struct OfferGroup {
    ConfigManger::Rows<ConfShopDaily> offers;
    float weightSum = 0;
};

// The first offer whose weight holds its own draw in [0, the group's sum); nullptr when none does.
// A group without weight draws nothing: its offers are reached only by the fill.
ConfRow<ConfShopDaily> DrawOffer(const OfferGroup& group) {
    if (group.weightSum <= 0)
        return nullptr;
    for (const ConfRow<ConfShopDaily>& offer : group.offers)
        if (RandUtil::Range(0.0f, group.weightSum) <= offer->Prop)
            return offer;
    return nullptr;
}

}  // namespace

ConfRow<ConfResource> ConfigManger::GetConfResourceById(ConfResourceEnum id) const {
    return ById<ConfResource>(EnumValue(id));
}

ConfRow<ConfGoods> ConfigManger::GetConfGoodsById(ConfGoodsEnum id) const {
    return ById<ConfGoods>(EnumValue(id));
}

const ConfigManger::Rows<ConfGoods>& ConfigManger::GetAllConfGoods() const {
    return WholeTable<ConfGoods>();
}

ConfRow<ConfShop> ConfigManger::GetConfShopById(int id) const {
    return ById<ConfShop>(id);
}

const ConfigManger::Rows<ConfShop>& ConfigManger::GetAllConfShop() const {
    return WholeTable<ConfShop>();
}

ConfRow<ConfShopDaily> ConfigManger::GetConfShopDailyById(int id) const {
    return ById<ConfShopDaily>(id);
}

ConfigManger::Rows<ConfShopDaily> ConfigManger::Get3ConfShopDaily() {
    const Rows<ConfShopDaily> shuffled = ShuffleRows<ConfShopDaily>();
    if (shuffled.empty())
        throw std::runtime_error(fmt::format(ConfigTexts::QueryEmptyTable, ConfTableName<ConfShopDaily>(), "offers"));

    OrderedMap<int, OfferGroup> groups;
    for (const ConfRow<ConfShopDaily>& offer : shuffled) {
        OfferGroup& group = groups[offer->Type];
        group.offers.push_back(offer);
        group.weightSum += offer->Prop;
    }
    std::vector<int> types;
    for (const auto& [type, group] : groups)
        types.push_back(type);
    Utility::Shuffle(types);

    Rows<ConfShopDaily> chosen;
    OfferGroup* largest = nullptr;
    for (int type : types) {
        OfferGroup& group = groups.at(type);
        if (largest == nullptr || group.offers.size() > largest->offers.size())
            largest = &group;
        if (ConfRow<ConfShopDaily> offer = DrawOffer(group))
            chosen.push_back(offer);
    }
    if (chosen.size() >= DailyOfferCount)
        return chosen;

    // Fill from the largest type, skipping an offer already chosen: two equal offers would be one
    // purchase shown twice.
    Utility::Shuffle(largest->offers);
    for (const ConfRow<ConfShopDaily>& offer : largest->offers) {
        if (chosen.size() >= DailyOfferCount)
            break;
        if (std::find(chosen.begin(), chosen.end(), offer) == chosen.end())
            chosen.push_back(offer);
    }
    return chosen;
}

ConfRow<ConfShopBox> ConfigManger::GetConfShopBoxById(int id) const {
    return ById<ConfShopBox>(id);
}

const ConfigManger::Rows<ConfShopBox>& ConfigManger::GetAllConfShopBox() const {
    return WholeTable<ConfShopBox>();
}

ConfigManger::Rows<ConfBoxReward> ConfigManger::GetConfBoxRewardListByBoxId(int boxId) const {
    return RowsWhere<ConfBoxReward>([&](const ConfBoxReward& reward) { return reward.BoxId == boxId; });
}

ConfRow<ConfExchange> ConfigManger::GetConfExchangeById(int id) const {
    return ById<ConfExchange>(id);
}

const ConfigManger::Rows<ConfExchange>& ConfigManger::GetAllConfExchange() const {
    return WholeTable<ConfExchange>();
}

ConfRow<ConfMiscReward> ConfigManger::GetConfMiscRewardById(ConfMiscRewardEnum id) const {
    return ById<ConfMiscReward>(EnumValue(id));
}

const ConfigManger::Rows<Conf7Days>& ConfigManger::GetAllConf7Days() const {
    return WholeTable<Conf7Days>();
}

}  // namespace Pellagon
