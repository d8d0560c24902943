// The queries on resources, goods, the diamond shop, boxes, exchanges, fixed rewards, the
// seven-day track and the daily shop's draw.
#include "foundation/config/ConfigMangerEconomy.h"

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/Conf7Days.h"
#include "foundation/config/records/ConfBoxReward.h"
#include "foundation/config/records/ConfExchange.h"
#include "foundation/config/records/ConfGoods.h"
#include "foundation/config/records/ConfMiscReward.h"
#include "foundation/config/records/ConfResource.h"
#include "foundation/config/records/ConfShop.h"
#include "foundation/config/records/ConfShopBox.h"
#include "foundation/config/records/ConfShopDaily.h"
#include "foundation/util/OrderedMap.h"
#include "foundation/util/RandUtil.h"

#include <algorithm>
#include <stdexcept>

namespace Pellagon {
namespace {

constexpr std::size_t DailyOfferCount = 3;

// The offers of one type in the order of the shuffled table, and the sum of their weights.
struct OfferGroup {
    ConfRows<ConfShopDaily> offers;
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

const ConfigManger& ConfigMangerEconomy::Config() const {
    return static_cast<const ConfigManger&>(*this);
}

ConfigManger& ConfigMangerEconomy::Config() {
    return static_cast<ConfigManger&>(*this);
}

ConfRow<ConfResource> ConfigMangerEconomy::GetConfResourceById(ConfResourceEnum id) const {
    return Config().ById<ConfResource>(EnumValue(id));
}

ConfRow<ConfGoods> ConfigMangerEconomy::GetConfGoodsById(ConfGoodsEnum id) const {
    return Config().ById<ConfGoods>(EnumValue(id));
}

const ConfRows<ConfGoods>& ConfigMangerEconomy::GetAllConfGoods() const {
    return Config().WholeTable<ConfGoods>();
}

ConfRow<ConfShop> ConfigMangerEconomy::GetConfShopById(int id) const {
    return Config().ById<ConfShop>(id);
}

const ConfRows<ConfShop>& ConfigMangerEconomy::GetAllConfShop() const {
    return Config().WholeTable<ConfShop>();
}

ConfRow<ConfShopDaily> ConfigMangerEconomy::GetConfShopDailyById(int id) const {
    return Config().ById<ConfShopDaily>(id);
}

ConfRows<ConfShopDaily> ConfigMangerEconomy::Get3ConfShopDaily() {
    const ConfRows<ConfShopDaily> shuffled = Config().ShuffleRows<ConfShopDaily>();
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

    ConfRows<ConfShopDaily> chosen;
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

ConfRow<ConfShopBox> ConfigMangerEconomy::GetConfShopBoxById(int id) const {
    return Config().ById<ConfShopBox>(id);
}

const ConfRows<ConfShopBox>& ConfigMangerEconomy::GetAllConfShopBox() const {
    return Config().WholeTable<ConfShopBox>();
}

ConfRows<ConfBoxReward> ConfigMangerEconomy::GetConfBoxRewardListByBoxId(int boxId) const {
    return Config().RowsWhere<ConfBoxReward>([&](const ConfBoxReward& reward) { return reward.BoxId == boxId; });
}

ConfRow<ConfExchange> ConfigMangerEconomy::GetConfExchangeById(int id) const {
    return Config().ById<ConfExchange>(id);
}

const ConfRows<ConfExchange>& ConfigMangerEconomy::GetAllConfExchange() const {
    return Config().WholeTable<ConfExchange>();
}

ConfRow<ConfMiscReward> ConfigMangerEconomy::GetConfMiscRewardById(ConfMiscRewardEnum id) const {
    return Config().ById<ConfMiscReward>(EnumValue(id));
}

const ConfRows<Conf7Days>& ConfigMangerEconomy::GetAllConf7Days() const {
    return Config().WholeTable<Conf7Days>();
}

}  // namespace Pellagon
