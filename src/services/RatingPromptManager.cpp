/*
 * Leads the player from the game's own review window to the store's review. TrigShopReview decides
 * whether that window opens, ShopReviewDevice hands over, and StoreReviewManager runs the store's
 * two steps, request and launch, as a routine that waits across frames. SetReviewWindow has to
 * come first, or no window can open.
 */
#include "services/RatingPromptManager.h"

#include "career/GameLogic.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/startup/GameManager.h"
#include "platform/EngineLog.h"
#include "platform/Routine.h"
#include "platform/Settings.h"
#include "platform/sdk/StoreReviewClient.h"
#include "services/ServicesTexts.h"

#include <fmt/format.h>

namespace Pellagon {
namespace {

// The outcome of the launch is not looked at: the store never says whether the player rated.
Platform::Routine StoreReview() {
    // The client, request and launch live in the routine's frame, so the references the waits
    // capture stay valid while it is suspended.
    Platform::Sdk::StoreReviewClient client;
    auto request = client.RequestReviewFlow();
    co_await Platform::WaitUntil{[&request] { return request->done; }};
    // The request's info is used only after it finished with error 0; otherwise nothing is
    // launched.
    if (request->error != 0) {
        Platform::EngineLog::Info(fmt::format(ServicesTexts::LogReviewRequestFailed, request->error));
        co_return;
    }
    auto launch = client.LaunchReviewFlow(request->info);
    co_await Platform::WaitUntil{[&launch] { return launch->done; }};
}

}  // namespace

void RatingPromptManager::SetReviewWindow(std::shared_ptr<IReviewWindow> window) { window_ = std::move(window); }

void RatingPromptManager::TrigShopReview() {
    // Checked before the window, so a player who is done with the prompt causes no missing-window
    // error.
    if (GameLogic::GameMgr().HasOpenedReviewRate()) {
        BaseDebug::Log(ServicesTexts::LogReviewAlreadyDealtWith);
        return;
    }
    if (!window_) {
        BaseDebug::LogError(ServicesTexts::LogReviewNoWindow);
        return;
    }
    if (!window_->IsShown())
        window_->Open();
}

void RatingPromptManager::ShopReviewDevice() {
    BaseDebug::Log(ServicesTexts::LogReviewHandOver);
    try {
        StoreReviewManager::Instance().OpenStoreReview();
    } catch (const std::exception& error) {
        BaseDebug::LogWarning(fmt::format(ServicesTexts::LogReviewHandOverFailed, error.what()));
    }
    Platform::Settings::SetInt(ServicesTexts::StoreReviewKey, 0);
}

void StoreReviewManager::OpenStoreReview() { GameManager::Instance().StartRoutine(StoreReview()); }

}  // namespace Pellagon
