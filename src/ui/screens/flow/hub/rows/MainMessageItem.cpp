/*
 * Fills a list row from its record and handles the presses on its buttons. SetData keeps the
 * record, because the process button runs the record's own onProcess when pressed later. The click
 * listeners follow the row's enabling and disabling, separately from SetData.
 */
#include "ui/screens/flow/hub/rows/MainMessageItem.h"

#include "foundation/core/CrashLogManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/screens/flow/FlowTexts.h"
#include "ui/screens/flow/hub/ScreenGate.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIUtil.h"
#include "ui/shell/icons/IconUtil.h"

namespace Pellagon {

void MainMessageItem::DeclareFields(Platform::FieldList& fields) {
    fields.Add("bgLightImage", &MainMessageItem::bgLightImage)
        .Add("bgDarkImage", &MainMessageItem::bgDarkImage)
        .Add("movePanel", &MainMessageItem::movePanel)
        .Add("iconImage", &MainMessageItem::iconImage)
        .Add("messageText", &MainMessageItem::messageText)
        .Add("processButton", &MainMessageItem::processButton)
        .Add("processedButton", &MainMessageItem::processedButton)
        .Add("bgEnd", &MainMessageItem::bgEnd)
        .Add("bgEndBgLightImage", &MainMessageItem::bgEndBgLightImage);
}

// Rows alternate by index: 0 is light, 1 is dark, 2 is light again.
void MainMessageItem::SetBackground(int index) {
    bgDarkImage->SetActive(index % 2 == 1);
    bgLightImage->SetActive(index % 2 == 0);
}

void MainMessageItem::SetData(int index, const MainMessageItemData& record) {
    SetBackground(index);
    movePanel->SetActive(true);
    data = record;
    messageText->SetText(record.Message);
    iconImage->SetSprite(IconUtil::GetMainMsgIcon(record.Icon).name);
    const bool function = record.IsFunctionMsg();
    // At most one of the two buttons shows, as the states exclude each other; a message that is
    // not a function message shows neither.
    processedButton->Object().SetActive(function && record.MsgState == MessageState::Handled);
    processButton->Object().SetActive(function && record.MsgState == MessageState::WaitingProcess);
    // Both branches set interactable, so a row filled again does not keep the disabled look of its
    // former record.
    if (!record.processScreen.empty())
        ScreenGate::Refresh(*processButton, record.processScreen);
    else
        processButton->interactable = true;
    Platform::UI::RectTransform& text = Platform::UI::RectOf(messageText->Object());
    // The text gives up width, 410 instead of 580, to leave room for a button; its height is kept.
    text.SetSize({function ? FunctionTextWidth : PlainTextWidth, text.Size().y});
    bgEnd->SetActive(record.IsEnd);
    // The light end piece is added only when the last row is a dark one, for instance index 3.
    bgEndBgLightImage->SetActive(record.IsEnd && index % 2 == 1);
}

void MainMessageItem::OnEnable() {
    // The flag keeps a repeated enable from adding the listeners twice, which would run onProcess
    // twice for one press.
    if (bound_)
        return;
    bound_ = true;
    process_ = processButton->onClick.Add([this] { OnClickProcess(); });
    processed_ = processedButton->onClick.Add([this] { OnClickProcessed(); });
}

void MainMessageItem::OnDisable() {
    if (!bound_)
        return;
    bound_ = false;
    processButton->onClick.Remove(process_);
    processedButton->onClick.Remove(processed_);
}

void MainMessageItem::OnClickProcess() {
    CrashLogManager::Instance().LogButtonTrig(Object().Name(), FlowTexts::ProcessButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // Nothing happens if no record was set yet or if the record brings no action.
    if (data && data->onProcess)
        data->onProcess();
}

void MainMessageItem::OnClickProcessed() {
    CrashLogManager::Instance().LogButtonTrig(Object().Name(), FlowTexts::ProcessedButtonName);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // A handled message has nothing left to run, so the press only shows a tip.
    UIUtil::ShowTip(UIUtil::Local(FlowTexts::KeyMessageHandled));
}

}  // namespace Pellagon
