/*
 * Exercises the career record RoleData from two sides: how it is laid out as a msgpack array on
 * disk, and how its methods change money, contracts, best games, messages and season data. The
 * layout tests encode a record, cut or pad the array with Resized and decode it again. The others
 * call methods on the record that the fixture registers together with a summary, because some
 * results depend on the club and match id held there. Many checks read the record's fields
 * directly, and ErrorLines() shows which calls were logged as errors, its count adding up within a
 * test.
 */
#include <gtest/gtest.h>
#include <msgpack.hpp>

#include "StateTestSupport.h"
#include "foundation/core/ActionManager.h"
#include "state/FastLink.h"
#include "state/SaveCodec.h"
#include "state/UnionTypes.h"

namespace Pellagon {
namespace {

using Data::ContractData;
using Data::ContractState;
using Data::ContractTypeEnum;
using Data::RoleData;

// Re-encodes only the first `keys` elements of a record's array (an older, shorter file), plus
// `extra` trailing nils (a newer, longer one).
template <class T>
std::string Resized(const T& record, std::uint32_t keys, std::uint32_t extra = 0) {
    // The handle owns the parsed array, so it has to outlive the loop that repacks the elements.
    // The caller must keep `keys` within the encoded length, since nothing here checks the index.
    msgpack::object_handle handle = Save::ParseFirstValue(Save::Encode(record));
    Save::SaveBuffer buffer;
    Save::Writer w(buffer);
    // The header has to announce exactly what the two loops write: with 52 keys and 3 extras that
    // is 55 elements.
    w.pack_array(keys + extra);
    for (std::uint32_t i = 0; i < keys; ++i)
        w.pack(handle.get().via.array.ptr[i]);
    for (std::uint32_t i = 0; i < extra; ++i)
        w.pack_nil();
    return std::string(buffer.data(), buffer.size());
}

// Returns a shared pointer so that tests can keep hold of the offer and compare it by identity
// after handing it to the record. Offers built here share club 301, which matters wherever a
// lookup goes by club.
std::shared_ptr<ContractData> Offer(int id, const Date& created, ContractTypeEnum type = ContractTypeEnum::None,
                                    int salary = 100) {
    auto offer = std::make_shared<ContractData>();
    offer->NewContract(id, 301, type, ContractState::Pending, created, 30, {}, salary, 7);
    return offer;
}

class RoleDataTest : public Testing::SaveFolderTest {
protected:
    void SetUp() override {
        SaveFolderTest::SetUp();
        auto summary = std::make_shared<Data::RoleMiniData>();
        summary->clubId = static_cast<int>(ConfTeamEnum::N_ALA);
        summary->SetMatchId(ConfMatchEnum::MiPB);
        // Registers the same object the tests hold in role_, so changes made through either are
        // seen by both. The summary's N_ALA decides which side of a score counts as the role's
        // own.
        Manager().AddRoleData(summary, role_);
        role_->today = Date(2025, 6, 1);
    }

    std::shared_ptr<RoleData> role_ = std::make_shared<RoleData>();
};

TEST_F(RoleDataTest, NewRecordWritesFiftyTwoKeysWithNilAtTheRetiredOnes) {
    msgpack::object_handle handle = Save::ParseFirstValue(Save::Encode(RoleData{}));
    const auto& keys = handle.get().via.array;
    ASSERT_EQ(keys.size, 52u);
    for (std::uint32_t i = 0; i < keys.size; ++i) {
        bool nil = keys.ptr[i].type == msgpack::type::NIL;
        // The comparison works both ways: a nil at any other index fails as well as a value at one
        // of these six.
        bool shouldBeNil = i == 12 || i == 17 || i == 21 || i == 25 || i == 29 || i == 33;
        EXPECT_EQ(nil, shouldBeNil) << "key " << i;
    }
    EXPECT_EQ(keys.ptr[8].as<int>(), 100);
    EXPECT_EQ(keys.ptr[11].via.array.size, 13u);  // a new empty contract
    EXPECT_EQ(keys.ptr[26].via.array.ptr[2].as<int>(), -1);
    EXPECT_EQ(keys.ptr[41].via.array.ptr[13].as<int>(), -1);
    const auto& matchup = keys.ptr[34].via.array;
    ASSERT_EQ(matchup.size, 2u);
    EXPECT_EQ(matchup.ptr[0].as<int>() + matchup.ptr[1].as<int>(), 0);
    // Encoding, decoding and encoding again must give identical bytes, so a default record loses
    // nothing on the way through a file.
    EXPECT_EQ(Save::Encode(RoleData{}), Save::Encode(Save::Decode<RoleData>(Save::Encode(RoleData{}))));
}

TEST_F(RoleDataTest, ShortAndLongCareerFilesLoad) {
    RoleData full;
    full.Money = 9;
    full.TrainData.SetBonusFreePoint(3);
    full.PeakMatchData->P_ER = 2;
    full.NationalTeamCode = ConfTeamEnum::N_GEO;
    full._singleMvpDict.Set(2025, 1);
    full.SetPotentialClub(ConfMatchEnum::MPB, ConfTeamEnum::N_LSU);

    // Keeps keys 0 to 40. Money and the training points survive, while the fields checked below
    // them lie further on and fall back to their defaults, for example P_ER from 2 to -1.
    RoleData cut = Save::Decode<RoleData>(Resized(full, 41));
    EXPECT_EQ(cut.Money, 9);
    EXPECT_EQ(cut.TrainData.BonusFreePoint, 3);
    ASSERT_TRUE(cut.PeakMatchData);
    EXPECT_EQ(cut.PeakMatchData->P_ER, -1);
    EXPECT_EQ(cut.NationalTeamCode, ConfTeamEnum::NONE);
    EXPECT_TRUE(cut._singleMvpDict.empty());
    EXPECT_EQ(cut.potentialLeague, ConfMatchEnum{});

    RoleData longer = Save::Decode<RoleData>(Resized(full, 52, 3));
    EXPECT_EQ(longer.PeakMatchData->P_ER, 2);
    EXPECT_EQ(longer.potentialClub, ConfTeamEnum::N_LSU);
    // Thirteen elements end just after the nil at key 12, so the contract at key 11 is still read.
    EXPECT_EQ(Save::Decode<RoleData>(Resized(full, 13)).CurrentContract->State, ContractState::Pending);
}

TEST_F(RoleDataTest, MoneyNeverDropsBelowZeroAndABadCountIsLogged) {
    role_->Money = 300;
    // Subtracting 500 from 300 stops at 0 and logs nothing. The floor belongs to SubMoney alone:
    // AddMoney logs a count of 0 or -5 but still applies it, which is how the balance ends at -5.
    role_->SubMoney(500);
    EXPECT_EQ(role_->Money, 0);
    EXPECT_EQ(ErrorLines(), 0);
    role_->AddMoney(0);
    role_->AddMoney(-5);
    EXPECT_EQ(role_->Money, -5);
    EXPECT_EQ(ErrorLines(), 2);
}

TEST_F(RoleDataTest, ContractListShowsTheCurrentOneAndTheEarliestOffers) {
    EXPECT_EQ(role_->GetAllContracts(role_->today).size(), 1u);
    // Offers 0, 20 and 40 are dated 1 January and the others 60 - i days later, so offer 59 falls
    // on 2 January and offer 1 is the latest. Arrival order is thus mostly the reverse of date
    // order, and the checks below can tell sorting from plain insertion.
    for (int i = 0; i < 60; ++i)
        role_->AddPendingContract(Offer(i, Date(2025, 1, 1).AddDays(i % 20 == 0 ? 0 : 60 - i)));
    auto shown = role_->GetAllContracts(role_->today);
    ASSERT_EQ(shown.size(), 50u);
    EXPECT_EQ(shown[0], role_->CurrentContract);
    // Offers 0, 20 and 40 share the earliest date and keep their arrival order.
    EXPECT_EQ(shown[1]->CfgId, 0);
    EXPECT_EQ(shown[2]->CfgId, 20);
    EXPECT_EQ(shown[3]->CfgId, 40);
    EXPECT_EQ(shown[4]->CfgId, 59);
    // The 50 entries shown are the current contract plus 49 offers, and the record itself holds no
    // more than those 49 of the 60 added.
    EXPECT_EQ(role_->_pendingContracts.size(), 49u);
    // Starts at 2 because entry 0 is the current contract, which leads the list whatever its date.
    for (std::size_t i = 2; i < shown.size(); ++i)
        EXPECT_LE(shown[i - 1]->CreateDate, shown[i]->CreateDate);
}

TEST_F(RoleDataTest, SigningAContractMovesItFromTheOffersToTheHistory) {
    // Taken before signing, as SetNewContractData replaces CurrentContract and the old one could
    // not be checked afterwards.
    auto first = role_->CurrentContract;
    auto offer = Offer(1, role_->today, ContractTypeEnum::InvitingContract, 500);
    role_->AddPendingContract(offer);
    role_->AddPendingContract(Offer(2, role_->today, ContractTypeEnum::ActiveLeaveContract, 50));
    EXPECT_EQ(role_->GetNewInviteContractCount(role_->today), 1);
    EXPECT_EQ(role_->GetLeaveClubContract(role_->today)->CfgId, 2);
    EXPECT_EQ(role_->GetPendingAddSalaryContract(role_->today)->CfgId, 1);
    // Both offers carry club 301, and the one added first is returned.
    EXPECT_EQ(role_->GetPendingContractByClub(301)->CfgId, 1);
    EXPECT_EQ(role_->GetLeaveClubContract(role_->today.AddDays(30)), nullptr);

    // The state must be RUNNING before the contract is handed over, otherwise the signing is
    // logged as an error.
    offer->SetState(ContractState::RUNNING);
    role_->SetNewContractData(offer);
    EXPECT_EQ(first->State, ContractState::COMPLETED);
    EXPECT_EQ(role_->CurrentContract, offer);
    ASSERT_EQ(role_->_pendingContracts.size(), 1u);
    // The signed contract and the remaining offer both name club 301, yet the id is listed once.
    EXPECT_EQ(role_->GetAllValidContractClubIds(), (std::vector<int>{301}));
    EXPECT_EQ(ErrorLines(), 0);
    role_->SetNewContractData(Offer(3, role_->today));  // not running: logged, signed all the same
    EXPECT_EQ(ErrorLines(), 1);
    EXPECT_EQ(role_->CurrentContract->CfgId, 3);
}

TEST_F(RoleDataTest, BestPitchingGameRules) {
    // The role's club is the away side here, so a win needs away > home. The stored P_ER is
    // returned, and -1 means that no game has been accepted yet.
    auto pitch = [&](int away, int home, int er, int outs, int runs) {
        role_->UpdatePeakMatchDataWhenPitcher(role_->today, ConfTeamEnum::N_ALA, ConfTeamEnum::N_GEO, away, home, er,
                                              1.5f, 7, 1, 4, outs, runs);
        return role_->PeakMatchData->P_ER;
    };
    role_->PeakMatchData.reset();
    EXPECT_EQ(pitch(3, 2, 2, 11, 2), -1);  // fewer than 12 outs; the record is created all the same
    ASSERT_TRUE(role_->PeakMatchData);
    EXPECT_EQ(pitch(3, 2, 2, 12, 3), -1);  // more than 2 runs allowed
    EXPECT_EQ(pitch(2, 2, 0, 27, 0), -1);  // not a win
    EXPECT_EQ(pitch(3, 2, 2, 12, 2), 2);
    EXPECT_EQ(pitch(4, 2, 3, 27, 2), 2);  // more earned runs than the stored game
    // P_ER would read 2 whether or not the next game is stored, so the score is zeroed first and
    // its change to 5 proves the replacement.
    role_->PeakMatchData->AwayScore = 0;
    EXPECT_EQ(pitch(5, 2, 2, 12, 2), 2);  // equal earned runs replace it
    EXPECT_EQ(role_->PeakMatchData->AwayScore, 5);
}

TEST_F(RoleDataTest, BestBattingGameRules) {
    auto bat = [&](int away, int home, float avg) {
        role_->UpdatePeakMatchDataWhenBatter(role_->today, ConfTeamEnum::N_GEO, ConfTeamEnum::N_ALA, away, home, 2,
                                             avg, 3, 1.2f);
        return role_->PeakMatchData->MyScoreDiff();
    };
    EXPECT_EQ(bat(2, 7, 0.5f), 5);     // the role's club is at home and wins by 5
    // The margin reads 5 either way. That the 0.9 average was not stored shows two calls later,
    // where 0.6 is accepted against the stored 0.5.
    EXPECT_EQ(bat(1, 6, 0.9f), 5);     // a win by 5 does not replace a win by 5
    EXPECT_EQ(bat(0, 6, 0.4f), 5);     // by 6, but a lower average than the stored 0.5
    EXPECT_EQ(bat(0, 6, 0.6f), 6);
    EXPECT_FLOAT_EQ(role_->PeakMatchData->B_AVG, 0.6f);
    // MyScoreDiff works from the club in the summary at the time of the call. N_TEN played on
    // neither side, so the difference becomes 0.
    FastLink::RoleMiniData()->clubId = static_cast<int>(ConfTeamEnum::N_TEN);
    EXPECT_EQ(role_->PeakMatchData->MyScoreDiff(), 0);
}

TEST_F(RoleDataTest, ClubStayCountsOncePerSeason) {
    // A value of 2 is ignored and does not even create an entry.
    role_->SetClubKeepStay(301, 2);
    EXPECT_FALSE(role_->_clubKeepStayDict.contains(301));
    for (int season = 1; season <= 3; ++season) {
        role_->SetClubKeepStay(301, 0);
        role_->SetClubKeepStay(301, 1);
        EXPECT_EQ(role_->GetClubKeepStayCount(301), season);
    }
    // Going back to 0 adds nothing, so it is the 1 following a 0 that raises the count.
    role_->SetClubKeepStay(301, 0);
    role_->SetClubKeepStay(301, 0);
    EXPECT_EQ(role_->GetClubKeepStayCount(301), 3);
    EXPECT_EQ(role_->GetClubKeepStayCount(999), 0);
}

TEST_F(RoleDataTest, MessagesAreKeptByIdentityAndFilteredByDate) {
    auto a = std::make_shared<MessageBase>();
    a->Expiredtime = Date(2025, 6, 1);
    auto deleted = std::make_shared<MessageBase>(*a);
    deleted->MsgState = MessageState::Deleted;
    auto old = std::make_shared<MessageBase>();
    old->Expiredtime = Date(2025, 5, 31);
    // `a` is passed twice but kept once, whereas `deleted`, a copy under another pointer, counts
    // separately, giving 3 messages.
    for (const auto& m : {a, a, deleted, old})
        role_->AddMessage(m);
    EXPECT_EQ(role_->AllMessage().size(), 3u);
    // A message is still valid on its expiry date itself. The deleted one has the same date and is
    // left out for its state.
    EXPECT_EQ(role_->GetValidMessages(Date(2025, 6, 1)), (std::vector<std::shared_ptr<MessageBase>>{a}));
    // Only the date matters for removal: `old` goes, and the deleted message stays.
    role_->RemoveExpiredMessages(Date(2025, 6, 1));
    EXPECT_EQ(role_->AllMessage().size(), 2u);
}

TEST_F(RoleDataTest, CalendarAbilitiesAndSeasonData) {
    int raised = 0;
    // The handler captures a local by reference, so it has to be removed before the test returns.
    auto handle = ActionManager::Common::OnChangeDate.Add([&] { ++raised; });
    role_->UpdateToday(3);
    role_->UpdateToday(4);
    ActionManager::Common::OnChangeDate.Remove(handle);
    EXPECT_EQ(role_->today, Date(2025, 6, 8));
    EXPECT_EQ(role_->_stayMatchDays.at(static_cast<int>(ConfMatchEnum::MiPB)), 7);
    // The event is raised once per call, not once per day: two calls cover seven days.
    EXPECT_EQ(raised, 2);

    role_->SetSeasonBeginAbilityLevel(ConfAbilityEnum{1}, 3);
    role_->SetSeasonBeginAbilityLevel(ConfAbilityEnum{2}, 4);
    // The average of 3 and 4 is cut down to 3.
    EXPECT_EQ(role_->BeginSeasonAvgAbilityLevel(), 3);
    EXPECT_EQ(role_->GetBeginSeasonAbilityLevel(ConfAbilityEnum{9}), 0);

    role_->SetAllStar(2025);
    role_->SetAllStar(2025);
    EXPECT_EQ(role_->_allStarYears.size(), 1u);
    role_->EnterLeagueYear(ConfMatchEnum::CLB, 2025);
    role_->EnterLeagueYear(ConfMatchEnum::CLB, 2026);
    // Entering the same league again keeps the first year.
    EXPECT_EQ(role_->GetEnterLeagueYear(ConfMatchEnum::CLB), 2025);
    EXPECT_TRUE(role_->AddHalfRegularTopTeam(ConfTeamEnum::N_GEO));
    EXPECT_FALSE(role_->AddHalfRegularTopTeam(ConfTeamEnum::N_GEO));
    role_->SetOpeningDayMatchup(ConfTeamEnum::N_GEO, ConfTeamEnum::N_ALA);
    role_->ClearDataWhenSeasonEnd();
    EXPECT_EQ(role_->OpeningDayMatchup.first, ConfTeamEnum::NONE);
    EXPECT_TRUE(role_->GetHalfRegularTopTeams().empty());

    role_->AddMatchScore(6.5f);
    EXPECT_EQ(role_->GetMatchScore(0), 6.5f);
    EXPECT_THROW(role_->GetMatchScore(1), std::out_of_range);
    EXPECT_EQ(role_->CurrentMatchStage(), 0);
    ASSERT_TRUE(role_->_matchData);  // created on first access

    role_->EnterClub(static_cast<int>(ConfTeamEnum::N_ALA));
    role_->UpdateMyRegularLeagueRank(4);
    EXPECT_EQ(role_->GetClubLastRoundLeagueRank(), 4);
}

TEST_F(RoleDataTest, HallOfFameHistoryIsLatestFirst) {
    role_->AddNpcInHof(1, 2022);
    role_->AddNpcInHof(2, 2024);
    role_->AddNpcInHof(3, 2022);
    role_->AddNpcInHof(4, 2023);
    // Npc 2 is already listed, so 2030 is ignored and 2024 stands.
    role_->AddNpcInHof(2, 2030);
    // The argument limits the length. Npcs 1 and 3 share 2022, and 1 takes the last of the three
    // places.
    EXPECT_EQ(role_->GetHofNpcYearList(3), (std::vector<std::pair<int, int>>{{2, 2024}, {4, 2023}, {1, 2022}}));
    EXPECT_EQ(role_->GetHofNpcYearList(15).size(), 4u);
}

}  // namespace
}  // namespace Pellagon
