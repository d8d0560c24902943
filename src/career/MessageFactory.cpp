/*
 * Creates the career's main-screen messages. The Create calls choose a kind, a template value and
 * the placeholder texts; Make picks the message class for a kind and initialises it with the
 * current day. A kind that needs a template gives nullptr without one, so results are tested
 * before use. Score messages after a battle take their own path: the row is drawn by score and
 * outcome, and the finished object goes directly to Store, which needs a loaded role.
 */
#include "career/MessageFactory.h"

#include <fmt/format.h>

#include <stdexcept>

#include "career/BattleMessage.h"
#include "career/CareerTexts.h"
#include "career/MainReminder.h"
#include "career/RandEvtMessage.h"
#include "career/TextMessage.h"
#include "competitions/BattleData.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfAbility.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfMatch.h"
#include "foundation/config/records/ConfRandomEvent.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/i18n/i18nManager.h"
#include "foundation/util/RandUtil.h"
#include "state/AwardTypeEnumExtension.h"
#include "state/FastLink.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"

namespace Pellagon {
namespace {

using Kind = ConfMainMsgTypeEnum;

// Gives an empty text when no summary is loaded or the name is unset, so the placeholder still
// gets a value.
std::string RoleName() {
    auto summary = FastLink::RoleMiniData();
    return summary && summary->name ? *summary->name : std::string();
}

std::string StageName(MatchStage stage) {
    // Any stage other than REGULAR is named as the playoffs.
    return i18nManager::Instance().i18n(stage == MatchStage::REGULAR ? CareerTexts::StageRegularKey
                                                                     : CareerTexts::StagePlayoffKey);
}

// A reminder of the kind with its placeholders filled; nullptr when none was made.
std::shared_ptr<MainReminder> Remind(Kind kind, std::optional<int> value, const Placeholders& placeholders = {}) {
    auto message = MessageFactory::CreateMessage<MainReminder>(kind, value);
    if (message)
        message->ReplacePlaceholders(&placeholders);
    return message;
}

void RemindIn(MessageState state, Kind kind, std::optional<int> value, const Placeholders& placeholders = {}) {
    // When no message was made there is nothing to put into the state, and the call ends quietly.
    if (auto message = Remind(kind, value, placeholders))
        message->SetState(state);
}

std::string AbilityNames(const std::vector<int>& abilities) {
    std::string names(CareerTexts::AbilitiesStart);
    // At most the first three abilities are considered. An id without a row still uses up its
    // place: of five ids whose second is unknown, the text names the first and the third.
    const std::size_t named = std::min<std::size_t>(abilities.size(), 3);
    for (std::size_t i = 0; i < named; ++i)
        if (auto row = ConfigManger::Instance().GetConfAbilityById(abilities[i]))
            names += row->ShortName() + std::string(CareerTexts::AbilitySeparator);
    // Removes the commas left after the last name; the loop also copes with several in a row and
    // with an empty text.
    while (!names.empty() && names.back() == ',')
        names.pop_back();
    return names;
}

}  // namespace

bool MessageFactory::HasMessageConf(Kind type, std::optional<int> nowValue) {
    // These two kinds may exist without a template: a text message gets its content from the
    // caller, and a system notice without a row shows the fallback text.
    if (type == Kind::MSG_NORMAL_TEXT || type == Kind::MSG_SYSTEM_NOTICE)
        return true;
    // A missing value is looked up as -1, the same number that Make passes on to the reminder.
    return ConfigManger::Instance().GetConfMainMsg(type, nowValue.value_or(-1)) != nullptr;
}

// The keys are copied into strings of their own, so the views need to live no longer than the
// call.
Placeholders MessageFactory::Plh(std::initializer_list<std::pair<std::string_view, std::optional<std::string>>> pairs) {
    Placeholders map;
    for (const auto& [key, value] : pairs)
        map.Set(std::string(key), value);
    return map;
}

std::shared_ptr<MessageBase> MessageFactory::Make(Kind type, std::optional<int> nowValue) {
    // Tested before anything is built. Without this, a reminder lacking a template would appear
    // with the fallback text instead of being left out.
    if (!HasMessageConf(type, nowValue)) {
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogMessageNoTemplate, EnumToString(type), nowValue.value_or(-1)));
        return nullptr;
    }
    std::shared_ptr<MessageBase> message;
    switch (type) {
    case Kind::MSG_NORMAL_TEXT: message = std::make_shared<TextMessage>(); break;
    case Kind::MSG_RAND_EVT: message = std::make_shared<RandEvtMessage>(); break;
    case Kind::MSG_BATTLE_MVP_PITCHER:
    case Kind::MSG_BATTLE_MVP_BATTER: message = std::make_shared<BattleMessage>(type); break;
    // Every kind without a class of its own becomes a MainReminder, so a new kind needs a case
    // here only if it has its own class.
    default: message = std::make_shared<MainReminder>(type, nowValue.value_or(-1)); break;
    }
    message->Init(FastLink::Today());
    return message;
}

void MessageFactory::Store(const std::shared_ptr<MessageBase>& message) {
    // Without a role the message is dropped and logged. The pointer must not be null, as the log
    // reads its kind.
    if (auto role = FastLink::RoleData())
        role->AddMessage(message);
    else
        BaseDebug::LogError(fmt::format(CareerTexts::LogMessageWithoutRole, EnumToString(message->MsgType)));
}

// Throws unconditionally, naming the kind, the class that was made and the class asked for; a
// caller cannot carry on past it.
void MessageFactory::KindMismatch(Kind type, const MessageBase& made, const char* asked) {
    throw std::logic_error(fmt::format(CareerTexts::MessageKindMismatch, EnumToString(type), typeid(made).name(), asked));
}

// Writes at most one message about the role's own game of the round. A batter or pitcher gets a
// random template fitting score and result; a batter without such a template gets a reminder for
// the fielding position instead. Other duties get none.
void MessageFactory::TryCreateBattleMessage(const Data::BattleData* data) {
    auto summary = FastLink::RoleMiniData();
    if (data == nullptr || !summary)
        return;
    // An odd number of teams is logged, but the role's pair is still looked up.
    if (data->TeamCount() % 2 != 0)
        BaseDebug::LogWarning(fmt::format(CareerTexts::LogBattleOddLines, data->TeamCount()));
    auto [away, home] = data->GetPlayerVsTeamPair(summary->clubId);
    if (!away)
        return;
    // The role's side decides whose score is read: with the club at home and 3 to 4 on the board,
    // score is 4 and won is true.
    const bool roleIsAway = away->teamCode == summary->clubId;
    const int score = (roleIsAway ? away : home)->CurrentRoundScore;
    // A score of -1 produces no message, so it never reaches the template search.
    if (score == -1)
        return;
    // The comparison is strict, so equal scores count as not won.
    const bool won = (roleIsAway ? home : away)->CurrentRoundScore < score;
    const auto duty = static_cast<PlayerDuty>(summary->duty);
    const Placeholders name = Plh({{CareerTexts::PlhName, RoleName()}});

    ConfRows<ConfMainMsg> candidates;
    if (duty == PlayerDuty::BATTER) {
        candidates = ConfigManger::Instance().GetAllBattleMsg(Kind::MSG_BATTLE_SCORE_BATTER, score, won);
        if (candidates.empty()) {
            auto kind = BattleMessage::FieldingKind(summary->Position());
            if (!kind) {
                BaseDebug::LogWarning(fmt::format(CareerTexts::LogBattleMessagePosition, summary->position));
                return;
            }
            // Built directly, not through Make, so a position kind without a template still gives
            // a message with the fallback text.
            auto reminder = std::make_shared<MainReminder>(*kind, -1);
            reminder->ReplacePlaceholders(&name);
            reminder->Init(FastLink::Today());
            Store(reminder);
            return;
        }
    } else if (duty == PlayerDuty::PITCHER) {
        candidates = ConfigManger::Instance().GetAllBattleMsg(Kind::MSG_BATTLE_SCORE_PITCHER, score, won);
    }
    // Also the way out for a duty that is neither batter nor pitcher. It must come before the
    // draw, which needs at least one row to index.
    if (candidates.empty())
        return;
    const auto& row = candidates[static_cast<std::size_t>(RandUtil::Range(0, static_cast<int>(candidates.size())))];
    auto message = std::make_shared<BattleMessage>(*row);
    message->ReplacePlaceholders(&name);
    message->Init(FastLink::Today());
    Store(message);
}

std::shared_ptr<RandEvtMessage> MessageFactory::CreateRandomEventMessage(int age) {
    // The event is drawn first; an age without one returns before a message exists, so none is
    // left without its event.
    auto event = ConfigManger::Instance().GetRandomEventByAge(age);
    if (!event)
        return nullptr;
    auto message = CreateMessage<RandEvtMessage>(Kind::MSG_RAND_EVT);
    if (message)
        message->SetConfEvt(*event);
    return message;
}

void MessageFactory::CreateTextMessage(const std::string& content) {
    if (auto message = CreateMessage<TextMessage>(Kind::MSG_NORMAL_TEXT))
        message->SetText(content);
}

void MessageFactory::CreateFatigueMessage(bool isFatigued) {
    // Being tired asks for the template with value 0 and waits for the player; having recovered
    // asks with value 1 and completes by itself.
    RemindIn(isFatigued ? MessageState::WaitingProcess : MessageState::AutoComplete, Kind::MSG_FATIGUE,
             isFatigued ? 0 : 1, Plh({{CareerTexts::PlhName, RoleName()}}));
}

void MessageFactory::CreatePlayoffEliminatedMessage(int round) {
    Remind(Kind::MSG_PLAYOFF_ELIMINATED, std::nullopt, Plh({{CareerTexts::PlhRound, std::to_string(round)}}));
}

void MessageFactory::CreateBattleMvpMessage() {
    auto summary = FastLink::RoleMiniData();
    if (!summary)
        return;
    const auto duty = static_cast<PlayerDuty>(summary->duty);
    // The choice below treats whatever is not a batter as a pitcher, so other duties have to leave
    // here.
    if (duty != PlayerDuty::BATTER && duty != PlayerDuty::PITCHER)
        return;
    auto message = CreateMessage<BattleMessage>(duty == PlayerDuty::BATTER ? Kind::MSG_BATTLE_MVP_BATTER
                                                                           : Kind::MSG_BATTLE_MVP_PITCHER);
    if (!message)
        return;
    auto club = ConfigManger::Instance().GetConfTeamByID(summary->clubId);
    const Placeholders placeholders =
        Plh({{CareerTexts::PlhTeam, club ? club->ShortName : std::string()}, {CareerTexts::PlhName, RoleName()}});
    message->ReplacePlaceholders(&placeholders);
}

void MessageFactory::CreateSkillCoachMessage(int value) { Remind(Kind::MSG_COACH_SKILL, value); }

void MessageFactory::CreateEnergyCoachMessage(int value) { Remind(Kind::MSG_COACH_ENERGY, value); }

void MessageFactory::CreateRetireMessage() {
    Remind(Kind::MSG_RETIRE, std::nullopt, Plh({{CareerTexts::PlhName, RoleName()}}));
}

void MessageFactory::CreateLuckyBallMessage(int lastDays) {
    Remind(Kind::MSG_LUCKY_BALL, lastDays, Plh({{CareerTexts::PlhDays, std::to_string(lastDays)}}));
}

void MessageFactory::CreateLeagueAdvanceMessage(int league) {
    auto row = ConfigManger::Instance().GetConfMatchById(league);
    std::string name = row ? row->Name() : std::string();
    // Covers both a league without a row and one whose name is empty.
    if (name.empty())
        name = CareerTexts::FallbackLeagueName;
    Remind(Kind::MSG_ADVANCE_LEAGUE, std::nullopt, Plh({{CareerTexts::PlhLeague, name}}));
}

void MessageFactory::CreateEquipUpgradeMessage(ConfArmorEnum, int oldQuality, int newQuality) {
    // Only a rise in quality is reported; from 2 to 3 gives a message, from 3 to 3 or 3 to 2 gives
    // none. The kind of armour does not affect the text.
    if (oldQuality < newQuality)
        Remind(Kind::MSG_ARMOR, std::nullopt);
}

void MessageFactory::CreateSeasonStartMessage(MatchStage stage, const std::string& seasonName) {
    // The stage's number selects the template, and its name goes into the text.
    Remind(Kind::MSG_SEASON, static_cast<int>(stage),
           Plh({{CareerTexts::PlhStage, StageName(stage)}, {CareerTexts::PlhLeague, seasonName}}));
}

void MessageFactory::CreateSeasonEndMessage(const std::string& seasonName, MatchStage stage) {
    // Shares its kind with the season start but asks with 999 in place of the stage number; the
    // stage appears only in the text.
    Remind(Kind::MSG_SEASON, 999, Plh({{CareerTexts::PlhLeague, seasonName}, {CareerTexts::PlhStage, StageName(stage)}}));
}

void MessageFactory::CreateInjuryMessage(int injuryOrRecover) {
    // The value 1 leaves the message waiting for the player; any other value makes one that is
    // already handled. The same value selects the template.
    RemindIn(injuryOrRecover == 1 ? MessageState::WaitingProcess : MessageState::Handled, Kind::MSG_INJURY,
             injuryOrRecover);
}

void MessageFactory::CreateDraftMessage(int value, const std::string& name, int order) {
    // Values 1 and 2 are for reading only, while the others wait for an answer from the player.
    RemindIn(value == 1 || value == 2 ? MessageState::OnlyRead : MessageState::WaitingProcess, Kind::MSG_DRAFT, value,
             Plh({{CareerTexts::PlhName, name}, {CareerTexts::PlhOrder, std::to_string(order)}}));
}

void MessageFactory::CreateEnergyMessage(int currentEnergy, MessageState state) {
    RemindIn(state, Kind::MSG_ENERGY, currentEnergy);
}

void MessageFactory::CreateContractMessage(const std::string& clubName, ContractMessageTypeValueEnum typeVal,
                                           std::optional<MessageState> state) {
    // Waits for the player unless the caller names another state.
    RemindIn(state.value_or(MessageState::WaitingProcess), Kind::MSG_CONTRACT, static_cast<int>(typeVal),
             Plh({{CareerTexts::PlhClub, clubName}}));
}

void MessageFactory::CreateCommonTrainMessage(int days, int, const std::vector<int>&,
                                              const std::vector<int>& levelUpAbility) {
    // Training that raised no ability gives no message. The unnamed parameters do not influence
    // the result.
    if (levelUpAbility.empty())
        return;
    Remind(Kind::MSG_TRAIN_COMMON, 2,
           Plh({{CareerTexts::PlhDays, std::to_string(days)}, {CareerTexts::PlhAbilities, AbilityNames(levelUpAbility)}}));
}

void MessageFactory::CreateSkillTrainMessageWhenComplete(const ConfSkillTrain& skillCfg, int, int, int totalExp) {
    // Completion asks with value 1 and the start below with 0, so one kind serves both ends of a
    // skill training.
    Remind(Kind::MSG_TRAIN_SKILL, 1,
           Plh({{CareerTexts::PlhName, skillCfg.Name()}, {CareerTexts::PlhExp, std::to_string(totalExp)}}));
}

void MessageFactory::CreateSkillTrainStartMessage(const ConfSkillTrain& skillCfg, int leftTime) {
    Remind(Kind::MSG_TRAIN_SKILL, 0,
           Plh({{CareerTexts::PlhName, skillCfg.Name()}, {CareerTexts::PlhTime, std::to_string(leftTime)}}));
}

void MessageFactory::CreateStatusMessage(RoleStatus status) {
    // Bad condition alone waits for the player; the other conditions are for reading only.
    RemindIn(status == RoleStatus::BAD ? MessageState::WaitingProcess : MessageState::OnlyRead, Kind::MSG_STATUS,
             static_cast<int>(status));
}

void MessageFactory::CreateNationalMessage(int value) { Remind(Kind::MSG_NATIONAL, value); }

void MessageFactory::CreateAwardMessage(int, const std::string& playerName, AwardTypeEnum awardType, int state) {
    // The state passed in selects the template here; it is not a MessageState and does not set
    // one.
    Remind(Kind::MSG_AWARD, state,
           Plh({{CareerTexts::PlhName, playerName}, {CareerTexts::PlhAward, AwardTypeEnumExtension::GetAwardTypeName(awardType)}}));
}

}  // namespace Pellagon
