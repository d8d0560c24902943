/*
 * Routes the three buttons into Answer, which logs the press, closes the window and saves how much
 * the answer counts towards the prompts. Only the like button also asks for the store's review.
 */
#include "ui/screens/flow/hub/ReviewRateUI.h"

#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/CrashLogManager.h"
#include "career/IGameManager.h"
#include "ui/UIPorts.h"
#include "ui/screens/ScreenTexts.h"
#include "ui/shell/AudioManager.h"
#include "ui/shell/ShellTexts.h"
#include "ui/shell/UIController.h"

#include <utility>

namespace Pellagon {

void ReviewRateUI::DeclareFields(Platform::FieldList& fields) {
    AWindowController::DeclareFields(fields);
    fields.Bind("Panel/closeBtn", &ReviewRateUI::closeBtn)
        .Bind("Panel/likeBtn", &ReviewRateUI::likeBtn)
        .Bind("Panel/dislikeBtn", &ReviewRateUI::dislikeBtn);
}

void ReviewRateUI::AddListeners() {
    // A close saves 1 and either answer saves 99; the flag at the end is what tells a like from a
    // dislike.
    close_ = closeBtn->onClick.Add([this] { Answer(ScreenTexts::CloseButtonName, kClosed, false); });
    like_ = likeBtn->onClick.Add([this] { Answer(ScreenTexts::LikeButtonName, kAnswered, true); });
    dislike_ = dislikeBtn->onClick.Add([this] { Answer(ScreenTexts::DislikeButtonName, kAnswered, false); });
}

void ReviewRateUI::RemoveListeners() {
    closeBtn->onClick.Remove(close_);
    likeBtn->onClick.Remove(like_);
    dislikeBtn->onClick.Remove(dislike_);
}

void ReviewRateUI::Answer(std::string_view button, int addon, bool review) {
    CrashLogManager::Instance().LogButtonTrig(ScreenTexts::ReviewRateUIId, button);
    AudioManager::Instance().PlayEffect(ShellTexts::ClickSound, 1);
    // The flag flips on the first answer, so a second tap cannot save again or request another
    // review.
    if (std::exchange(answered_, true))
        return;
    UIController::Instance().CloseWindow<ReviewRateUI>();
    if (review)
        UIPorts::ScreenServices.Get()->RequestReview();
    GameLogic::GameMgr().SaveOpenedReviewRate(addon);
}

}  // namespace Pellagon
