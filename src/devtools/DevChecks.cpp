/*
 * Runs the developer panel's one-press checks, each a static method that reads the loaded role or
 * the configuration and reports through a tip, a pop-up or the log. The award dump walks the
 * role's years, scores each season with the two formulas and hands each finished text to one
 * writer that handles the file errors. The other checks add sample messages, count the configured
 * players of each club, or show random items built on the spot.
 */
#include "devtools/DevChecks.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <vector>

#include "career/MessageFactory.h"
#include "devtools/DevToolsTexts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfSkillTrain.h"
#include "foundation/config/records/ConfTeam.h"
#include "foundation/config/enums/ConfGoodsEnum.h"
#include "foundation/config/enums/ConfResourceEnum.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/core/DevData.h"
#include "foundation/util/Utility.h"
#include "platform/AppPaths.h"
#include "platform/AtomicFile.h"
#include "state/FastLink.h"
#include "state/ItemData.h"
#include "state/MessageBase.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/rules/GameUtil.h"
#include "ui/shell/UIUtil.h"

namespace Pellagon {

namespace T = DevToolsTexts;

// Adds three weighted parts: wins per 10, ERA below 2.00 and strikeouts per 300. Ten wins, an ERA
// of 1.00 and 300 strikeouts give 0.4 + 0.175 + 0.25 = 0.825. The max keeps an ERA above 2.00 from
// taking points away. Wins and strikeouts have no upper cap, so 20 wins alone add 0.8.
float DevChecks::PitcherScore(const Data::RoleStatData& stats) {
    const float era = stats.Era();
    return 0.4f * static_cast<float>(stats.WinCount()) / 10.0f + 0.35f * std::max(0.0f, 2.0f - era) / 2.0f +
           0.25f * static_cast<float>(stats.SO()) / 300.0f;
}

// The average counts double before its weight of 0.4: .300 with 30 home runs, 60 RBI and 40 runs
// gives 0.24 + 0.3 + 0.2 + 0.1 = 0.84. No part is capped, so a score can pass 1.
float DevChecks::BatterScore(const Data::RoleStatData& stats) {
    const float avg = stats.AVG();
    return 0.4f * (avg + avg) + 0.3f * static_cast<float>(stats.HR()) / 30.0f +
           0.2f * static_cast<float>(stats.RBI()) / 60.0f + 0.1f * static_cast<float>(stats.Runs()) / 40.0f;
}

std::filesystem::path DevChecks::PitcherAwardPath() {
    return Platform::AppPaths::DataDir() / T::AwardFolder / T::PitcherAwardFile;
}

std::filesystem::path DevChecks::BatterAwardPath() {
    return Platform::AppPaths::DataDir() / T::AwardFolder / T::BatterAwardFile;
}

// Each press dumps every year once: the texts start again from their initial text.
void DevChecks::DumpAwardScores() {
    // A role must be loaded before this call, since role and summary are dereferenced directly.
    const auto role = FastLink::RoleData();
    const auto summary = FastLink::RoleMiniData();
    DevData::vardelStr = T::AwardInitialText;
    DevData::quarrin = T::AwardInitialText;
    // Both end years count: a role born in 2000 with today in 2020 gets 21 lines in each text,
    // whether or not it played in a year.
    for (int year = role->birthDate.Year(); year <= FastLink::Today().Year(); ++year) {
        const Data::RoleStatData stats = summary->GetStatData(year);
        DevData::vardelStr += fmt::format(T::PitcherAwardLine, year, stats.Era(), stats.WinCount(), stats.SO(),
                                          PitcherScore(stats));
        DevData::quarrin += fmt::format(T::BatterAwardLine, year, stats.AVG(), stats.HR(), stats.RBI(), stats.Runs(),
                                        BatterScore(stats));
    }
    // Standard exceptions end inside WriteAwardFile, so a pitcher file that fails this way does
    // not keep the batter file from being written.
    WriteAwardFile(PitcherAwardPath(), DevData::vardelStr);
    WriteAwardFile(BatterAwardPath(), DevData::quarrin);
}

void DevChecks::WriteAwardFile(const std::filesystem::path& file, const std::string& text) {
    try {
        // The folder has to exist before the write; an existing one is no error. A failure in
        // either step lands in the handler below, which logs the reason and shows only the path in
        // the tip.
        std::filesystem::create_directories(file.parent_path());
        Platform::AtomicFile::Write(file, text);
        UIUtil::ShowTip(std::string(T::TipAwardFileWritten) + file.string());
    } catch (const std::exception& error) {
        BaseDebug::LogError(fmt::format(T::LogAwardFileFailed, file.string(), error.what()));
        UIUtil::ShowTip(std::string(T::TipAwardFileFailed) + file.string());
    }
}

void DevChecks::AddEveryMessage() {
    // Looked up before the first message is made, so a missing row adds nothing at all, and the
    // two skill training calls below can dereference it.
    const ConfRow<ConfSkillTrain> skill = ConfigManger::Instance().GetConfSkillTrainById(T::CheckSkillTrainRow);
    if (!skill) {
        BaseDebug::LogError(fmt::format(T::LogMissingRow, "mainUIMsgCheckBtn", "ConfSkillTrain", T::CheckSkillTrainRow));
        return;
    }
    const std::string season(T::CheckSeasonName);
    MessageFactory::CreateSeasonStartMessage(MatchStage::REGULAR, season);
    MessageFactory::CreateSeasonStartMessage(MatchStage::PLAYOFF, season);
    MessageFactory::CreateSeasonEndMessage(season, MatchStage::PLAYOFF);
    MessageFactory::CreateSeasonEndMessage(season, MatchStage::REGULAR);
    MessageFactory::CreateEnergyMessage(200, MessageState::Handled);
    MessageFactory::CreateEnergyMessage(0, MessageState::WaitingProcess);
    MessageFactory::CreateLeagueAdvanceMessage(EnumValue(ConfMatchEnum::MiPB));
    MessageFactory::CreateInjuryMessage(0);
    MessageFactory::CreateInjuryMessage(1);
    MessageFactory::CreateSkillCoachMessage(0);
    MessageFactory::CreateSkillCoachMessage(1);
    MessageFactory::CreateEnergyCoachMessage(0);
    MessageFactory::CreateEnergyCoachMessage(1);
    MessageFactory::CreateCommonTrainMessage(3, 1000, {}, {});
    MessageFactory::CreateSkillTrainStartMessage(*skill, 259200);
    MessageFactory::CreateSkillTrainMessageWhenComplete(*skill, 2, 3, 1000);
    MessageFactory::CreateEquipUpgradeMessage(ConfArmorEnum::BALL, 3, 30);
    MessageFactory::CreateStatusMessage(RoleStatus::BAD);
    MessageFactory::CreateStatusMessage(RoleStatus::GOOD);
    MessageFactory::CreateStatusMessage(RoleStatus::NORMAL);
    MessageFactory::CreateContractMessage(std::string(T::CheckClubName), ContractMessageTypeValueEnum::NewContract);
    MessageFactory::CreateNationalMessage(0);
    MessageFactory::CreateNationalMessage(100);
    const std::string player(T::CheckPlayerName);
    MessageFactory::CreateAwardMessage(EnumValue(ConfMatchEnum::MiPB), player, AwardTypeEnum::KingSteal, 0);
    MessageFactory::CreateAwardMessage(EnumValue(ConfMatchEnum::MiPB), player, AwardTypeEnum::KingSteal, 1);
    MessageFactory::CreateLuckyBallMessage(10);
    // Raised once after the whole batch, so listeners are told when all the messages have been
    // created.
    ActionManager::Main::RefreshMainMessage.Raise();
    UIUtil::ShowTip(T::TipMessagesAdded);
}

void DevChecks::CheckRosters() {
    ConfigManger& config = ConfigManger::Instance();
    const ConfRows<ConfTeam>& clubs = config.GetAllTeams();
    // With no clubs the loop below would find no short roster and report them all full, so an
    // empty list ends here as an error.
    if (clubs.empty()) {
        BaseDebug::LogError(T::LogNoClubs);
        return;
    }
    for (const auto& club : clubs) {
        // The row with Id 0 takes no part, so it may have few players or none without ending the
        // check.
        if (club->Id == 0)
            continue;
        // The minimum is cast so that both sides of the comparison are unsigned. A club with
        // exactly RosterMinimum players passes.
        if (config.GetConfPlayerListByTeam(static_cast<ConfTeamEnum>(club->Id)).size() <
            static_cast<std::size_t>(T::RosterMinimum)) {
            UIUtil::ShowConfirm(std::string(T::RosterShortBefore) + club->ShortName + std::string(T::RosterShortMiddle) +
                                club->Code + std::string(T::RosterShortAfter));
            // Later short clubs show up only when this one has been filled and the check is run
            // again.
            return;
        }
    }
    UIUtil::ShowTip(T::TipRostersFull);
}

void DevChecks::ShowRandomRewards() {
    const int count = Utility::GetRandomBool() ? 3 : 22;
    const auto goods = EnumEntries<ConfGoodsEnum>();
    std::vector<ItemData> items;
    items.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (Utility::GetRandomBool()) {
            const ConfResourceEnum resource = Utility::GetRandomInt(0, 1) == 0 ? ConfResourceEnum::MONEY : ConfResourceEnum::DIAMOND;
            items.emplace_back(resource, Utility::GetRandomInt(100, 10000000));
        } else {
            // The index runs from 0 to 6, so ConfGoodsEnum must keep at least seven entries; those
            // after the seventh are not picked here.
            const ConfGoodsEnum good = goods[static_cast<std::size_t>(Utility::GetRandomInt(0, 6))].value;
            items.emplace_back(good, Utility::GetRandomInt(1, 10000));
        }
    }
    UIUtil::ShowRewards(std::move(items));
}

void DevChecks::ShowRandomGoodsTip() {
    const auto goods = EnumEntries<ConfGoodsEnum>();
    // The upper bound is the last valid index: with 10 entries the pick lies between 0 and 9.
    const int pick = Utility::GetRandomInt(0, static_cast<int>(goods.size()) - 1);
    UIUtil::ShowGoodsTip(ItemData(goods[static_cast<std::size_t>(pick)].value, 0));
}

void DevChecks::ShowRandomResourceTip() {
    const auto resources = EnumEntries<ConfResourceEnum>();
    const int pick = Utility::GetRandomInt(0, static_cast<int>(resources.size()) - 1);
    UIUtil::ShowGoodsTip(ItemData(resources[static_cast<std::size_t>(pick)].value, 0));
}

}  // namespace Pellagon
