/*
 * Shows the record's honours one at a time, a tap on the close button bringing up the next.
 * AfterActive copies the ids into a queue and PopHonor takes from its front until one can be
 * shown. When the queue runs out, the same method leaves the chain, so a record with no honour
 * that can be shown closes without a tap.
 */
#include "ui/screens/events/season/HonorGetUI.h"

#include <fmt/format.h>

#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfHonor.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/ui/SpriteLibrary.h"
#include "ui/screens/events/season/SeasonEventTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

void HonorGetUI::DeclareFields(Platform::FieldList& fields) {
    APanelController::DeclareFields(fields);
    fields.Bind("popup/closeBtn", &HonorGetUI::closeBtn)
        .Bind("popup/nameBg/content", &HonorGetUI::content)
        .Bind("popup", &HonorGetUI::anim)
        .Bind("popup/trophyBg/trophyIcon", &HonorGetUI::trophyIcon);
}

void HonorGetUI::AfterActive() {
    // Without a record the base class handles the activation, and no sound is played.
    if (record == nullptr) {
        ChainPanel::AfterActive();
        return;
    }
    AudioManager::Instance().PlayEffect(SeasonEventTexts::HonorSound, 1);
    // Working on a copy leaves the record whole while the queue is emptied, and assign discards
    // leftovers.
    hornorGetIds.assign(record->hornorGetIds.begin(), record->hornorGetIds.end());
    PopHonor();
}

void HonorGetUI::PopHonor() {
    while (!hornorGetIds.empty()) {
        const ConfHonorEnum id = hornorGetIds.front();
        // Removed before the lookup, so an id without a row is logged once and not met again. With
        // A, a missing B and C, the tap after A logs B and shows C.
        hornorGetIds.pop_front();
        const auto honor = ConfigManger::Instance().GetConfHonorById(id);
        if (!honor) {
            BaseDebug::LogError(fmt::format(SeasonEventTexts::LogHonorMissing, EnumToString(id)));
            continue;
        }
        content->SetText(honor->Name());
        trophyIcon->SetSprite(IconUtil::GetHonorIcon(honor->GainIcon).name);
        anim->PlayShowAnim();
        return;
    }
    if (left_)
        return;
    // Set before Leave, so a call that comes back here while leaving cannot move the chain on
    // twice.
    left_ = true;
    Leave();
}

void HonorGetUI::AddListeners() { closeClick_ = closeBtn->onClick.Add([this] { OnClickCloseBtn(); }); }

void HonorGetUI::RemoveListeners() { closeBtn->onClick.Remove(closeClick_); }

void HonorGetUI::OnClickCloseBtn() {
    if (left_)
        return;
    CrashLogManager::Instance().LogButtonTrig(ScreenId(), SeasonEventTexts::CloseBtn);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    PopHonor();
}

}  // namespace Pellagon
