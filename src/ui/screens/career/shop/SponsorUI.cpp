/*
 * Fills the sponsor rows from the exchange ids in GameConst when the panel's properties arrive,
 * and logs the click, plays its sound and hides the panel when the close button is pressed.
 */
#include "ui/screens/career/shop/SponsorUI.h"

#include "foundation/config/GameConst.h"
#include "foundation/core/CrashLogManager.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/screens/career/shop/ExchangeRows.h"
#include "ui/screens/career/shop/ShopScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

namespace Pellagon {

namespace T = ShopScreenTexts;

void SponsorUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("safeArea/closeBtn", &SponsorUI::closeBtn).Add("sponsorItems", &SponsorUI::sponsorItems);
}

void SponsorUI::OnPropertiesSet() {
    // The fourth argument supplies the log pattern for offers that find no row view.
    FillExchangeRows(T::SponsorUIName, GameConst::SPONSOR_EXCHANGE_IDS, sponsorItems, T::MoreOffersThanRows);
}

void SponsorUI::AddListeners() {
    close_ = closeBtn->onClick.Add([] {
        CrashLogManager::Instance().LogButtonTrig(T::SponsorUIName, ScreenTexts::CloseButtonName);
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        UIController::Instance().HidePanel<SponsorUI>();
    });
}

// Needs the handle saved by AddListeners, so that method must have run first.
void SponsorUI::RemoveListeners() { closeBtn->onClick.Remove(close_); }

}  // namespace Pellagon
