/*
 * Fills an item's tooltip and adds one step to the shared layout: the owned count is placed
 * against its title. TipsWindow calls Rebuild on showing and again a frame later, so this step
 * runs in both passes.
 */
#include "ui/shell/dialogs/GoodsTipsUI.h"

#include "foundation/i18n/LocalText.h"

#include <fmt/format.h>

namespace Pellagon {

void GoodsTipsUI::DeclareFields(Platform::FieldList& fields) {
    TipsWindow::DeclareFields(fields);
    fields.Bind("bgLayout/head/qualityBgImage", &GoodsTipsUI::qualityBgImage)
        .Bind("bgLayout/head/qualityBgImage/iconImage", &GoodsTipsUI::iconImage)
        .Bind("bgLayout/head/nameText", &GoodsTipsUI::nameText)
        .Bind("bgLayout/head/havePanel", &GoodsTipsUI::havePanel)
        .Bind("bgLayout/head/havePanel/haveTitleText", &GoodsTipsUI::haveTitleText)
        .Bind("bgLayout/head/havePanel/haveNumText", &GoodsTipsUI::haveNumText);
}

void GoodsTipsUI::OnPropertiesSet() {
    const ItemData& item = properties->itemData;
    nameText->SetText(item.GetName());
    haveNumText->SetText(fmt::format(ShellTexts::OwnedCountFormat, item.GetOwnCount()));
    contentText->SetText(item.GetDesc());
}

void GoodsTipsUI::Rebuild() {
    // Refreshed before measuring, as the title's width depends on the language; a title without
    // the component keeps its text.
    if (auto* local = haveTitleText->Object().GetComponent<I18n::LocalText>())
        local->UpdateText();
    const float titleWidth = Platform::UI::RectOf(haveTitleText->Object()).Size().x;
    auto& number = Platform::UI::RectOf(haveNumText->Object());
    number.SetAnchoredPosition({titleWidth, number.AnchoredPosition().y});
    // The count gets the rest of the panel: with a panel 200 wide and a title of 60, it starts at
    // 60 and is 140 wide.
    number.SetSizeWithCurrentAnchors(0, havePanel->Size().x - titleWidth);
    TipsWindow::Rebuild();
}

}  // namespace Pellagon
