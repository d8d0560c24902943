/*
 * Turns requests from screens into window properties and opens the matching window. Confirmations
 * by title, toasts and rewards go through Open, which does nothing without an engine, while the
 * others call UIController directly and need it running. Rewards share one static queue and one
 * flag: a list opens only while the flag is down, and the window's callback lowers it and fetches
 * the next list.
 */
#include "ui/shell/UIUtil.h"

#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "foundation/i18n/i18nManager.h"
#include "platform/Engine.h"
#include "platform/EngineLog.h"
#include "ui/screens/flow/windows/ObtainItemsUIProperties.h"
#include "ui/screens/flow/windows/SecondaryConfirmUIProperties.h"
#include "ui/screens/flow/windows/TipProperties.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"
#include "ui/shell/dialogs/ConfirmUI.h"
#include "ui/shell/dialogs/GoodsTipsUI.h"
#include "ui/shell/dialogs/HelpTipsUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Pellagon {
namespace {

// Empty text counts as blank too. Taking the character as unsigned matters because std::isspace is
// undefined for negative values, which bytes of non-ASCII text can have.
bool IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

// The command-line tools run the career without an engine: their tips are only logged.
void Open(std::string_view screenId, std::shared_ptr<UIFramework::IWindowProperties> properties) {
    // When nothing opens, the properties are dropped with their callbacks, so neither a confirm
    // nor a cancel action runs.
    if (Platform::Engine::HasCurrent())
        UIController::Instance().OpenPanel(std::string(screenId), std::move(properties));
}

}  // namespace

std::string UIUtil::Local(std::string_view key) { return i18nManager::Instance().i18n(key); }

void UIUtil::ShowConfirm(std::string content) {
    UIController::Instance().OpenWindow<ConfirmUI>(
        std::make_shared<ConfirmUIProperties>(std::move(content), false, false, false));
}

void UIUtil::ShowSecondaryConfirm(std::string title, std::string content, std::string confirmText,
                                  std::string cancelText, Action confirmAction, Action cancelAction) {
    Open(ShellTexts::SecondaryConfirmUIId,
         std::make_shared<SecondaryConfirmUIProperties>(std::move(title), std::move(content), std::move(confirmText),
                                                        std::move(cancelText), std::move(confirmAction),
                                                        std::move(cancelAction), false, false, false));
}

void UIUtil::ShowSecondaryConfirm(std::string content, Action confirmAction, Action cancelAction) {
    Open(ShellTexts::SecondaryConfirmUIId,
         std::make_shared<SecondaryConfirmUIProperties>(std::move(content), std::move(confirmAction),
                                                        std::move(cancelAction), false, false, false));
}

void UIUtil::ShowTip(std::string_view text) {
    // The log and the crash trail are written before the window is asked for, so they are kept
    // even when no engine can show the toast.
    Platform::EngineLog::Info(fmt::format(ShellTexts::LogTip, text));
    CrashLogManager::Instance().LogTip();
    CrashLogManager::Instance().AddCrashLog(text);
    Open(ShellTexts::TipsUIId, std::make_shared<TipProperties>(std::string(text)));
}

void UIUtil::ShowGoodsTip(const std::optional<ItemData>& itemData) {
    if (!itemData) {
        BaseDebug::LogWarning(ShellTexts::GoodsTipWithoutItem);
        return;
    }
    UIController::Instance().OpenWindow<GoodsTipsUI>(std::make_shared<GoodsTipsUIProperties>(*itemData));
}

void UIUtil::ShowHelpTip(std::string title, std::string content) {
    // A title of only spaces is treated like an empty one; title and content are checked
    // separately, so a good content survives a blank title.
    if (IsBlank(title)) {
        BaseDebug::LogWarning(ShellTexts::HelpTipBlankTitle);
        title = ShellTexts::HelpTipFallbackTitle;
    }
    if (IsBlank(content)) {
        BaseDebug::LogWarning(ShellTexts::HelpTipBlankContent);
        content = ShellTexts::HelpTipFallbackContent;
    }
    UIController::Instance().OpenWindow<HelpTipsUI>(
        std::make_shared<HelpTipsUIProperties>(std::move(title), std::move(content)));
}

void UIUtil::ShowRewards(std::vector<ItemData> items) {
    // An empty list never enters the queue, so no empty reward window opens for it, but the call
    // still gives a waiting list its chance.
    if (!items.empty())
        showRewardQueue.push_back(std::move(items));
    TryShowNextReward();
}

void UIUtil::ShowRewards(std::string_view rewards) { ShowRewards(ItemData::Parse(rewards)); }

void UIUtil::ShowRewards(const ItemData& item) { ShowRewards(std::vector<ItemData>{item}); }

void UIUtil::ClearAllRewardInQueue() {
    showRewardQueue.clear();
    // Left raised, the flag would hold back later rewards until a window's callback lowered it.
    isObtainItemsUIShow = false;
}

// With lists A and B granted in a row, A opens and raises the flag, so B's call returns early
// here. When A's callback runs, the flag drops and this method is called again to open B.
void UIUtil::TryShowNextReward() {
    if (isObtainItemsUIShow || showRewardQueue.empty())
        return;
    // The list is moved out before the pop, which destroys the front element.
    std::vector<ItemData> next = std::move(showRewardQueue.front());
    showRewardQueue.pop_front();
    // Raised before the window opens, so a reward granted during the opening waits in the queue
    // instead of opening a second window.
    isObtainItemsUIShow = true;
    Open(ShellTexts::ObtainItemsUIId, std::make_shared<ObtainItemsUIProperties>(std::move(next), [] {
             isObtainItemsUIShow = false;
             TryShowNextReward();
         }));
}

}  // namespace Pellagon
