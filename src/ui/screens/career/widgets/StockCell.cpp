/*
 * Binds a cell's tap and three stock events on enable and drops the same four handles on disable,
 * so the two calls must come in pairs. A change in stock ends in the derived cell's
 * OnStockChanged.
 */
#include "ui/screens/career/widgets/StockCell.h"

#include "foundation/core/ActionManager.h"
#include "ui/screens/career/CareerScreenTexts.h"
#include "ui/screens/career/widgets/ItemCell.h"

namespace Pellagon {

void StockCell::DeclareFields(Platform::FieldList& fields) {
    fields.Add("costPanelGoodsItem", &StockCell::costPanelGoodsItem).Add("iconImage", &StockCell::iconImage);
}

void StockCell::OnEnable() {
    click_ = costPanelGoodsItem->onClick.Add([this] { ItemCell::Tap(CellName(), CareerScreenTexts::CostCellBtn, itemData); });
    // These lambdas hold a raw this, so the cell must leave the events before it is destroyed.
    diamond_ = ActionManager::Common::OnChangeDiamond.Add([this] { OnStockChanged(); });
    money_ = ActionManager::Common::OnChangeMoney.Add([this] { OnStockChanged(); });
    goods_ = ActionManager::Common::OnChangeGoods.Add([this] { OnStockChanged(); });
}

void StockCell::OnDisable() {
    costPanelGoodsItem->onClick.Remove(click_);
    ActionManager::Common::OnChangeDiamond.Remove(diamond_);
    ActionManager::Common::OnChangeMoney.Remove(money_);
    ActionManager::Common::OnChangeGoods.Remove(goods_);
}

}  // namespace Pellagon
