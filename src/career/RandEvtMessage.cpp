/*
 * Carries a random event from its configured text to its final read-only message, keeping the
 * event's id so that the configuration row can be looked up again.
 */
#include "career/RandEvtMessage.h"

#include <fmt/format.h>

#include "career/CareerTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"

namespace Pellagon {

ConfRow<ConfRandomEvent> RandEvtMessage::RandomCfgEvt() const {
    auto row = ConfigManger::Instance().GetRandomEventById(RandomEvtId);
    if (!row)
        BaseDebug::LogError(fmt::format(CareerTexts::LogRandomEventMissing, RandomEvtId));
    return row;
}

void RandEvtMessage::SetConfEvt(const ConfRandomEvent& evt) {
    RandomEvtId = evt.Id;
    Message = evt.MainMsg();
}

// Appends to the current text, so an answer set through ChangeMessage must come first or it would
// overwrite the reward line.
void RandEvtMessage::SetRewards(const std::vector<ItemData>& rewards) {
    std::string rewardText(CareerTexts::RewardsStart);
    for (const ItemData& reward : rewards)
        rewardText += fmt::format(CareerTexts::RewardEntry, reward.GetName(), reward.Count);
    std::string line = i18nManager::Instance().i18n(CareerTexts::RewardLineKey);
    const std::string marker(CareerTexts::RewardMarker);
    // Only the first marker is replaced; a localised line without one is appended as it is,
    // without the rewards.
    if (auto at = line.find(marker); at != std::string::npos)
        line.replace(at, marker.size(), rewardText);
    Message += line;
    MsgState = MessageState::OnlyRead;
}

}  // namespace Pellagon
