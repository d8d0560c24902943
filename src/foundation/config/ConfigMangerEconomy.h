#pragma once

#include "foundation/config/ConfRow.h"
#include "foundation/config/enums/ConfGoodsEnum.h"
#include "foundation/config/enums/ConfMiscRewardEnum.h"
#include "foundation/config/enums/ConfResourceEnum.h"

#include <string_view>
#include <vector>

namespace Pellagon {

class ConfigManger;
struct Conf7Days;
struct ConfBoxReward;
struct ConfExchange;
struct ConfGoods;
struct ConfMiscReward;
struct ConfResource;
struct ConfShop;
struct ConfShopBox;
struct ConfShopDaily;

// Resources, goods, the diamond shop, boxes, exchanges, fixed rewards, the seven-day track and the
// daily shop's draw: a query family of ConfigManger (whose header states the rules all families
// share), reached as ConfigManger::Instance().GetX(...). The rows are returned by record type only;
// a unit that reads them includes their record headers.
class ConfigMangerEconomy {
public:
    ConfRow<ConfResource> GetConfResourceById(ConfResourceEnum id) const;
    ConfRow<ConfGoods> GetConfGoodsById(ConfGoodsEnum id) const;
    const ConfRows<ConfGoods>& GetAllConfGoods() const;
    ConfRow<ConfShop> GetConfShopById(int id) const;
    const ConfRows<ConfShop>& GetAllConfShop() const;
    ConfRow<ConfShopDaily> GetConfShopDailyById(int id) const;
    // Shuffles the daily-shop table, then at most one offer per type by weight, filled up to three
    // from the largest type with offers not yet chosen; std::runtime_error on an empty table.
    ConfRows<ConfShopDaily> Get3ConfShopDaily();
    ConfRow<ConfShopBox> GetConfShopBoxById(int id) const;
    const ConfRows<ConfShopBox>& GetAllConfShopBox() const;
    ConfRows<ConfBoxReward> GetConfBoxRewardListByBoxId(int boxId) const;
    ConfRow<ConfExchange> GetConfExchangeById(int id) const;
    const ConfRows<ConfExchange>& GetAllConfExchange() const;
    ConfRow<ConfMiscReward> GetConfMiscRewardById(ConfMiscRewardEnum id) const;
    const ConfRows<Conf7Days>& GetAllConf7Days() const;

protected:
    ConfigMangerEconomy() = default;
    ~ConfigMangerEconomy() = default;

private:
    const ConfigManger& Config() const;
    ConfigManger& Config();
};

}  // namespace Pellagon
