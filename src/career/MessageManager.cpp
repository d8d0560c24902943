/*
 * Answers queries over the loaded role's message list and decides when a round offers a random
 * event. The queries read one shared list through MessageList, which falls back to an empty list,
 * so they need no role check of their own. CheckUserChoose passes its gates in order: role, open
 * event, cool-down, roll, fitting event. Only after the last one does it hand the offer to the
 * day's results and move the cool-down.
 */
#include "career/MessageManager.h"

#include <algorithm>

#include "career/MessageFactory.h"
#include "career/RandEvtMessage.h"
#include "career/results/RandomEventResult.h"
#include "foundation/util/RandUtil.h"
#include "state/DayEventResults.h"
#include "state/FastLink.h"
#include "state/MatchBase.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/NationalUtil.h"

namespace Pellagon {
namespace {

// The roll passes when it is at or below the threshold: a 60 stops a round with a game but passes
// one without.
constexpr int RollWithBattle = 50;
constexpr int RollWithoutBattle = 80;
constexpr int CooldownWhileCompeting = 30;
constexpr int CooldownOtherwise = 7;

bool IsOpen(const MessageBase& message) { return message.MsgState != MessageState::Handled; }

}  // namespace

const MessageManager::Messages& MessageManager::MessageList() const {
    // The static list outlives the call, so the returned reference stays valid when no role is
    // loaded.
    static const Messages none;
    auto role = FastLink::RoleData();
    return role ? role->AllMessage() : none;
}

void MessageManager::ClearWorldMessage() {
    if (auto role = FastLink::RoleData())
        role->ClearMessage();
}

void MessageManager::RemoveExpiredMessages() {
    if (auto role = FastLink::RoleData())
        role->RemoveExpiredMessages(role->today);
}

bool MessageManager::ExistMsgType(ConfMainMsgTypeEnum type) const {
    const Messages& list = MessageList();
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& message) { return message->MsgType == type && IsOpen(*message); });
}

MessageManager::Messages MessageManager::GetInjuredMsgs() const {
    Messages injured;
    for (const auto& message : MessageList())
        if (message->MsgType == ConfMainMsgTypeEnum::MSG_INJURY && IsOpen(*message))
            injured.push_back(message);
    return injured;
}

MessageManager::Messages MessageManager::GetMsgListByType(ConfMainMsgTypeEnum type) const {
    Messages found;
    for (const auto& message : MessageList())
        if (message->MsgType == type)
            found.push_back(message);
    return found;
}

void MessageManager::AutoCompleteMsgType(ConfMainMsgTypeEnum type) {
    for (const auto& message : MessageList())
        if (message->MsgType == type && IsOpen(*message))
            message->SetState(MessageState::AutoComplete);
}

// Dereferences the role unchecked, so call it only once a role is known to be loaded, as
// CheckUserChoose does.
bool MessageManager::HasRunningCompetition() {
    auto role = FastLink::RoleData();
    auto summary = FastLink::RoleMiniData();
    const auto playing = role->matchData().GetPlayingMatches();
    // An ended national tournament keeps its playing state, so only the one the role is in counts.
    return std::any_of(playing.begin(), playing.end(), [&](const auto& match) {
        return !NationalUtil::IsNationalMatch(match->MatchId) || (summary && summary->matchId == match->MatchId);
    });
}

void MessageManager::CheckUserChoose() {
    auto role = FastLink::RoleData();
    auto summary = FastLink::RoleMiniData();
    if (!role || !summary || ExistMsgType(ConfMainMsgTypeEnum::MSG_RAND_EVT))
        return;
    const Date today = role->today;
    // The stored day itself is open again: a cool-down set to the 17th blocks the 16th and allows
    // the 17th.
    if (role->RandomEventCd > today)
        return;
    auto results = FastLink::Result();
    const int threshold = results && results->HasBattle ? RollWithBattle : RollWithoutBattle;
    if (RandUtil::Range(1, 100) > threshold)
        return;
    // A failed roll or no fitting event returns before the cool-down is touched, so the next call
    // may roll again.
    auto message = MessageFactory::CreateRandomEventMessage(summary->age);
    if (!message)
        return;
    auto offer = std::make_shared<RandomEventResult>();
    offer->SetRandomEvent(message);
    if (results)
        results->SafeAdd(offer);
    role->SetRandomEventCd(today.AddDays(HasRunningCompetition() ? CooldownWhileCompeting : CooldownOtherwise));
}

}  // namespace Pellagon
