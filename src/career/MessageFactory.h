#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "career/MessagePlaceholders.h"
#include "foundation/config/enums/AwardTypeEnum.h"
#include "foundation/config/enums/ConfArmorEnum.h"
#include "foundation/config/enums/ConfMainMsgTypeEnum.h"
#include "state/MatchStage.h"
#include "state/MessageBase.h"
#include "state/rules/GameUtil.h"

namespace Pellagon {

namespace Data {
class BattleData;
}
struct ConfSkillTrain;
class RandEvtMessage;

// What a contract message tells (its template value).
enum class ContractMessageTypeValueEnum : int {
    NewContract = 1,
    RejectContract = 2,
    PublishLeaveContract = 3,
    AutoRenewContract = 4,
};

// The one way a main-screen message is made: each operation draws a configured template for its
// kind and value, fills its placeholders and stores the message in the current role's list. With
// no template for the kind and value, nothing is made (a warning names both); with no role loaded
// the message is made, logged and not stored.
class MessageFactory {
public:
    // Any record asked for that the kind does not make is std::logic_error.
    template <class T>
    static std::shared_ptr<T> CreateMessage(ConfMainMsgTypeEnum type, std::optional<int> nowValue = std::nullopt) {
        std::shared_ptr<MessageBase> made = Make(type, nowValue);
        if (!made)
            return nullptr;
        auto typed = std::dynamic_pointer_cast<T>(made);
        if (!typed)
            KindMismatch(type, *made, typeid(T).name());
        Store(made);
        return typed;
    }
    // 1000 and 1001 always; any other kind while a template is valid for the value (-1 for none).
    static bool HasMessageConf(ConfMainMsgTypeEnum type, std::optional<int> nowValue = std::nullopt);
    static Placeholders Plh(std::initializer_list<std::pair<std::string_view, std::optional<std::string>>> pairs);

    // The game message of the role's club's game of the day: the score message of the role's duty,
    // or a batter's fielding reminder when no score template fits. Nothing when the club did not play.
    static void TryCreateBattleMessage(const Data::BattleData* data);
    // A random event of the age, stored and waiting; nullptr when none fits.
    static std::shared_ptr<RandEvtMessage> CreateRandomEventMessage(int age);

    static void CreateTextMessage(const std::string& content);
    static void CreateFatigueMessage(bool isFatigued);
    static void CreatePlayoffEliminatedMessage(int round);
    static void CreateBattleMvpMessage();
    static void CreateSkillCoachMessage(int value);
    static void CreateEnergyCoachMessage(int value);
    static void CreateRetireMessage();
    static void CreateLuckyBallMessage(int lastDays);
    static void CreateLeagueAdvanceMessage(int league);
    // Only when the quality rises.
    static void CreateEquipUpgradeMessage(ConfArmorEnum armorId, int oldQuality, int newQuality);
    static void CreateSeasonStartMessage(MatchStage stage, const std::string& seasonName);
    static void CreateSeasonEndMessage(const std::string& seasonName, MatchStage stage);
    // 1 for an injury (waiting), 0 for a recovery (handled).
    static void CreateInjuryMessage(int injuryOrRecover);
    static void CreateDraftMessage(int value, const std::string& name, int order);
    static void CreateEnergyMessage(int currentEnergy, MessageState state);
    static void CreateContractMessage(const std::string& clubName, ContractMessageTypeValueEnum typeVal,
                                      std::optional<MessageState> state = std::nullopt);
    // Names the first three levelled abilities; nothing when none levelled.
    static void CreateCommonTrainMessage(int days, int allotTotalExp, const std::vector<int>& allotAbilitys,
                                         const std::vector<int>& levelUpAbility);
    static void CreateSkillTrainMessageWhenComplete(const ConfSkillTrain& skillCfg, int oldLevel, int newLevel,
                                                    int totalExp);
    static void CreateSkillTrainStartMessage(const ConfSkillTrain& skillCfg, int leftTime);
    static void CreateStatusMessage(RoleStatus status);
    static void CreateNationalMessage(int value);
    static void CreateAwardMessage(int matchId, const std::string& playerName, AwardTypeEnum awardType, int state);

private:
    // Checks the template, makes the record of the kind and dates it today; nullptr without a template.
    static std::shared_ptr<MessageBase> Make(ConfMainMsgTypeEnum type, std::optional<int> nowValue);
    static void Store(const std::shared_ptr<MessageBase>& message);
    [[noreturn]] static void KindMismatch(ConfMainMsgTypeEnum type, const MessageBase& made, const char* asked);
};

}  // namespace Pellagon
