/*
 * Drives the draft manager through its singleton: signing up, building the draft board and
 * offering clubs. The fixture fills the config tables with small known rows, and a test swaps a
 * table or edits the role before it calls the manager. Outcomes are read back from the returned
 * board, the role's draft data, its messages, the recorded achievement calls, the log and the save
 * directory. Board building is random, so those tests repeat it many times and check ranges and
 * rules, not one fixed result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "career/DraftManager.h"
#include "career/MessageFixture.h"
#include "foundation/config/enums/ConfEventTypeEnum.h"
#include "foundation/config/records/ConfDraftNpc.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfTimeline.h"
#include "state/SaveFiles.h"

namespace Pellagon {
namespace {

using Data::DraftPlayer;
using Testing::UseConfigRows;
using Kind = ConfMainMsgTypeEnum;

// Kai, a batter of NYY in CLB aged 22 on 1 June 2030, the draft invitation on 1 June and the
// draft day on 20 July, a pool of 50 draft players and the draft message templates.
class DraftManagerTest : public Testing::MessageTest {
protected:
    void SetUp() override {
        MessageTest::SetUp();
        summary_->leagueLevel = ConfMatchEnum::CLB;
        summary_->age = 22;
        UseCalendar(true, true);
        ConfMainTextMsg signUp;
        signUp.Id = EnumValue(ConfMainTextMsgEnum::DRAFT_SIGNUP);
        signUp._text = "Draft day: {0}";
        UseConfigRows<ConfMainTextMsg>({signUp});
        UsePool(50);
        UseTemplates({Template(Kind::MSG_DRAFT, "EQ", 2, "{name} #{order}")});
        // Forgets calls recorded during setup, since tests read calls[0] or expect the list to be
        // empty.
        achievements_->calls.clear();
    }
    void TearDown() override {
        // The manager is a singleton, so it is dropped here to keep one test's instance from
        // reaching the next.
        DraftManager::Destroy();
        MessageTest::TearDown();
    }

    // Replaces the event and timeline tables together. An event and its timeline row share one id,
    // and EventId is the link between them. A false flag leaves out both rows: UseCalendar(true,
    // false) yields just id 1 on 1 June, which is how the refusal test takes away the draft day.
    static void UseCalendar(bool invitation, bool draftDay) {
        std::vector<ConfTimeline> entries;
        std::vector<ConfEvent> events;
        auto add = [&](int id, ConfEventTypeEnum type, int month, int day) {
            ConfEvent event;
            event.Id = id;
            event.EventTypeId = EnumValue(type);
            events.push_back(event);
            ConfTimeline entry;
            entry.Id = id;
            entry.EventId = id;
            entry.Month = month;
            entry.Day = day;
            entries.push_back(entry);
        };
        if (invitation)
            add(1, ConfEventTypeEnum::DraftInvite, 6, 1);
        if (draftDay)
            add(2, ConfEventTypeEnum::AwardDraft, 7, 20);
        UseConfigRows<ConfEvent>(std::move(events));
        UseConfigRows<ConfTimeline>(std::move(entries));
    }
    // Replaces the whole pool, so UsePool(10) after SetUp leaves ten players and not sixty. Ids
    // start at 1 and names follow them, npc1 up to npc50 by default.
    static void UsePool(int count) {
        std::vector<ConfDraftNpc> pool;
        for (int i = 1; i <= count; ++i) {
            ConfDraftNpc row;
            row.Id = i;
            row.Name = "npc" + std::to_string(i);
            row.TeamCode = "BOS";
            row.Age = 21;
            row.Position = 3;
            pool.push_back(row);
        }
        UseConfigRows<ConfDraftNpc>(std::move(pool));
    }
    // Signed up with a window that ends on `end`, having entered CLB in `entered`.
    void SignedUp(const Date& end, int entered) {
        // Writes the sign-up straight into the role, past the checks, message and save of
        // DraftSign. The entry year sets how long the role has been in CLB: with today in 2030, an
        // entry in 2026 counts as 4 years.
        role_->DraftData.SignUp(Date(2030, 5, 1), end);
        role_->_enterLeagueYearDict.Set(ConfMatchEnum::CLB, entered);
    }
    static DraftManager& Draft() { return DraftManager::Instance(); }
    // Collects pick numbers in board order. An order of -1 marks a player who is on the board but
    // was not picked.
    static std::vector<int> Picks(const std::vector<DraftPlayer>& board) {
        std::vector<int> picks;
        for (const DraftPlayer& player : board)
            if (player.UserDraftOrder != -1)
                picks.push_back(player.UserDraftOrder);
        return picks;
    }
    // Points into the caller's vector, so the result is good only while that board lives and is
    // not resized. Null means the role is not on the board.
    static const DraftPlayer* Me(const std::vector<DraftPlayer>& board) {
        auto me = std::find_if(board.begin(), board.end(), [](const auto& p) { return p.IsUser; });
        return me == board.end() ? nullptr : &*me;
    }
    // Looks at whether the file exists, not at its content, so a save made earlier in the same
    // test would also count.
    bool CareerSaved() const { return std::filesystem::exists(SaveDir() / (Data::SaveFiles::Career(7) + ".dat")); }
};

TEST_F(DraftManagerTest, SigningUpOpensAWindowToTenDaysPastTheDraftDayNamesItAndSaves) {
    // A leftover pick from before, so that the -1 expected below shows that signing up clears it.
    role_->DraftData.SetDraftOrder(4);
    EXPECT_EQ(Draft().DraftSign(), DraftError::Success);
    const Data::DraftData& draft = role_->DraftData;
    EXPECT_TRUE(draft.IsSignUp);
    EXPECT_EQ(draft.StartDate, Date(2030, 6, 1));
    // The sum is 60 days, which from 1 June lands on 31 July 2030.
    EXPECT_EQ(draft.EndDate, Date(2030, 6, 1).AddDays(60));  // 19 days + one month of 31 + 10
    EXPECT_EQ(draft.DraftOrder, -1);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0]->Message, "Draft day: 7/20/2030");
    EXPECT_TRUE(CareerSaved());
}

TEST_F(DraftManagerTest, ARefusedSignUpChangesNothing) {
    struct Case {
        const char* name;
        ConfMatchEnum league;
        int age;
        bool invitation, draftDay;
        DraftError answer;
        std::string logged;
    };
    // Each row breaks one condition and keeps the others good. The MiPB role is 25, so its age
    // cannot be the cause of the refusal, and the two calendar rows each lack one event.
    const Case cases[] = {
        {"in MiPB", ConfMatchEnum::MiPB, 25, true, true, DraftError::OnlyCLBCanAttend, "only CLB"},
        {"aged 19", ConfMatchEnum::CLB, 19, true, true, DraftError::AgeTooYoung, ""},
        {"no draft day", ConfMatchEnum::CLB, 22, true, false, DraftError::NotInDraftPeriod, "event 4002"},
        {"no invitation", ConfMatchEnum::CLB, 22, false, true, DraftError::NotInDraftPeriod, "event 3002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged by an earlier case could satisfy the search for this case's
        // text.
        Platform::EngineLog::ClearRecent();
        summary_->leagueLevel = c.league;
        summary_->age = c.age;
        UseCalendar(c.invitation, c.draftDay);
        EXPECT_EQ(Draft().DraftSign(), c.answer);
        EXPECT_FALSE(role_->DraftData.IsSignUp);
        EXPECT_EQ(role_->DraftData.EndDate, Date());
        EXPECT_TRUE(Messages().empty());
        EXPECT_FALSE(CareerSaved());
        EXPECT_NE(Logged().find(c.logged), std::string::npos) << Logged();
    }
}

TEST_F(DraftManagerTest, ARoleSignedUpInTimeJoinsTheBoardAndAllItsPicksDiffer) {
    // The window ends today, so this also pins the last day as still inside it. The next test ends
    // it one day earlier and expects the role to be left out.
    SignedUp(Date(2030, 6, 1), 2026);
    for (int run = 0; run < 50; ++run) {
        role_->ClearMessage();
        std::vector<DraftPlayer> board = Draft().MakeDraftPlayerList();
        // Fatal on purpose: the role takes one of the 40 places, leaving 39 for the pool.
        ASSERT_EQ(board.size(), 40u);
        const DraftPlayer* me = Me(board);
        ASSERT_NE(me, nullptr);
        EXPECT_EQ(me->Name, "Kai");
        EXPECT_EQ(me->TeamCode, ConfTeamEnum::NYY);
        EXPECT_EQ(me->Position, EnumValue(Sim::Position::SS));
        EXPECT_EQ(me->UserDraftOrder, role_->DraftData.DraftOrder);
        // The role always goes at 1 to 5 here, and sits where the last pick of the board sits.
        EXPECT_GE(me->UserDraftOrder, 1);
        EXPECT_LE(me->UserDraftOrder, 5);
        // Searches from the back to find the last picked place. The iterator can be dereferenced
        // because the role itself holds a pick here.
        auto lastPick =
            std::find_if(board.rbegin(), board.rend(), [](const auto& p) { return p.UserDraftOrder != -1; });
        EXPECT_TRUE(lastPick->IsUser);
        std::vector<int> picks = Picks(board);
        // Two halves with 3 or 4 picked places give 6 to 8. The role adds one more when its place
        // is not among them, hence 9 at most.
        EXPECT_GE(picks.size(), 6u);  // the role and 3 or 4 places of each half, one maybe the role's
        EXPECT_LE(picks.size(), 9u);
        EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), picks.size()) << "picks repeat";
        for (int pick : picks) {
            EXPECT_GE(pick, 1);
            EXPECT_LE(pick, 40);
        }
    }
    ASSERT_FALSE(achievements_->calls.empty());
    EXPECT_EQ(achievements_->calls[0].trigger, EnumValue(ConfAchvTriggerEnum::CLB_DRAFT));
    EXPECT_EQ(achievements_->calls[0].delta, 1);
    EXPECT_TRUE(achievements_->calls[0].saveMax);
}

TEST_F(DraftManagerTest, WithoutTheRoleTheBoardHoldsFortyPoolPlayersThreeOrFourPickedPerHalf) {
    SignedUp(Date(2030, 5, 31), 2026);  // the window closed yesterday
    for (int run = 0; run < 50; ++run) {
        std::vector<DraftPlayer> board = Draft().MakeDraftPlayerList();
        ASSERT_EQ(board.size(), 40u);
        EXPECT_EQ(Me(board), nullptr);
        // The halves are places 0 to 19 and 20 to 39, which is why the size of 40 is asserted
        // before the iterators are formed.
        for (int half : {0, 20}) {
            auto picked = std::count_if(board.begin() + half, board.begin() + half + 20,
                                        [](const auto& p) { return p.UserDraftOrder != -1; });
            EXPECT_TRUE(picked == 3 || picked == 4) << picked << " picked in the half from " << half;
        }
    }
    EXPECT_EQ(role_->DraftData.DraftOrder, -1);
    EXPECT_TRUE(achievements_->calls.empty());
}

TEST_F(DraftManagerTest, OnlyAFirstPickInTheFirstHalfIsAnnounced) {
    // A closed window keeps the role off the board, so its own announcements cannot mix with the
    // count.
    SignedUp(Date(2030, 5, 31), 2026);
    // Messages are not cleared between runs, so this running total must match the list after each
    // board. A run with no first pick in places 0 to 19 must add nothing.
    std::size_t announced = 0;
    for (int run = 0; run < 200; ++run) {
        std::vector<DraftPlayer> board = Draft().MakeDraftPlayerList();
        auto first = std::find_if(board.begin(), board.end(), [](const auto& p) { return p.UserDraftOrder == 1; });
        if (first != board.end() && first - board.begin() < 20) {
            ++announced;
            ASSERT_EQ(Messages().size(), announced);
            EXPECT_EQ(Messages().back()->Message, *first->Name + " #1");
        }
        ASSERT_EQ(Messages().size(), announced);
    }
    // Guards against a test that passes without ever meeting the announced case.
    EXPECT_GT(announced, 0u);
}

TEST_F(DraftManagerTest, TheRolesPickFollowsItsYearsInCLB) {
    struct Case {
        int entered;
        int lowest, highest;  // 0 for never picked
        bool always;
    };
    // Years in CLB run 0, 1, 2, 3 and 10. Below two years the role goes unpicked, at two it is
    // picked in some runs between 5 and 14, and from three on it goes in each run between 1 and 5.
    const Case cases[] = {
        {2030, 0, 0, false}, {2029, 0, 0, false}, {2028, 5, 14, false}, {2027, 1, 5, true}, {2020, 1, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(2030 - c.entered);
        int picked = 0;
        const int runs = 200;
        for (int run = 0; run < runs; ++run) {
            // Signs up afresh for each board, because building one writes the role's pick into its
            // draft data.
            SignedUp(Date(2030, 7, 30), c.entered);
            role_->ClearMessage();
            std::vector<DraftPlayer> board = Draft().MakeDraftPlayerList();
            const int pick = role_->DraftData.DraftOrder;
            // The role is on the board even when unpicked, with order -1, so Me is expected not to
            // be null.
            EXPECT_EQ(Me(board)->UserDraftOrder, pick);
            if (pick == -1)
                continue;
            ++picked;
            EXPECT_GE(pick, c.lowest);
            EXPECT_LE(pick, c.highest);
            // Matches the exact text made from the template, for example "Kai #5". For pick 1 that
            // text must be absent.
            const bool announced = std::any_of(Messages().begin(), Messages().end(), [&](const auto& m) {
                return m->Message == "Kai #" + std::to_string(pick);
            });
            EXPECT_EQ(announced, pick != 1) << "pick " << pick;
        }
        // A highest of 0 means never picked. The two-year case is a matter of chance, so it gets a
        // wide band: of 200 runs, 121 to 189 must end in a pick.
        if (c.highest == 0)
            EXPECT_EQ(picked, 0);
        else if (c.always)
            EXPECT_EQ(picked, runs);
        else
            EXPECT_TRUE(picked > runs * 6 / 10 && picked < runs * 95 / 100) << picked << " of " << runs;
    }
}

TEST_F(DraftManagerTest, AShortPoolGivesAShortBoardAndAnErrorNamingTheCount) {
    UsePool(10);
    SignedUp(Date(2030, 6, 30), 2026);
    std::vector<DraftPlayer> board = Draft().MakeDraftPlayerList();
    // All ten pool players plus the role. The log names 39 as the wanted number because the role
    // already fills one of the 40 places.
    EXPECT_EQ(board.size(), 11u);
    EXPECT_NE(Me(board), nullptr);
    std::vector<int> picks = Picks(board);
    EXPECT_EQ(std::set<int>(picks.begin(), picks.end()).size(), picks.size());
    EXPECT_NE(Logged().find("gave 10 players of the 39"), std::string::npos) << Logged();
}

// Eight MiPB clubs of prestige 8 (first) down to 1 (eighth).
TEST_F(DraftManagerTest, TheClubsOfferedFollowThePickAndNeverRunPastTheWeakest) {
    std::vector<ConfTeam> clubs;
    std::vector<ConfTeamEnum> byPrestige;
    // Takes the first eight real teams in enum order. Both lists grow in step, so the prestige is
    // 8 minus the clubs added so far: 8, 7, down to 1.
    for (const auto& entry : EnumEntries<ConfTeamEnum>()) {
        if (entry.value == ConfTeamEnum::NONE || byPrestige.size() == 8)
            continue;
        byPrestige.push_back(entry.value);
        clubs.push_back(Testing::Club(entry.value, 1, 8.0f - static_cast<float>(clubs.size())));
    }
    // Its prestige of 20 would put it ahead of the rest if the league were ignored.
    clubs.push_back(Testing::Club(ConfTeamEnum::NYY, 1, 20, ConfMatchEnum::CLB));  // not in MiPB
    // Puts the table in rising order of prestige, so the expected lists come out only if the
    // manager sorts.
    std::reverse(clubs.begin(), clubs.end());
    UseConfigRows<ConfTeam>(std::move(clubs));
    struct Case {
        int pick, count, first;  // the first offered, by prestige rank from 0
    };
    // Pick 1 starts at rank 0, picks 2, 3 and 5 at rank 4, picks 4 and 7 at rank 6, and the others
    // at rank 0. The start moves back when too few clubs follow it: from 6 with 3 wanted, it
    // becomes 8 - 3 = 5.
    const Case cases[] = {
        {1, 3, 0}, {2, 3, 4}, {3, 3, 4}, {5, 3, 4}, {9, 3, 0}, {14, 3, 0}, {-1, 3, 0},
        {4, 3, 5},  // from 6: clamped
        {7, 3, 5},  // from 6: clamped
        {1, 8, 0}, {4, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pick " + std::to_string(c.pick) + " count " + std::to_string(c.count));
        role_->DraftData.SetDraftOrder(c.pick);
        // Asking for 10 of eight clubs returns all eight, so the expected range is cut to stay
        // within byPrestige.
        const int shown = std::min(c.count, 8);
        std::vector<ConfTeamEnum> expected(byPrestige.begin() + c.first, byPrestige.begin() + c.first + shown);
        EXPECT_EQ(Draft().GetMiPBTeamCandidates(c.count), expected);
    }
}

}  // namespace
}  // namespace Pellagon
