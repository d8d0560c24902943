#include "ui/shell/dialogs/GoodsTipsUI.h"

#include "foundation/i18n/LocalText.h"
#include "foundation/util/AsyncTaskUtil.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/TipLayout.h"

#include <fmt/format.h>

namespace Pellagon {

void GoodsTipsUI::DeclareFields(Platform::FieldList& fields) {
    AWindowController::DeclareFields(fields);
    fields.Bind("bgLayout", &GoodsTipsUI::bgLayout)
        .Bind("bgLayout/head/qualityBgImage", &GoodsTipsUI::qualityBgImage)
        .Bind("bgLayout/head/qualityBgImage/iconImage", &GoodsTipsUI::iconImage)
        .Bind("bgLayout/head/nameText", &GoodsTipsUI::nameText)
        .Bind("bgLayout/head/havePanel", &GoodsTipsUI::havePanel)
        .Bind("bgLayout/head/havePanel/haveTitleText", &GoodsTipsUI::haveTitleText)
        .Bind("bgLayout/head/havePanel/haveNumText", &GoodsTipsUI::haveNumText)
        .Bind("bgLayout/contentText", &GoodsTipsUI::contentText)
        .Bind("bgLayout/bottomSpace", &GoodsTipsUI::bottomSpace)
        .Bind("closeBtn", &GoodsTipsUI::closeBtn);
}

void GoodsTipsUI::OnPropertiesSet() {
    const ItemData& item = properties->itemData;
    nameText->SetText(item.GetName());
    haveNumText->SetText(fmt::format(ShellTexts::OwnedCountFormat, item.GetOwnCount()));
    contentText->SetText(item.GetDesc());
}

void GoodsTipsUI::AfterActive() {
    Rebuild();
    std::weak_ptr<Platform::Component> self = weak_from_this();
    AsyncTaskUtil::RunNextFrame([this, self] {
        if (auto alive = self.lock(); alive && !IsDestroyed())
            Rebuild();
    });
}

void GoodsTipsUI::Rebuild() {
    if (auto* local = haveTitleText->Object().GetComponent<I18n::LocalText>())
        local->UpdateText();
    const float titleWidth = Platform::UI::RectOf(haveTitleText->Object()).Size().x;
    auto& number = Platform::UI::RectOf(haveNumText->Object());
    number.SetAnchoredPosition({titleWidth, number.AnchoredPosition().y});
    number.SetSizeWithCurrentAnchors(0, havePanel->Size().x - titleWidth);
    TipLayout::Rebuild(*contentText, *bottomSpace, Platform::UI::RectOf(bgLayout->Object()));
}

void GoodsTipsUI::AddListeners() {
    closeClick_ = closeBtn->onClick.Add([] {
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        UIController::Instance().CloseWindow<GoodsTipsUI>();
    });
}

void GoodsTipsUI::RemoveListeners() { closeBtn->onClick.Remove(closeClick_); }

}  // namespace Pellagon
