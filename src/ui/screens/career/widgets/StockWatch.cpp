/*
 * Keeps one handle per stock event; Join starts with Leave, so a second Join replaces the first
 * handler instead of adding another.
 */
#include "ui/screens/career/widgets/StockWatch.h"

#include "foundation/core/ActionManager.h"

namespace Pellagon {

void StockWatch::Join(const std::function<void()>& onChange) {
    Leave();
    diamond_ = ActionManager::Common::OnChangeDiamond.Add(onChange);
    money_ = ActionManager::Common::OnChangeMoney.Add(onChange);
    goods_ = ActionManager::Common::OnChangeGoods.Add(onChange);
}

void StockWatch::Leave() {
    ActionManager::Common::OnChangeDiamond.Remove(diamond_);
    ActionManager::Common::OnChangeMoney.Remove(money_);
    ActionManager::Common::OnChangeGoods.Remove(goods_);
    // Zeroed, so a repeated Leave does not pass an old handle.
    diamond_ = money_ = goods_ = 0;
}

}  // namespace Pellagon
