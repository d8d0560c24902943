// The executables' wiring fills every port of every layer; the start-up check names what is left.
#include "app/Wiring.h"
#include "career/CareerPorts.h"
#include "career/GameLogic.h"
#include "career/TextMessage.h"
#include "competitions/BattleManager.h"
#include "competitions/CLBRegularMatch.h"
#include "competitions/CompetitionsPorts.h"
#include "foundation/FoundationPorts.h"
#include "foundation/config/extensions/ConfClubExtensions.h"
#include "foundation/config/extensions/ConfCountryExtensions.h"
#include "platform/ui/SpriteLibrary.h"
#include "foundation/core/BaseDebug.h"
#include "foundation/config/GameConst.h"
#include "platform/EngineLog.h"
#include "platform/sdk/AdSdk.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdSdkManager.h"
#include "sim/GameSim.h"
#include "sim/SimPorts.h"
#include "foundation/config/ConfigManger.h"
#include "foundation/config/records/ConfPlayer.h"
#include "state/DataManager.h"
#include "state/RoleData.h"
#include "state/RoleMiniData.h"
#include "state/SaveCodec.h"
#include "state/StatePorts.h"
#include "state/UnionTypes.h"
#include "state/rules/GameUtil.h"
#include "foundation/core/ActionManager.h"
#include "ui/UIPorts.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Pellagon {
namespace {

// An interface that nothing implements or wires, so a port of this type stays empty for as long as
// it lives.
class IProbe {
public:
    virtual ~IProbe() = default;
};

// The ports are filled once for the process, as the executable does it.
class WiringTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Wiring::FillPorts(); }
    void SetUp() override {
        // Clearing the recent lines lets a test count the errors it caused itself, whatever an
        // earlier one logged.
        BaseDebug::Enable = true;
        Platform::EngineLog::ClearRecent();
    }
};

TEST_F(WiringTest, LeavesNoPortEmpty) {
    std::ostringstream out;
    EXPECT_TRUE(Wiring::CheckPorts(out)) << out.str();
    EXPECT_EQ(out.str(), "");
    // Guards the two checks above: with no port registered at all, the start-up check would pass
    // without having looked at anything.
    EXPECT_FALSE(PortBase::All().empty());
}

TEST_F(WiringTest, CheckNamesEveryPortLeftEmptyAndFails) {
    // Constructing a port with its layer and name is enough for the check to find it. Nothing
    // fills these two, so the check has to fail.
    Port<IProbe> first{"test", "FirstProbe"};
    Port<IProbe> second{"test", "SecondProbe"};
    std::ostringstream out;
    EXPECT_FALSE(Wiring::CheckPorts(out));
    // The whole text is compared, so it also shows that no wired port is empty: another one would
    // appear in the list.
    EXPECT_EQ(out.str(), "pellagon: cannot start, ports left empty: test::FirstProbe, test::SecondProbe\n");
    // Besides the summary line, each empty port gets an error of its own in the log. The
    // comparison yields 0 or 1 and is added up, so the two probes must give 2.
    int errors = 0;
    for (const std::string& line : Platform::EngineLog::RecentLines())
        errors += line.starts_with("error: ") && line.find("Probe is left empty") != std::string::npos;
    EXPECT_EQ(errors, 2);
}

// The lower layers' ports of the career managers, and the simulation's career effects, reach
// GameLogic's managers; the guide's outlives the reset. With no role loaded the simulation sees
// none; until the screens and the IP lookup are built, their ports answer as the game did before:
// no hub screen or country.
TEST_F(WiringTest, ManagerPortsReachGameLogicAndFillersNotBuiltYetAnswerAsBefore) {
    // Pairs a call through a port with the text its exception must contain. The text names the
    // manager that threw, which proves where the port leads.
    struct Case {
        std::string named;
        std::function<void()> use;
    };
    // With no role loaded each of these calls throws, which makes the manager behind the port
    // visible without any career data. One text stands twice because two different ports lead to
    // the same manager method.
    const Case managers[] = {
        {"ItemManager.GetCount: no role", [] { StatePorts::ItemMgr.Get()->GetCount(ConfResourceEnum::MONEY); }},
        {"HonorManager.Initialize: no role", [] { StatePorts::HonorMgr.Get()->Initialize(); }},
        {"AbilityManager.GetAvgLevel: no role", [] { StatePorts::AbilityMgr.Get()->GetAvgLevel(); }},
        {"EquipManager.duty: no role", [] { StatePorts::EquipMgr.Get()->GetAllEquipAbilityAddon(); }},
        {"AchvManager.UpdateProgress", [] { StatePorts::AchvMgr.Get()->UpdateProgress(ConfAchvTriggerEnum{}, 1, true); }},
        {"SeasonManager.GetMatchByDivision: no role",
         [] { CompetitionsPorts::SeasonMgr.Get()->GetMatchByDivision(ConfMatchEnum::CLB, ConfDivisionEnum::EAST); }},
        {"AchvManager.UpdateProgress", [] { SimPorts::CareerEffects.Get()->UpdateProgress(1001, 1, true); }},
        {"ContractManager.UpdateGoalProgress: no role",
         [] { CompetitionsPorts::ContractGoals.Get()->UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_HOMERUN, 1); }},
        {"CareerEffects.AddSeasonStatData: no role", [] { SimPorts::CareerEffects.Get()->AddSeasonStatData(1, 1); }},
        {"AwardManager.MakeAllKingPlayers: no role",
         [] { CompetitionsPorts::SeasonKings.Get()->MakeAllKingPlayers(2030, ConfMatchEnum::CLB); }},
    };
    // A call that returns is a failure too, since it did not reach the manager expected to refuse
    // it. Only a logic_error is accepted; an exception of another kind is not caught here.
    for (const Case& c : managers) {
        try {
            c.use();
            ADD_FAILURE() << c.named << " answered";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.named), std::string::npos) << e.what();
        }
    }
    // Both addresses are taken before the reset and only compared afterwards. A different one
    // means the reset made way for a new object, an equal one that the object survived.
    Battle::BattleManager* matchDay = &Battle::BattleManager::Instance();
    IGuideManager* guide = &GameLogic::GuideMgr();
    StatePorts::ManagerReset.Get()->ClearAllManagers();
    EXPECT_NE(&Battle::BattleManager::Instance(), matchDay);
    EXPECT_EQ(&GameLogic::GuideMgr(), guide) << "the guide lives until exit";

    // Without a role the simulation is told side 0 and that a draw is allowed.
    EXPECT_EQ(SimPorts::Role.Get()->PlayerSide(EnumValue(ConfMatchEnum::CLB)), 0);
    EXPECT_FALSE(SimPorts::Role.Get()->DisallowMatchDraw());
    EXPECT_EQ(FoundationPorts::MainClubRect.Get()->GetMainClubRectTransform(), std::nullopt);
    EXPECT_EQ(StatePorts::IpCountry.Get()->IpCountry(), "");
}

// Through the wiring a simulated game reads the loaded role's league: in the lowest one a game
// level after nine innings is settled at once, in the others it stays level for the duel.
TEST_F(WiringTest, AGameOfARoleInTheLowestLeagueNeverEndsLevel) {
    ConfigManger::Instance().LoadTable<ConfPlayer>("ConfPlayer");
    // The test keeps its pointer to the summary after handing it over, so the loop below can
    // change the league of the loaded role in place.
    auto summary = std::make_shared<Data::RoleMiniData>();
    summary->roleId = 7;
    summary->clubId = EnumValue(ConfTeamEnum::NYY);
    Data::DataManager::Instance().AddRoleData(summary, std::make_shared<Data::RoleData>());
    for (ConfMatchEnum league : {ConfMatchEnum::CLB, ConfMatchEnum::MPB}) {
        summary->leagueLevel = league;
        int levelAfterNine = 0, levelAtTheEnd = 0;
        // The same 60 seeds, 100 to 159, are played in both leagues, so the games are repeatable
        // and a failure can be replayed by its seed.
        for (std::uint32_t seed = 100; seed < 160; ++seed) {
            Sim::GameSim game(seed);
            game.InitData(league, ConfTeamEnum::NYY, ConfTeamEnum::BOS, nullptr, std::nullopt, false, true, false);
            game.Run();
            levelAfterNine += game.MatchResultInNineInning() == Sim::MatchResult::Draw;
            levelAtTheEnd += game.FinalMatchResult() == Sim::MatchResult::Draw;
        }
        // At least one game must be level after nine innings; otherwise the 0 expected at the end
        // for the lowest league would prove nothing.
        EXPECT_GT(levelAfterNine, 0) << EnumToString(league);
        // In the CLB no level game may remain. In the MPB the two counts must agree, so none of
        // the level games was settled on the way.
        EXPECT_EQ(levelAtTheEnd, league == ConfMatchEnum::CLB ? 0 : levelAfterNine) << EnumToString(league);
    }
    // Drops the loaded role, because other tests of this process expect that there is none.
    Data::DataManager::Destroy();
}

// The games' messages and the MVP message reach the message factory and manager, which without a
// role make and find nothing; the message kinds are known to the career file.
TEST_F(WiringTest, GameMessagesReachTheMessageFactoryAndTheKindsAreSaved) {
    EXPECT_FALSE(CompetitionsPorts::Messages.Get()->ExistMsgType(ConfMainMsgTypeEnum::MSG_INJURY));
    EXPECT_NO_THROW(SimPorts::CareerEffects.Get()->CreateBattleMvpMessage());

    // The message is encoded through a pointer to its base, the way that needs the kind written
    // beside the record. A kind the career file did not know could not be read back as itself.
    const std::string bytes = Save::Encode(std::shared_ptr<MessageBase>(std::make_shared<TextMessage>()));
    // Stops the test before the first byte is indexed if the encoding came out too short.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x92);  // [key, record], not nil
    auto read = Save::Decode<std::shared_ptr<MessageBase>>(bytes);
    ASSERT_NE(read, nullptr);
    // typeid of the dereferenced pointer gives the type of the object itself, so this fails if
    // only some other message kind came back.
    EXPECT_EQ(typeid(*read), typeid(TextMessage));
}

TEST_F(WiringTest, LogosAndFlagsAreTheShellsSprites) {
    // A club's sprite is found by the name of its enum value, a country's by a number. The quality
    // icon does not simply repeat its argument: 9 leads to quality_4.
    EXPECT_EQ(ConfClubExtensions::Logo(ConfTeamEnum::NYY).name, "SpriteAtlas/Team/NYY");
    EXPECT_EQ(ConfCountryExtensions::Logo(ConfCountryEnum::KR).name, "SpriteAtlas/country/410");
    EXPECT_EQ(FoundationPorts::Icons.Get()->QualityBg(9).name, "SpriteAtlas/GoodsIcon/quality_4");
}

TEST_F(WiringTest, AVideoRequestPlaysThePlaceholderVideoToItsReward) {
    Platform::Engine engine;
    engine.Dispatcher().Start();
    // Recorded shows and the ad manager outlive a test, so both are reset before the request.
    // Otherwise the single show counted below could include older ones.
    Platform::Sdk::AdSdk::Reset();
    AdSdkManager::Destroy();
    GameConst::DATA_SAVE_IGNORE = true;
    Data::DataManager::Instance().GameData = std::make_shared<GameData>();
    AdManager::Instance().InitAd();
    int rewards = 0;
    UIPorts::RewardAds.Get()->ShowRewardAd(VideoAdPlacement::MATCH_CD, [&] { ++rewards; });
    // Runs 240 frames, which gives the placeholder video time to reach its end and its reward
    // callback. The callback refers to a local counter, so the frames have to run within this
    // test.
    for (int frame = 0; frame < 4 * 60; ++frame)
        engine.Frame();
    // One request must give one reward, one counted success and one recorded show; a callback
    // called twice would show here.
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(Data::DataManager::Instance().GameData->adPlaySuccessCount, 1);
    EXPECT_EQ(Platform::Sdk::AdSdk::Recorded().shows.size(), 1u);
    // Puts back the shared state: recorded ads, game data and the save switch, which later tests
    // would otherwise find changed.
    Platform::Sdk::AdSdk::Reset();
    Data::DataManager::Destroy();
    GameConst::DATA_SAVE_IGNORE = false;
}

TEST_F(WiringTest, CompetitionsMakeTheirKinds) {
    // The kind is asked for by values alone, and the object made must be the CLB's own class. The
    // last argument has to arrive in its division field.
    auto match = StatePorts::MatchKinds.Get()->Make(0, ConfMatchEnum::CLB, 1, 100301);
    ASSERT_NE(match, nullptr);
    EXPECT_EQ(typeid(*match), typeid(CLBRegularMatch));
    EXPECT_EQ(match->Division, 100301);
}

}  // namespace
}  // namespace Pellagon
