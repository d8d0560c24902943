#include "ui/shell/dialogs/HelpTipsUI.h"

#include "foundation/util/AsyncTaskUtil.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/TipLayout.h"

namespace Pellagon {

void HelpTipsUI::DeclareFields(Platform::FieldList& fields) {
    AWindowController::DeclareFields(fields);
    fields.Bind("bgLayout", &HelpTipsUI::bgLayout)
        .Bind("bgLayout/titleText", &HelpTipsUI::titleText)
        .Bind("bgLayout/contentText", &HelpTipsUI::contentText)
        .Bind("bgLayout/bottomSpace", &HelpTipsUI::bottomSpace)
        .Bind("closeBtn", &HelpTipsUI::closeBtn);
}

void HelpTipsUI::OnPropertiesSet() {
    titleText->SetText(properties->title);
    contentText->SetText(properties->content);
}

void HelpTipsUI::AfterActive() {
    Rebuild();
    std::weak_ptr<Platform::Component> self = weak_from_this();
    AsyncTaskUtil::RunNextFrame([this, self] {
        if (auto alive = self.lock(); alive && !IsDestroyed())
            Rebuild();
    });
}

void HelpTipsUI::Rebuild() { TipLayout::Rebuild(*contentText, *bottomSpace, Platform::UI::RectOf(bgLayout->Object())); }

void HelpTipsUI::AddListeners() {
    closeClick_ = closeBtn->onClick.Add([] {
        AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
        UIController::Instance().CloseWindow<HelpTipsUI>();
    });
}

void HelpTipsUI::RemoveListeners() { closeBtn->onClick.Remove(closeClick_); }

}  // namespace Pellagon
