/*
 * Drives the honour operations of HonorManager against a fixture role and reads the outcome in
 * four places: the counts in the role's honorData, the day's HonorGet events, the event log and
 * the list of newly completed honours. The manager is a singleton that remembers which honours are
 * already known, so Initialize has to follow a change of role data before "new" means anything.
 * The config rows decide whether a win is granted at all and whether a repeated one pops up again.
 */
#include <gtest/gtest.h>

#include <string>
#include <functional>
#include <utility>
#include <vector>

#include "career/CareerFixture.h"
#include "career/HonorManager.h"
#include "career/results/HonorResult.h"
#include "foundation/config/records/ConfHonor.h"
#include "platform/EngineLog.h"
#include "state/DayEventResults.h"
#include "state/SaveCodec.h"

namespace Pellagon {
namespace {

using Testing::CareerTest;
using Testing::UseConfigRows;

// Every honour has a row; the league champions' rows repeat, the others do not. The role is a
// batter in 2030.
class HonorManagerTest : public CareerTest {
protected:
    // The base SetUp comes first because role_, summary_ and the event log are used afterwards. Of
    // ids 1 to 31 only the CLB_CHAMPION row gets Repeat 1. Initialize runs last, once rows and
    // role are in place, and clearing the new honours gives each test an empty list.
    void SetUp() override {
        CareerTest::SetUp();
        std::vector<ConfHonor> rows;
        for (int id = 1; id <= 31; ++id) {
            ConfHonor row;
            row.Id = id;
            row.IsValid = true;
            rows.push_back(row);
        }
        UseConfigRows<ConfHonor>(std::move(rows));
        SetRepeat(ConfHonorEnum::CLB_CHAMPION, 1);
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        Honors().Initialize();
        Honors().ClearNewCompletedHonors();
    }

    static GameLogic::HonorManager& Honors() { return GameLogic::HonorManager::Instance(); }
    static void SetRepeat(ConfHonorEnum id, int repeat) {
        std::vector<ConfHonor> rows;
        // UseConfigRows takes the whole table, so every row is copied out before the set is
        // replaced, with only the Repeat of the given id changed.
        for (const auto& row : ConfigManger::Instance().GetAllConfHonor()) {
            rows.push_back(*row);
            if (rows.back().Id == EnumValue(id))
                rows.back().Repeat = repeat;
        }
        UseConfigRows<ConfHonor>(std::move(rows));
    }
    std::vector<ConfHonorEnum> PopUps() const {
        std::vector<ConfHonorEnum> shown;
        auto results = Manager().DayEventResult->GetEvents(ConfEventTypeEnum::HonorGet);
        // The cast is unchecked: it relies on events filed under HonorGet being HonorResult
        // objects. They pile up in DayEventResult until it is reset.
        for (const auto& result : *results)
            shown.push_back(std::static_pointer_cast<HonorResult>(result)->HonorId);
        return shown;
    }
    static Data::HonorData Reloaded(const Data::HonorData& honours) {
        return Save::Decode<Data::HonorData>(Save::Encode(honours));
    }
    // The honours granted by one operation, as the role's counts show them.
    std::vector<ConfHonorEnum> Granted(const std::function<void()>& operation) const {
        // Emptying the counts first means that only this operation's honours come back. Pop-ups,
        // the event log and the manager's known honours are not reset, so those cannot be read per
        // operation through this helper.
        role_->honorData = {};
        operation();
        return role_->honorData.GetAllHonors();
    }
};

TEST_F(HonorManagerTest, AWinCountsEveryTimeAndIsNewAndReportedOnlyTheFirstTimeSinceLoad) {
    for (bool repeats : {true, false}) {
        // Both passes share one role and one manager, so counts, known honours, pop-ups and log
        // are all cleared before the second pass.
        role_->honorData = {};
        Honors().Initialize();
        Honors().ClearNewCompletedHonors();
        Manager().DayEventResult->Reset();
        eventLog_->honors.clear();
        SetRepeat(ConfHonorEnum::CLB_CHAMPION, repeats ? 1 : 0);

        const Date start = role_->today;
        Honors().GetFinalChampion(ConfMatchEnum::CLB, MatchStage{});
        // 366 days is more than any year but a leap one and no less than that, so the date falls
        // in a later year and the title belongs to another season.
        role_->today = start.AddDays(366);  // the next season's title
        Honors().GetFinalChampion(ConfMatchEnum::CLB, MatchStage{});
        // Without going back, the second pass would start after 2030 and its log entry would carry
        // the wrong year.
        role_->today = start;
        EXPECT_EQ(Honors().GetHonorCount(ConfHonorEnum::CLB_CHAMPION), 2);
        EXPECT_TRUE(Honors().HasHonor(ConfHonorEnum::CLB_CHAMPION));
        EXPECT_EQ(PopUps().size(), repeats ? 2u : 1u) << "the second pop-up only for a repeating row";
        // Two titles leave one log entry, with the year of the first; the second is already known
        // by then, whatever the row's Repeat says.
        EXPECT_EQ(eventLog_->honors, (std::vector<std::pair<int, int>>{{9, 2030}}));
        EXPECT_EQ(Honors().GetNewCompletedHonors(), std::vector<ConfHonorEnum>{ConfHonorEnum::CLB_CHAMPION});
    }
}

TEST_F(HonorManagerTest, ARoleLoadedAfterAnotherHasItsOwnHonoursAsKnown) {
    Honors().GetSingleMvp();
    eventLog_->honors.clear();
    role_->honorData = {};  // the next role never won it
    // Initialize rebuilds the known honours from the role now in place. If the previous role's MVP
    // stayed known, this role's first one would not be reported.
    Honors().Initialize();
    Honors().GetSingleMvp();
    EXPECT_EQ(eventLog_->honors, (std::vector<std::pair<int, int>>{{3, 2030}})) << "reported as new";

    Honors().Initialize();  // loaded again, now holding it
    eventLog_->honors.clear();
    Honors().GetSingleMvp();
    EXPECT_TRUE(eventLog_->honors.empty());
}

TEST_F(HonorManagerTest, EachOperationGrantsItsHonour) {
    using H = ConfHonorEnum;
    using M = ConfMatchEnum;
    struct Case {
        const char* what;
        std::function<void()> grant;
        std::vector<H> honors;
    };
    // The empty lists matter as much as the grants: an All-Star entry, an AL title outside MPB and
    // a MiPB season MVP give nothing. The run record starts at 61, so 60 is the last value without
    // an honour. These rows assume the batter duty from SetUp.
    const Case cases[] = {
        {"CLB entry", [] { Honors().EnterLeague(M::CLB, {}, {}, true); }, {H::CLB_PLAYER_BATTER}},
        {"WBC entry", [] { Honors().EnterLeague(M::WBC, {}, {}, false); }, {H::WBC_PLAYER_BATTER}},
        {"All-Star entry", [] { Honors().EnterLeague(M::ALLSTAR, {}, {}, true); }, {}},
        {"MiPB final", [] { Honors().GetFinalChampion(M::MiPB, {}); }, {H::MiPB_CHAMPION}},
        {"CBC final", [] { Honors().GetFinalChampion(M::CBC, {}); }, {H::CBC_CHAMPION}},
        {"AL", [] { Honors().GetDivChampion(M::MPB, ConfDivisionEnum::AL); }, {H::MPB_AL_CHAMPION}},
        {"NL", [] { Honors().GetDivChampion(M::MPB, ConfDivisionEnum::NL); }, {H::MPB_NL_CHAMPION}},
        {"AL outside MPB", [] { Honors().GetDivChampion(M::MiPB, ConfDivisionEnum::AL); }, {}},
        {"MPB rookie", [] { Honors().GetSeasonMvp(M::MPB, 0); }, {H::MPB_ROOKIE}},
        {"MPB batter MVP", [] { Honors().GetSeasonMvp(M::MPB, 2); }, {H::MPB_QUARRIN}},
        {"CLB rookie", [] { Honors().GetSeasonMvp(M::CLB, 0); }, {H::CLB_ROOKIE}},
        {"CLB MVP", [] { Honors().GetSeasonMvp(M::CLB, 1); }, {H::CLB_DHT}},
        {"MiPB MVP", [] { Honors().GetSeasonMvp(M::MiPB, 1); }, {}},
        {"award MVP", [] { Honors().GetSeasonAwardKing(M::MPB, AwardTypeEnum::MVP); }, {H::MATCH_MVP}},
        {"steals", [] { Honors().GetSeasonAwardKing(M::MPB, AwardTypeEnum::KingSteal); }, {H::MATCH_STEALER}},
        {"selvane", [] { Honors().GetSeasonAwardKing(M::MPB, AwardTypeEnum::KingSelvane); }, {H::MATCH_SELVANE}},
        {"All-Star award", [] { Honors().GetSeasonAwardKing(M::MPB, AwardTypeEnum::ALLSTAR); }, {}},
        {"wins", [] { Honors().GetSeasonWKing(); }, {H::SEASON_WINS}},
        {"60 runs", [] { Honors().GetSeasonRunKing(60); }, {}},
        {"61 runs", [] { Honors().GetSeasonRunKing(61); }, {H::MATCH_RUN}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Granted(c.grant), c.honors) << c.what;

    // The same calls depend on the duty: entering MPB now gives the pitcher's honour and the
    // season MVP gives MPB_VARDEL, while CLB's rank 0 stays the rookie honour for both duties.
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    EXPECT_EQ(Granted([] { Honors().EnterLeague(M::MPB, {}, {}, true); }), std::vector<H>{H::MPB_PLAYER_PITCHER});
    EXPECT_EQ(Granted([] { Honors().GetSeasonMvp(M::MPB, 3); }), std::vector<H>{H::MPB_VARDEL});
    EXPECT_EQ(Granted([] { Honors().GetSeasonMvp(M::CLB, 0); }), std::vector<H>{H::CLB_ROOKIE});
    EXPECT_TRUE(Granted([] { Honors().GetSeasonMvp(M::CLB, 1); }).empty()) << "the college batting title";
}

// The Vardel award reached by the season MVP and by the best-pitcher title is one honour of the
// season; a game's MVP comes with every game; the season record survives a save.
TEST_F(HonorManagerTest, AnHonourNamingASeasonIsWonOnceInItAndAGameHonourEveryTime) {
    // Only the MATCH_MVP row gets AwardType 3; with it, two wins on the same date both count.
    std::vector<ConfHonor> rows;
    for (const auto& row : ConfigManger::Instance().GetAllConfHonor()) {
        rows.push_back(*row);
        if (rows.back().Id == EnumValue(ConfHonorEnum::MATCH_MVP))
            rows.back().AwardType = 3;
    }
    UseConfigRows<ConfHonor>(std::move(rows));
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    // For a pitcher this call and the KingVardel award lead to the same honour, so the second adds
    // nothing and the count stays 1.
    Honors().GetSeasonMvp(ConfMatchEnum::MPB, 2);
    Honors().GetSeasonAwardKing(ConfMatchEnum::MPB, AwardTypeEnum::KingVardel);
    Honors().GetSingleMvp();
    Honors().GetSingleMvp();
    EXPECT_EQ(Honors().GetHonorCount(ConfHonorEnum::MPB_VARDEL), 1);
    EXPECT_EQ(Honors().GetHonorCount(ConfHonorEnum::MATCH_MVP), 2);

    // The decoded copy replaces the role's data without another Initialize. A season record lost
    // in encoding could let the same title count again.
    role_->honorData = Reloaded(role_->honorData);
    Honors().GetSeasonAwardKing(ConfMatchEnum::MPB, AwardTypeEnum::KingVardel);
    EXPECT_EQ(Honors().GetHonorCount(ConfHonorEnum::MPB_VARDEL), 1) << "after a reload in the same season";
    // A later season makes the title winnable again, so the count goes from 1 to 2.
    role_->today = role_->today.AddDays(366);
    Honors().GetSeasonAwardKing(ConfMatchEnum::MPB, AwardTypeEnum::KingVardel);
    EXPECT_EQ(Honors().GetHonorCount(ConfHonorEnum::MPB_VARDEL), 2);
}

TEST_F(HonorManagerTest, AnHonourWithoutARowIsLoggedAndNotGranted) {
    // An empty table leaves every honour without a row. The log is cleared after that, so only
    // lines from the grant itself are searched.
    UseConfigRows<ConfHonor>({});
    Platform::EngineLog::ClearRecent();
    Honors().GetSeasonWKing();
    EXPECT_EQ(Honors().GetHonorCount(ConfHonorEnum::SEASON_WINS), 0);
    EXPECT_TRUE(PopUps().empty());
    EXPECT_TRUE(eventLog_->honors.empty());
    std::string logged;
    // Joining the lines makes the search independent of how many there are and which one names
    // honour 30, the id of SEASON_WINS.
    for (const auto& line : Platform::EngineLog::RecentLines())
        logged += line;
    EXPECT_NE(logged.find("no row of honour 30"), std::string::npos) << logged;
}

}  // namespace
}  // namespace Pellagon
