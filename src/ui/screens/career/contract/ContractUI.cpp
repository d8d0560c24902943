/*
 * Shows a contract on its paper with an OK button and no choice to make. Each showing reopens the
 * tap guard, fills or clears the paper and then builds the entry from the rows left visible. The
 * first OK tap hides the paper, lets the next popup be checked and then gives the starter guide
 * its chance to trigger.
 */
#include "ui/screens/career/contract/ContractUI.h"

#include "career/GameLogic.h"
#include "career/IGuideManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenShortcuts.h"
#include "ui/screens/career/contract/ContractScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/layout/Extensions.h"

#include <fmt/format.h>

#include <utility>

namespace Pellagon {
namespace {

namespace T = ContractScreenTexts;

constexpr float DarkAlpha = 0.8f;

}  // namespace

void ContractUI::DeclareFields(Platform::FieldList& fields) {
    ContractPaperUI::DeclareFields(fields);
    fields.Bind("paperPanel/okBtn", &ContractUI::okBtn).Bind("fullScreenNextBtn", &ContractUI::fullScreenNextBtn);
}

void ContractUI::OnPropertiesSet() {
    closed_ = false;
    SetData();
    PlayAnim();
    AudioManager::Instance().PlayEffect(T::PaperSound, 1);
}

// Without a contract the paper is emptied but still plays its entry; its goal rows are hidden by
// then and get no slide.
void ContractUI::SetData() {
    const Data::ContractData* contract = properties ? properties->ContractData.get() : nullptr;
    if (contract == nullptr) {
        BaseDebug::LogError(fmt::format(T::PaperWithoutContract, T::ContractUIName));
        View(T::ContractUIName).Clear();
        return;
    }
    View(T::ContractUIName).Fill(*contract);
}

void ContractUI::PlayAnim() {
    seq.Kill();
    seq = Platform::TweenEngine::Current().NewSequence();
    // The caller can ask for the dark background to be there at once; otherwise it fades from 0 to
    // 0.8 in half a second.
    if (properties && properties->NeedJumpDark) {
        Extensions::SetAlpha(*windowDarkImage, DarkAlpha);
    } else {
        Extensions::SetAlpha(*windowDarkImage, 0);
        seq.Append(Platform::TweenShortcuts::Fade(*windowDarkImage, DarkAlpha, 0.5f));
    }
    // The top sheet starts at 0.4 s and rests at 0.7 s, so the first goal at 0.8 s slides in on a
    // sheet that has stopped.
    ContractPaperView::InsertSheet(seq, *paperImage1, 0.2f);
    ContractPaperView::InsertSheet(seq, *paperImage2, 0.4f);
    seq.AppendInterval(0.5f);
    View(T::ContractUIName).AppendGoals(seq, 0.8f);
    // AppendRise skips an inactive widget, and an entry killed before its end can leave this one
    // inactive; without this line it might not come back.
    fullScreenNextBtn->Object().SetActive(true);
    ContractPaperView::AppendRise(seq, fullScreenNextBtn->Object(), 1);
}

void ContractUI::AddListeners() { ok_ = okBtn->onClick.Add([this] { OnClickOkBtn(); }); }

void ContractUI::RemoveListeners() { okBtn->onClick.Remove(ok_); }

void ContractUI::OnClickOkBtn() {
    CrashLogManager::Instance().LogButtonTrig(T::ContractUIName, T::OkButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Sets the flag and returns its old value, so the first tap passes. Later taps are still
    // logged and heard, but cannot run the popup check twice in one showing.
    if (std::exchange(closed_, true))
        return;
    UIController::Instance().HidePanel<ContractUI>();
    CheckNextPop();
    GameLogic::GuideMgr().CheckTrigStarterGuide(GuideType::GuideNextButton);
}

}  // namespace Pellagon
