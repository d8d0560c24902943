/*
 * Follows contracts through ContractManager: invitations after good ratings, leave requests,
 * renewal, a club matching a rival offer, acceptance and goal rewards. Offers gather in the role's
 * pending list, and accepting one makes it CurrentContract. Many tests move role_->today by hand,
 * because terms, answer periods and the months for signing depend on it, then trigger an action
 * and read the contracts, the tips shown or the recorded messages. Seeds make the random choices
 * repeatable. The standings written to the account follow ranking_, which lets a test turn an
 * offering club back into its place.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "career/CareerFixture.h"
#include "career/ContractManager.h"
#include "career/RecordedMessages.h"
#include "foundation/config/records/ConfContract.h"
#include "foundation/config/records/ConfPersonalGoal.h"
#include "foundation/config/records/ConfTeamTier.h"
#include "foundation/util/RandUtil.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Data::ContractData;
using Data::ContractState;
using Data::ContractTypeEnum;
using Testing::UseConfigRows;
using ContractPtr = IContractManager::ContractPtr;

constexpr int NYY = 301;  // the role's club

// An MPB batter at NYY on a running contract of 1000 a week; eight clubs of one division ranked 1 to
// 8 with NYY third; one contract row for every rank and three goals of the league.
class ContractManagerTest : public Testing::CareerTest {
protected:
    void SetUp() override {
        CareerTest::SetUp();
        GameLogic::Substitute<IContractManager>(nullptr);
        GameLogic::ContractManager::Destroy();
        ContractTrainMessages::Use(messages_);
        RandUtil::SetSeed(1);
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        summary_->matchId = ConfMatchEnum::MPB;
        summary_->leagueLevel = ConfMatchEnum::MPB;
        UseClubs(1.0f);
        // Puts 302 and 303 ahead of NYY and leaves 304 to 308 in order, so ranking_ is 302, 303,
        // 301, 304 and so on; index 2 is rank 3.
        for (int id = 301; id <= 308; ++id)
            ranking_.push_back(id == 301 ? 302 : id == 302 ? 303 : id == 303 ? NYY : id);
        for (int rank = 1; rank <= 8; ++rank)
            Account().UpdateClubRank(ConfMatchEnum::MPB, ranking_[rank - 1], rank, 0, 0);
        ConfContract first, mpb;
        first.Id = 1, first.MatchId = 1001, first.BaseSalary = 300, first.TermDays = 365;
        // GoalCount is what gives an MPB invitation its two goals, and the range 1 to 1000 covers
        // the ranks used here.
        mpb.Id = 2, mpb.MatchId = 1003, mpb.BaseSalary = 500, mpb.GoalCount = 2, mpb.TermDays = 365;
        mpb.Ranks = RangeInt{1, 1000};
        UseConfigRows<ConfContract>({first, mpb});
        UseConfigRows<ConfPersonalGoal>({Goal(1, "G_HOMERUN", 1001, 5), Goal(11, "G_HOMERUN", 1003, 5),
                                         Goal(12, "G_GAME_PLAYED", 1003, 3), Goal(13, "G_FINISH_ALL", 1003, 0)});
        ConfTeamTier tier;
        // NYY's prestige of 1.0 falls within the standard tier's 0.8 to 1.2, while a club at 1.5
        // falls within the top tier's 1.2 to 2.
        tier.MatchId = 1003, tier.TopMin = 1.2f, tier.TopMax = 2, tier.StandardMin = 0.8f, tier.StandardMax = 1.2f;
        UseConfigRows<ConfTeamTier>({tier});
        auto running = std::make_shared<ContractData>();
        running->NewContract(2, NYY, ContractTypeEnum::FirstContract, ContractState::RUNNING, role_->today, 365, {},
                             1000, 0);
        role_->SetNewContractData(running);
    }
    void TearDown() override {
        // The message recorder, the seed and the manager are global, so each is undone before the
        // base fixture is torn down.
        ContractTrainMessages::Use(nullptr);
        RandUtil::SetSeed(std::nullopt);
        GameLogic::ContractManager::Destroy();
        CareerTest::TearDown();
    }

public:
    // NYY is of the standard tier.
    static void UseClubs(float othersPrestige) {
        // The function is public and static because a Refusal below calls it from outside the
        // class, after SetUp, to replace the clubs.
        std::vector<ConfTeam> clubs;
        for (int id = 301; id <= 308; ++id) {
            ConfTeam club = Testing::Club(static_cast<ConfTeamEnum>(id), 1, id == NYY ? 1.0f : othersPrestige,
                                          ConfMatchEnum::MPB);
            club.ShortName = "club" + std::to_string(id);
            clubs.push_back(club);
        }
        UseConfigRows<ConfTeam>(clubs);
    }

protected:
    static ConfPersonalGoal Goal(int id, const char* type, int matchId, int target) {
        ConfPersonalGoal row;
        row.Id = id, row.GoalType = type, row.Duty = 2, row.MatchId = matchId, row.Target = target;
        row.Reward = "1:1:600";
        return row;
    }
    static GameLogic::ContractManager& Contracts() { return GameLogic::ContractManager::Instance(); }
    ContractPtr Running() const { return role_->CurrentContract; }
    std::vector<std::string> Tips() const { return screens_.Get()->tips; }
    // The position of an offering club in the ranking.
    int PositionOf(int clubId) const {
        // A club that is not in the ranking comes out as 8, the size of the list, and would fail
        // the position check.
        return static_cast<int>(std::find(ranking_.begin(), ranking_.end(), clubId) - ranking_.begin());
    }

    std::vector<int> ranking_;  // club ids, best first
    std::shared_ptr<Testing::RecordedMessages> messages_ = std::make_shared<Testing::RecordedMessages>();
};

// The 8.4 is stored but is not high enough, so the first five ratings bring nothing; the sixth
// pushes it out of the latest five, which are then all 9.
TEST_F(ContractManagerTest, FiveHighRatingsInARowBringAnInvitationAndClearTheRatings) {
    for (float score : {8.4f, 9.f, 9.f, 9.f, 9.f})
        Contracts().UpdateRateScore(score);
    EXPECT_TRUE(role_->_pendingContracts.empty());
    EXPECT_EQ(role_->GetMatchScoreCount(), 5);

    Contracts().UpdateRateScore(9.f);
    ASSERT_EQ(role_->_pendingContracts.size(), 1u);
    const ContractData& offer = *role_->_pendingContracts[0];
    EXPECT_EQ(offer.Type, ContractTypeEnum::InvitingContract);
    EXPECT_EQ(offer.State, ContractState::Pending);
    EXPECT_EQ(offer.AgreeExpireDate, role_->today.AddDays(90));
    EXPECT_EQ(offer.GetGoalsCount(), 2);
    // The invitation pays 1 to 15 percent more than the running 1000 a week.
    EXPECT_GE(offer.weeklySalary, 1010);
    EXPECT_LE(offer.weeklySalary, 1150);
    EXPECT_EQ(role_->GetMatchScoreCount(), 0);
    EXPECT_EQ(messages_->lines.back(), "contract club" + std::to_string(offer.ClubId) + " 1 0");
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
}

TEST_F(ContractManagerTest, RatingsOutsideTheUpperLeaguesAreNotKept) {
    summary_->matchId = ConfMatchEnum::CLB;
    Contracts().UpdateRateScore(9.f);
    EXPECT_EQ(role_->GetMatchScoreCount(), 0);
}

// A draw below 60 picks the clubs ranked better, 60 and above those ranked worse. From position 6
// of 20 the better window is the five places 1 to 5; from position 2 only 0 and 1 are left. Where
// no club lies on the drawn side, the window shrinks to the role's own position, as in 0, 0 and 7,
// 7.
TEST_F(ContractManagerTest, TheInviteWindowHoldsTheFiveClubsAboveOrBelowWithinTheList) {
    struct Case {
        int position, count, draw, low, top;
    } cases[] = {{2, 8, 59, 0, 1}, {2, 8, 60, 3, 7}, {0, 8, 1, 0, 0}, {7, 8, 99, 7, 7}, {6, 20, 30, 1, 5}, {0, 1, 1, 0, 0}};
    for (const Case& c : cases) {
        auto [low, top] = GameLogic::ContractManager::InviteWindow(c.position, c.count, c.draw);
        EXPECT_EQ(low, c.low) << c.position << " of " << c.count << " draw " << c.draw;
        EXPECT_EQ(top, c.top) << c.position << " of " << c.count << " draw " << c.draw;
    }
}

// Third of eight: the better window is positions 0 and 1 and its draw excludes the top end, so
// position 1 never invites; the worse window 3..7 likewise never reaches 7.
TEST_F(ContractManagerTest, InvitationsComeFromTheTopClubOrFromTheFourClubsBelow) {
    std::set<int> positions;
    for (std::uint32_t seed = 1; seed <= 120; ++seed) {
        RandUtil::SetSeed(seed);
        // A live offer blocks the next one, so the list is emptied before each draw.
        role_->ClearPendingContracts();
        Contracts().TrigNewContract4Debug();
        ASSERT_EQ(role_->_pendingContracts.size(), 1u) << seed;
        positions.insert(PositionOf(role_->_pendingContracts[0]->ClubId));
    }
    // Comparing whole sets shows both that each of these places comes up within the 120 seeds and
    // that no other does.
    EXPECT_EQ(positions, (std::set<int>{0, 3, 4, 5, 6}));
}

TEST_F(ContractManagerTest, NoInvitationWithoutAnotherRankedClub) {
    Account().clubRankDict.clear();
    Contracts().TrigNewContract4Debug();
    EXPECT_TRUE(role_->_pendingContracts.empty());

    // With NYY alone in the standings the window holds only the role's own club, which must not
    // invite; 30 seeds let the draw fall on either side.
    Account().UpdateClubRank(ConfMatchEnum::MPB, NYY, 1, 0, 0);
    for (std::uint32_t seed = 1; seed <= 30; ++seed) {
        RandUtil::SetSeed(seed);
        Contracts().TrigNewContract4Debug();
    }
    EXPECT_TRUE(role_->_pendingContracts.empty());
}

TEST_F(ContractManagerTest, AnOfferRejectedOrLapsedStaysListedAndMakesRoomForTheNext) {
    Contracts().TrigNewContract4Debug();
    Contracts().TrigNewContract4Debug();
    ASSERT_EQ(role_->_pendingContracts.size(), 1u) << "one live offer at a time";
    ContractPtr first = role_->_pendingContracts[0];

    Contracts().RejectContract(first);
    EXPECT_EQ(first->State, ContractState::REJECTED);
    EXPECT_EQ(Contracts().GetPendingContractsCount(), 0);
    Contracts().TrigNewContract4Debug();
    ASSERT_EQ(role_->_pendingContracts.size(), 2u);
    EXPECT_EQ(role_->_pendingContracts[0], first);

    // An offer can be answered for 90 days, so after 91 the second one no longer counts, though it
    // stays in the list.
    role_->today = role_->today.AddDays(91);
    EXPECT_EQ(Contracts().GetPendingContractsCount(), 0);
    Contracts().TrigNewContract4Debug();
    EXPECT_EQ(role_->_pendingContracts.size(), 3u);
    EXPECT_EQ(Contracts().GetAllContracts().size(), 4u);
}

TEST_F(ContractManagerTest, ALeaveRequestWaitsHalfAYearAfterTheLast) {
    Date today = role_->today;
    role_->SetLastJumpContractDate(today.AddDays(-179));
    ContractPtr request;
    Contracts().GenerateLeaveContract(request);
    EXPECT_EQ(request, nullptr);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_contract_leave_too_soon"}));

    // 179 days since the last request were too few, and exactly 180 are enough.
    role_->SetLastJumpContractDate(today.AddDays(-180));
    Contracts().GenerateLeaveContract(request);
    ASSERT_NE(request, nullptr);
    EXPECT_NE(request->ClubId, NYY);
    EXPECT_EQ(request->EndDate, today.AddDays(7));
    EXPECT_TRUE(role_->_pendingContracts.empty()) << "a draft is not stored";

    // Publishing, not drafting, stores the request and restarts the waiting period by setting
    // lastJumpContractDate to today.
    Contracts().PublishLeaveContract(request);
    EXPECT_EQ(role_->_pendingContracts, (std::vector<ContractPtr>{request}));
    EXPECT_EQ(role_->lastJumpContractDate, today);
    EXPECT_EQ(messages_->lines.back(), "contract  3 1");
}

TEST_F(ContractManagerTest, APublishedRequestIsTakenLikeAnyOffer) {
    role_->today = Date(2030, 10, 20);
    ContractPtr request;
    Contracts().GenerateLeaveContract(request);
    ASSERT_NE(request, nullptr);
    Contracts().PublishLeaveContract(request);
    EXPECT_EQ(Contracts().GetPendingContractsCount(), 1);
    // Thirteen days have passed since publishing, more than the seven of a draft's EndDate, and
    // the request can still be taken; November is also a month in which contracts may be accepted.
    role_->today = Date(2030, 11, 2);
    Contracts().AcceptContract(request);
    EXPECT_EQ(Running(), request);
    EXPECT_EQ(summary_->clubId, request->ClubId);
}

// One reason for turning down a leave request: arrange puts the obstacle in place on top of the
// fixture's state, and tip is the single message expected. The name becomes part of the test's
// name, so it must be unique and hold only letters, digits or underscores.
struct Refusal {
    const char* name;
    std::function<void(Data::RoleData&, Data::RoleMiniData&)> arrange;
    const char* tip;
};

class LeaveRefusalTest : public ContractManagerTest, public testing::WithParamInterface<Refusal> {};

TEST_P(LeaveRefusalTest, ALeaveRequestIsRefusedWithItsReason) {
    GetParam().arrange(*role_, *summary_);
    ContractPtr request;
    Contracts().GenerateLeaveContract(request);
    EXPECT_EQ(request, nullptr);
    EXPECT_EQ(Tips(), (std::vector<std::string>{GetParam().tip}));
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, LeaveRefusalTest,
    testing::Values(
        Refusal{"LowerLeague", [](auto&, auto& summary) { summary.leagueLevel = ConfMatchEnum::CLB; },
                "tip_contract_leave_league"},
        Refusal{"OfferWaiting", [](auto&, auto&) { GameLogic::ContractManager::Instance().TrigNewContract4Debug(); },
                "tip_contract_leave_offer_waiting"},
        // Every other club is of the top tier, so none takes a champion's request to leave.
        Refusal{"NoClubOfAFittingTier",
                [](auto&, auto& summary) {
                    summary.AddSeasonStatData(ConfRoleStatEnum::G_CHAMPION, 1);
                    ContractManagerTest::UseClubs(1.5f);
                },
                "tip_contract_leave_no_club"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContractManagerTest, AContractNearItsEndIsNoticedOnceAndThenRenewedAtATenthMore) {
    Running()->SetSalary(1005);
    Running()->SetEndDate(role_->today.AddDays(10));
    Contracts().CheckContract();
    // The second check adds no message, as the first one has set RenewNotice.
    Contracts().CheckContract();
    EXPECT_EQ(messages_->lines, (std::vector<std::string>{"text contract_renew_notice"}));
    EXPECT_TRUE(Running()->RenewNotice);

    // Renewal puts a new contract into CurrentContract, so the old one is held here to check its
    // final state.
    ContractPtr old = Running();
    role_->today = role_->today.AddDays(10);
    Contracts().CheckContract();
    EXPECT_EQ(old->State, ContractState::COMPLETED);
    EXPECT_EQ(Running()->State, ContractState::RUNNING);
    EXPECT_EQ(Running()->Type, ContractTypeEnum::RenewContract);
    // 1005 plus a tenth is 1105.5 and the fraction is dropped; rounding halves to even, as for a
    // coach change, would give 1106.
    EXPECT_EQ(Running()->weeklySalary, 1105);
    EXPECT_EQ(Running()->EndDate, old->EndDate.AddDays(365));
    EXPECT_EQ(messages_->lines.back(), "contract club301 4 1");
}

TEST_F(ContractManagerTest, TheClubMatchesAHigherOfferAtEvenOdds) {
    Contracts().TrigNewContract4Debug();
    ContractPtr offer = role_->_pendingContracts.at(0);
    // 1300 lies well above the 1010 to 1150 of an ordinary invitation, so finding it as the
    // running salary shows that this very offer was matched.
    offer->SetSalary(1300);
    int matched = 0;
    // Each check matches the offer with one chance in two, so the loop repeats until the offer is
    // turned down; 40 misses in a row would have a chance of 1 in 2^40. The count stays at zero
    // only if the offer was not pending to begin with.
    for (int round = 0; round < 40 && offer->State == ContractState::Pending; ++round, ++matched)
        Contracts().CheckContract();
    EXPECT_EQ(offer->State, ContractState::REJECTED);
    EXPECT_EQ(Running()->weeklySalary, 1300);
    EXPECT_GT(matched, 0);
}

TEST_F(ContractManagerTest, AnOfferIsTakenOnlyInTheWinterMonths) {
    role_->today = Date(2030, 10, 1);
    // Made on 1 October, the offer can be answered until 30 December, so on 31 October only the
    // month stands in the way.
    Contracts().TrigNewContract4Debug();
    ContractPtr offer = role_->_pendingContracts.at(0);
    ContractPtr old = Running();
    role_->today = Date(2030, 10, 31);
    Contracts().AcceptContract(offer);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_contract_accept_month"}));
    EXPECT_EQ(Running(), old);

    role_->today = Date(2030, 11, 1);
    Contracts().AcceptContract(offer);
    EXPECT_EQ(Running(), offer);
    EXPECT_EQ(offer->State, ContractState::RUNNING);
    EXPECT_EQ(old->State, ContractState::COMPLETED);
    EXPECT_EQ(summary_->clubId, offer->ClubId);
    EXPECT_EQ(summary_->enterClubDate, role_->today);
    EXPECT_NE(role_->GetClubData(offer->ClubId), nullptr);
    EXPECT_TRUE(role_->_pendingContracts.empty());
    EXPECT_TRUE(Saved(Data::SaveFiles::Career(7)));
}

TEST_F(ContractManagerTest, ARejectedLapsedOrOwnClubOfferIsNotTaken) {
    role_->today = Date(2030, 11, 1);
    ContractPtr old = Running();
    // Unlike the debug trigger, this call adds offers side by side, which gives the test three at
    // once.
    Contracts().CreateClubInviteContract(302, 1);
    Contracts().CreateClubInviteContract(NYY, 3);
    Contracts().CreateClubInviteContract(303, 2);
    ContractPtr rejected = role_->_pendingContracts.at(0);
    ContractPtr own = role_->_pendingContracts.at(1);
    ContractPtr lapsing = role_->_pendingContracts.at(2);
    Contracts().RejectContract(rejected);
    Contracts().AcceptContract(rejected);
    Contracts().AcceptContract(own);
    role_->today = Date(2031, 1, 31);  // a day past the 90 to answer
    Contracts().AcceptContract(lapsing);
    EXPECT_EQ(Tips(), (std::vector<std::string>{"tip_contract_accept_lapsed", "tip_contract_accept_own_club",
                                                "tip_contract_accept_lapsed"}));
    EXPECT_EQ(Running(), old);
    EXPECT_EQ(summary_->clubId, NYY);
    // Lapsing is judged from the date, and the stored state is left at Pending.
    EXPECT_EQ(lapsing->State, ContractState::Pending);
}

TEST_F(ContractManagerTest, GoalsOfTheLeagueAdvanceAndPayOnceReached) {
    Running()->_goals.Set(11, 0);
    Running()->_goals.Set(12, 0);
    Running()->_goals.Set(1, 0);  // a goal of another league
    Running()->_goals.Set(13, 0);
    // Progress goes by goal type and league: goal 11 gets the five home runs, while goal 1, of the
    // same type but league 1001, stays at 0.
    Contracts().UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_HOMERUN, 5);
    EXPECT_EQ(Running()->GetGoalProgressById(11), 5);
    EXPECT_EQ(Running()->GetGoalProgressById(1), 0);
    EXPECT_EQ(Running()->GetGoalProgressById(12), 0);
    EXPECT_FALSE(Contracts().ClaimKpiGoalReward(13, 5000)) << "goal 12 is open";

    std::vector<ItemData> reward = Contracts().ClaimGoalReward(11);
    ASSERT_EQ(reward.size(), 1u);
    EXPECT_TRUE(Contracts().ClaimGoalReward(11).empty()) << "claimed already";
    EXPECT_TRUE(Contracts().ClaimGoalReward(12).empty()) << "not reached";
    // Read after goal 11 was claimed, so its reward does not count towards the 5000 expected
    // below.
    std::int64_t money = role_->Money;
    Contracts().UpdateGoalProgress(ConfPersonalGoalTypeEnum::G_GAME_PLAYED, 3);
    EXPECT_FALSE(Contracts().ClaimKpiGoalReward(13, 5000)) << "goal 1 is neither reached nor claimed";
    // Goal 1 has to be advanced directly, as updates in this league pass it by. Goals 1 and 12 are
    // then reached but unclaimed, which is enough for goal 13 to pay.
    Running()->AddGoalProgress(1, 5);
    EXPECT_FALSE(Contracts().ClaimKpiGoalReward(12, 5000)) << "not the all-goals goal";
    EXPECT_TRUE(Contracts().ClaimKpiGoalReward(13, 5000));
    EXPECT_EQ(role_->Money, money + 5000);
    EXPECT_TRUE(Running()->IsGoalClaimed(13));
    EXPECT_FALSE(Contracts().ClaimKpiGoalReward(13, 5000)) << "claimed already";
    EXPECT_EQ(role_->Money, money + 5000);
}

TEST_F(ContractManagerTest, TheFirstContractRunsAtTheBaseSalaryWithTheDutysGoal) {
    // Config row 1 is used, with its salary of 300 and the goal of league 1001, although the role
    // plays in MPB and already earns 1000 a week.
    ContractPtr first = Contracts().CreateFirstContract(Date(2030, 3, 1));
    EXPECT_EQ(first->CfgId, 1);
    EXPECT_EQ(first->State, ContractState::RUNNING);
    EXPECT_EQ(first->Type, ContractTypeEnum::FirstContract);
    EXPECT_EQ(first->weeklySalary, 300);
    EXPECT_EQ(first->ClubId, NYY);
    EXPECT_EQ(first->EndDate, Date(2030, 3, 1).AddDays(365));
    EXPECT_EQ(first->AgreeExpireDate, Date(2030, 3, 1));
    EXPECT_EQ(first->_goals.size(), 1u);
    EXPECT_TRUE(first->_goals.contains(1));
    EXPECT_TRUE(first->Readed);
}

}  // namespace
}  // namespace Pellagon
