/*
 * Runs the starter tutorial as a walk through an ordered list of steps, with the progress held in
 * the account as the number of the last finished step. A screen registers its component, then asks
 * CheckTrigStarterGuide to play the step; FinishStarterGuide records it and tries the step after
 * it. One-off guides go a separate way, through a list of finished ids that the starter number
 * does not touch.
 */
#include "career/GuideManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "career/CareerTexts.h"
#include "foundation/core/BaseDebug.h"
#include "state/FastLink.h"
#include "state/LoadedRole.h"
#include "state/GameData.h"
#include "state/GameDataExtensions.h"

namespace Pellagon {
namespace {

constexpr LoadedRole Loaded{"GuideManager"};

}  // namespace

// The last test makes the order strict: a step plays when it is exactly the one
// NeedTrigStarterGuideType names, so a caller may offer its step at any time.
bool GameLogic::GuideManager::CheckTrigStarterGuide(GuideType guideType) {
    if (guideType == GuideType::None || IsGuideRunning() || IsStarterGuideFinished() || IsGuideFinished(guideType) ||
        !IsGuideUIReged(guideType) || NeedTrigStarterGuideType() != guideType)
        return false;
    running_ = guideType;
    Play(guideType);
    return true;
}

// Progress only moves forward here: with 9999 stored, finishing 2002 again fails the comparison
// and leaves the number alone, though the running guide is still cleared.
void GameLogic::GuideManager::FinishStarterGuide(GuideType guideType) {
    if (!InSequence(guideType)) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogGuideOutsideSequence, "FinishStarterGuide", EnumValue(guideType)));
        return;
    }
    Pellagon::GameData& account = Loaded.Account("FinishStarterGuide");
    // Must be cleared before the next step is tried below, since CheckTrigStarterGuide refuses
    // while a guide runs.
    running_ = GuideType::None;
    if (account.starterGuideStep < EnumValue(guideType)) {
        if (guideType == starterSequence_.back()) {
            account.starterGuideStep = MaxStarterGuideStep;
        } else {
            // Stored before the call that follows, because the due step is worked out from this
            // number.
            account.starterGuideStep = EnumValue(guideType);
            CheckTrigStarterGuide(NeedTrigStarterGuideType());
        }
    }
    Data::GameDataExtensions::MarkDirty(account);
}

void GameLogic::GuideManager::RegGuideUI(std::shared_ptr<UIGuideBase> guideUI) {
    // An empty pointer is dropped, as the key is read from the component itself.
    if (guideUI)
        guideUIs_[guideUI->guideType()] = guideUI;
}

// Skips the checks of CheckTrigStarterGuide, so it also replaces a running guide.
void GameLogic::GuideManager::ForceTrigGuide(GuideType guideType) {
    if (!InSequence(guideType)) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogGuideOutsideSequence, "ForceTrigGuide", EnumValue(guideType)));
        return;
    }
    // At 0 the later FinishStarterGuide sees a smaller number than the step's and records it
    // again.
    Loaded.Account("ForceTrigGuide").starterGuideStep = 0;
    running_ = guideType;
    Play(guideType);
}

bool GameLogic::GuideManager::IsTrigGuideFinished(GuideType guideType) {
    const std::vector<int>& finished = Loaded.Account("IsTrigGuideFinished").trigGuideList;
    return std::find(finished.begin(), finished.end(), EnumValue(guideType)) != finished.end();
}

void GameLogic::GuideManager::FinishTrigGuide(GuideType guideType) {
    if (IsTrigGuideFinished(guideType)) {
        BaseDebug::LogError(fmt::format(CareerTexts::LogTrigGuideFinishedTwice, EnumValue(guideType)));
        return;
    }
    Pellagon::GameData& account = Loaded.Account("FinishTrigGuide");
    account.trigGuideList.push_back(EnumValue(guideType));
    Data::GameDataExtensions::MarkDirty(account);
}

// The stored number is looked up in the sequence and its successor is due. With the single step
// 2002, progress 0 gives 2002, while 2002 (the last) and 9999 (not in the list) both give None.
GuideType GameLogic::GuideManager::NeedTrigStarterGuideType() const {
    int step = Loaded.Account("NeedTrigStarterGuideType").starterGuideStep;
    if (step == 0)
        return starterSequence_.front();
    auto done = std::find(starterSequence_.begin(), starterSequence_.end(), static_cast<GuideType>(step));
    if (done == starterSequence_.end() || std::next(done) == starterSequence_.end())
        return GuideType::None;
    return *std::next(done);
}

bool GameLogic::GuideManager::IsStarterGuideFinished() const {
    return Loaded.Account("IsStarterGuideFinished").starterGuideStep >= MaxStarterGuideStep;
}

// Compares numbers, so step values must rise along the sequence: progress 2002 counts 2002 and
// anything lower as finished.
bool GameLogic::GuideManager::IsGuideFinished(GuideType guideType) const {
    return EnumValue(guideType) > MaxStarterGuideStep ||
           Loaded.Account("IsGuideFinished").starterGuideStep >= EnumValue(guideType);
}

// A step outside needUI_ passes without a component.
bool GameLogic::GuideManager::IsGuideUIReged(GuideType guideType) const {
    return !needUI_.contains(guideType) || Registered(guideType) != nullptr;
}

bool GameLogic::GuideManager::InSequence(GuideType guideType) const {
    return std::find(starterSequence_.begin(), starterSequence_.end(), guideType) != starterSequence_.end();
}

void GameLogic::GuideManager::Play(GuideType guideType) {
    if (auto guideUI = needUI_.contains(guideType) ? Registered(guideType) : nullptr)
        guideUI->PlayGuideStep();
    else
        BaseDebug::LogError(fmt::format(CareerTexts::LogGuideWithoutScreen, EnumValue(guideType)));
}

// Locking yields nullptr once the component is destroyed, so a stale entry needs no removal.
std::shared_ptr<UIGuideBase> GameLogic::GuideManager::Registered(GuideType guideType) const {
    auto found = guideUIs_.find(guideType);
    return found == guideUIs_.end() ? nullptr : found->second.lock();
}

}  // namespace Pellagon
