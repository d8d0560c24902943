/*
 * Fills the lucky-ball rows from the exchange ids in GameConst when the panel's properties arrive,
 * and hides the panel on a click of its close button.
 */
#include "ui/screens/career/shop/LuckyBallUI.h"

#include "foundation/config/GameConst.h"
#include "ui/screens/career/shop/ExchangeRows.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

void LuckyBallUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("safeArea/closeBtn", &LuckyBallUI::closeBtn).Add("ballItems", &LuckyBallUI::ballItems);
}

void LuckyBallUI::OnPropertiesSet() {
    FillExchangeRows(ShopScreenTexts::LuckyBallUIName, GameConst::LUCKYBALL_EXCHANGE_IDS, ballItems);
}

void LuckyBallUI::AddListeners() {
    // The handle is kept because RemoveListeners needs it to take off this same callback.
    close_ = closeBtn->onClick.Add([] {
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        UIController::Instance().HidePanel<LuckyBallUI>();
    });
}

void LuckyBallUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

}  // namespace Pellagon
