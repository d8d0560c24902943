// The role's life outside its games: creation, login and deletion, the calendar, the weekly and
// daily upkeep, experience shares and the recoveries.
#include "career/CareerFixture.h"
#include "foundation/core/ActionManager.h"
#include "foundation/core/RoundGate.h"
#include "state/FastLink.h"
#include "state/RecordUtil.h"
#include "state/RoleDataExtensions.h"
#include "state/RoleMiniDataExtensions.h"
#include "state/SaveFiles.h"

#include <cmath>
#include <fstream>

namespace Pellagon {
namespace {

using Data::SaveFiles;

class RoleManagerTest : public Testing::CareerTest {
protected:
    // Goes through the real CreateRole, which makes the new role current and returns its id; a
    // failed creation reaches the caller as an exception.
    int Create(std::string name = "Rookie", PlayerDuty duty = PlayerDuty::PITCHER) {
        return Roles().CreateRole(std::move(name), 3, Sim::Position::SP, ConfCountryEnum{}, ConfTeamEnum::NYY, duty);
    }
    // Two saved roles, 1 and 2, both listed; 2 was played last.
    void SaveTwoRoles() {
        // The fixture's own role 7 goes and the account is replaced by a new one, so that
        // numbering starts at 1 and the list holds just the two roles.
        Manager().DeleteRoleData(7);
        Manager().GameData = std::make_shared<GameData>();
        Create("One");
        Create("Two");
    }
};

TEST_F(RoleManagerTest, TheAccountsFirstRoleGetsMoneyAndDiamondsALaterOneMoneyOnly) {
    int first = Create();
    EXPECT_EQ(FastLink::RoleData()->Money, 8000);
    EXPECT_EQ(Account().Diamond(), 200);
    // The second role becomes current, so the 8000 read next is its own money and not the first
    // role's. The diamonds belong to the account and stay at 200.
    int second = Create();
    EXPECT_EQ(FastLink::RoleData()->Money, 8000);
    EXPECT_EQ(Account().Diamond(), 200);
    // One entry after two creations: the later role not only adds no diamonds but logs no change
    // either.
    EXPECT_EQ(eventLog_->diamonds, (std::vector<Testing::FakeEventLog::Diamond>{{ItemChangeReason::CreateRole, 200}}));

    EXPECT_EQ(second, first + 1);
    EXPECT_EQ(Account().GetRoleIds(), (std::vector<int>{first, second}));
    EXPECT_EQ(Account().lastPlayedRole, second);
    EXPECT_EQ(FastLink::RoleMiniData()->roleId, second);
    for (const std::string& file : {SaveFiles::Career(second), SaveFiles::Summary(second), SaveFiles::Account()})
        EXPECT_TRUE(Saved(file)) << file;
    const Data::RoleData& role = *FastLink::RoleData();
    EXPECT_EQ(role.energy, 200);
    EXPECT_EQ(role.status, 80);
    // Both cool-downs count from the start of the career: no injury for 200 days, no random event
    // for 45.
    EXPECT_EQ(role.InjuredCd, role.birthDate.AddDays(200));
    EXPECT_EQ(role.RandomEventCd, role.birthDate.AddDays(45));
    EXPECT_EQ(role.CurrentContract->weeklySalary, 1200);
    EXPECT_EQ(FastLink::RoleMiniData()->Fans, 100);
    EXPECT_EQ(steps_->messages.back(), "text Welcome to New York!");
}

// The career starts on the last 1 March that has come; the club entry keeps this year's.
TEST_F(RoleManagerTest, TheCareerStartsOnTheLastFirstOfMarch) {
    struct Case {
        int month, day, hour;
        Date start;
    };
    // The limit is tried by the hour: 23:00 on 28 February still gives last year's start, while
    // midnight on 1 March gives this year's. The club entry date is 1 March 2031 in all three
    // cases.
    const Case cases[] = {
        {2, 28, 23, Date(2030, 3, 1)},
        {3, 1, 0, Date(2031, 3, 1)},
        {6, 1, 0, Date(2031, 3, 1)},
    };
    for (const Case& c : cases) {
        SetClock(2031, c.month, c.day, c.hour);
        Create();
        const Data::RoleData& role = *FastLink::RoleData();
        EXPECT_EQ(role.birthDate, c.start) << c.month << "/" << c.day;
        EXPECT_EQ(role.today, c.start);
        EXPECT_EQ(role.GetEnterLeagueYear(ConfMatchEnum::CLB), c.start.Year());
        EXPECT_EQ(FastLink::RoleMiniData()->enterClubDate, Date(2031, 3, 1));
    }
    // Born on the earlier 1 March: 19 once the game reaches the next one.
    SetClock(2031, 2, 28);
    Create();
    // From 1 March 2030, 364 days lead to 28 February 2031, where the role is still 18. One day
    // more is the birthday.
    Roles().AddGameDay(364);
    EXPECT_EQ(FastLink::RoleMiniData()->age, 18);
    Roles().AddGameDay(1);
    EXPECT_EQ(FastLink::RoleData()->today, Date(2031, 3, 1));
    EXPECT_EQ(FastLink::RoleMiniData()->age, 19);
}

// A failing step leaves no half-made role: nothing saved, the summary out of the list, no id in
// the account, the role that was current still current.
TEST_F(RoleManagerTest, ACreationThatFailsLeavesNoRoleBehind) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::string named;
    };
    // Each case breaks something different that creation needs, and the last column is a piece of
    // the error text that shows which one stopped it.
    const Case cases[] = {
        {"club without a row", [] { UseConfiguration(false); }, "ConfTeam has no row of club"},
        {"training fails", [&] { steps_->trainingFails = true; }, "ConfClubPlayerBonus"},
        {"welcome text missing", [] { UseConfiguration(true, false); }, "ConfMainTextMsg has no row"},
    };
    // Held as a pointer, so the check at the end of each case proves that the very same role
    // object is still current, not an equal copy.
    auto current = FastLink::RoleData();
    for (const Case& c : cases) {
        // Configuration and steps are repaired before the next case breaks them, or a case could
        // fail for the reason of the one before it.
        UseConfiguration();
        steps_->trainingFails = false;
        c.arrange();
        try {
            Create();
            // Reached only if Create returns, which is itself the failure.
            ADD_FAILURE() << c.name;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.named), std::string::npos) << error.what();
        }
        EXPECT_TRUE(SavedFiles().empty()) << c.name;
        // The one role counted is the fixture's role 7. It is known to the manager but not listed
        // in the account, which is why the account's list is expected to be empty.
        EXPECT_EQ(Manager().RoleCount(), 1) << c.name;
        EXPECT_TRUE(Account().GetRoleIds().empty());
        // The counter is back at 0 too, so a failed attempt uses up no id.
        EXPECT_EQ(Account().recordIndex, 0);
        EXPECT_EQ(Account().Diamond(), 0);
        EXPECT_TRUE(eventLog_->diamonds.empty());
        EXPECT_EQ(FastLink::RoleData(), current);
    }
}

TEST_F(RoleManagerTest, LoginMakesTheRoleCurrentAndLastPlayed) {
    SaveTwoRoles();
    // Reads the data again from the save files, so role 1 has to be loaded from disk. Role 2 was
    // the last played one, which makes the change to 1 visible.
    ReloadedData();
    Roles().LoginRole(1);
    EXPECT_EQ(FastLink::RoleMiniData()->name, "One");
    EXPECT_EQ(FastLink::RoleData()->RoleId, 1);
    EXPECT_EQ(Account().lastPlayedRole, 1);
    EXPECT_EQ(honors_->initialized, 1);
}

// A career file that is missing or does not decode: the player is told, the role is not made
// current, the last played role stays, the damaged file stays aside, and the role can be deleted.
TEST_F(RoleManagerTest, AnUnreadableCareerFileLeavesTheRoleUnloaded) {
    for (bool missing : {true, false}) {
        // The second pass starts over, because the first one has removed a file and deleted role
        // 1.
        ClearSaves();
        screens_->tips.clear();
        SaveTwoRoles();
        auto career = SaveDir() / (SaveFiles::Career(1) + ".dat");
        if (missing)
            std::filesystem::remove(career);
        else
            std::ofstream(career, std::ios::binary | std::ios::trunc) << "not a career";
        ReloadedData();
        // Role 2 is logged in first, so that the failed login has a current role it could wrongly
        // replace.
        Roles().LoginRole(2);
        // Emptied just before the failing login, so that the lines read below belong to it. Output
        // to stderr is off meanwhile because the error is expected.
        Platform::EngineLog::ClearRecent();
        Platform::EngineLog::SetStderrEnabled(false);
        Roles().LoginRole(1);
        Platform::EngineLog::SetStderrEnabled(true);

        ASSERT_NE(FastLink::RoleData(), nullptr) << "the role that was current stays current";
        EXPECT_EQ(FastLink::RoleData()->RoleId, 2);
        EXPECT_EQ(FastLink::RoleMiniData()->roleId, 2);
        EXPECT_EQ(Account().lastPlayedRole, 2);
        EXPECT_EQ(screens_->tips, (std::vector<std::string>{"tip_role_unreadable"}));
        std::string logged;
        for (const auto& line : Platform::EngineLog::RecentLines())
            logged += line;
        EXPECT_NE(logged.find("role 1's career file role_1.dat"), std::string::npos) << logged;
        auto files = SavedFiles();
        // Compared by prefix, since the damaged file may be kept under a longer name that begins
        // with the original one.
        bool kept = std::any_of(files.begin(), files.end(), [](const std::string& f) { return f.starts_with("role_1.dat"); });
        EXPECT_EQ(kept, !missing) << "the damaged file stays aside";

        // Deleting must work without a career that can be read, or the player could not get rid of
        // the entry.
        Roles().DeleteRole(1);
        EXPECT_EQ(Account().GetRoleIds(), (std::vector<int>{2}));
    }
}

// At start-up no role is current yet: an unreadable one leaves none, touches no manager, and is
// reported again on the next start.
TEST_F(RoleManagerTest, AnUnreadableCareerFileIsReportedOnEveryStartWithNoRoleCurrent) {
    SaveTwoRoles();
    auto career = SaveDir() / (SaveFiles::Career(1) + ".dat");
    std::ofstream(career, std::ios::binary | std::ios::trunc) << "\x93\x01\x02\x03";
    Platform::EngineLog::SetStderrEnabled(false);
    // The second start shows that the first one did not hide the problem: the damaged career is
    // met again, with the same tip and a log line that names it.
    for (int start = 1; start <= 2; ++start) {
        ReloadedData();
        // The fake honors object lives through both starts, so its count is reset, like the tips
        // and the log, before each login.
        honors_->initialized = 0;
        screens_->tips.clear();
        Platform::EngineLog::ClearRecent();
        EXPECT_NO_THROW(Roles().LoginRole(1)) << "start " << start;
        EXPECT_EQ(FastLink::RoleData(), nullptr);
        EXPECT_EQ(FastLink::RoleMiniData(), nullptr);
        EXPECT_EQ(honors_->initialized, 0) << "no manager is made ready for a role that did not load";
        // Still the value saved with the two roles, as a failed login does not touch it.
        EXPECT_EQ(Account().lastPlayedRole, 2);
        EXPECT_EQ(screens_->tips, (std::vector<std::string>{"tip_role_unreadable"})) << "start " << start;
        std::string logged;
        for (const auto& line : Platform::EngineLog::RecentLines())
            logged += line;
        EXPECT_NE(logged.find("role_1.dat"), std::string::npos) << logged;
    }
    Platform::EngineLog::SetStderrEnabled(true);
}

// Logging in writes nothing, so a full disk cannot fail it; the last played id is saved with the
// next save.
TEST_F(RoleManagerTest, ALoginOnAFullDiskSucceedsAndTheLastPlayedIdIsSavedWithTheNextSave) {
    SaveTwoRoles();
    ReloadedData();
    // The hook makes a save fail as a full disk would, so a login that tried to write would throw
    // here.
    RecordUtil::AfterSetWritten = [] { throw std::runtime_error("No space left on device"); };
    EXPECT_NO_THROW(Roles().LoginRole(1));
    // The hook is shared by the whole program; left in place, it would also break the save further
    // down and those of later tests.
    RecordUtil::AfterSetWritten = nullptr;
    EXPECT_EQ(FastLink::RoleData()->RoleId, 1);
    EXPECT_EQ(Account().lastPlayedRole, 1);
    // The file still says 2. Reading it also replaces the account in memory, which is why role 1
    // is logged in again before everything is marked for saving.
    EXPECT_EQ(ReloadedData().GameData->lastPlayedRole, 2);

    Roles().LoginRole(1);
    FastLink::MarkAllDirty();
    EXPECT_EQ(ReloadedData().GameData->lastPlayedRole, 1);
}

TEST_F(RoleManagerTest, DeletingTheLastPlayedRoleMakesTheFirstRemainingOneLastPlayed) {
    SaveTwoRoles();
    int deleted = 0;
    auto handle = ActionManager::Role::AfterDeleteRecord.Add([&] { ++deleted; });
    // An id the account does not have changes nothing and raises no event.
    Roles().DeleteRole(9);
    EXPECT_EQ(deleted, 0);
    EXPECT_EQ(Account().GetRoleIds(), (std::vector<int>{1, 2}));

    Roles().DeleteRole(2);
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(Account().lastPlayedRole, 1);
    EXPECT_FALSE(Saved(SaveFiles::Career(2)));
    Roles().DeleteRole(1);
    // With no role left, the last played id falls back to 0.
    EXPECT_EQ(Account().lastPlayedRole, 0);
    EXPECT_EQ(ReloadedData().GameData->GetRoleIds(), std::vector<int>{});
    // The handler refers to the local counter, so it has to be removed before the test returns.
    ActionManager::Role::AfterDeleteRecord.Remove(handle);
}

// The round plays on to its last day after the birthday that passes the maximum age.
TEST_F(RoleManagerTest, PassingTheMaximumAgeEarlyInARoundMakesOneRetirementMessage) {
    // Age counts from 18 at birthDate: 22 years on, the role is 40, and on 3 June 2032 it turns
    // 41. The second of the seven days passes the limit, and the remaining five must not add
    // another message.
    role_->birthDate = Date(2009, 6, 3);
    role_->today = Date(2032, 6, 1);  // 40, the maximum, until the day after tomorrow
    for (int day = 0; day < 7; ++day)
        Roles().AddGameDay(1);
    EXPECT_EQ(summary_->age, 41);
    EXPECT_TRUE(summary_->isRetire);
    EXPECT_EQ(steps_->messages, std::vector<std::string>{"retire"});
}

TEST_F(RoleManagerTest, TheWeeklySalaryIsPaidWithAMessageNamingTheClub) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::int64_t money;
        std::vector<std::string> messages;
        std::string error;
    };
    // A missing club row costs only the name: the salary is still paid, the text starts with an
    // empty club (hence two spaces) and one error is logged. Without a running contract there is
    // neither pay nor message.
    const Case cases[] = {
        {"running contract", [] {}, 1200, {"text New York paid 1200"}, ""},
        {"club without a row", [] { UseConfiguration(false); }, 1200, {"text  paid 1200"},
         "ConfTeam has no row of club 301"},
        {"no running contract", [&] { role_->CurrentContract->State = Data::ContractState::COMPLETED; }, 0, {},
         "role 7 has no running contract"},
    };
    for (const Case& c : cases) {
        UseConfiguration();
        *steps_ = Testing::ScriptedRoleSteps{};
        role_->Money = 0;
        // A new contract for each case, as the last one marks its own as completed.
        role_->SetNewContractData(contracts_->CreateFirstContract(role_->today));
        role_->CurrentContract->ClubId = EnumValue(ConfTeamEnum::NYY);
        c.arrange();
        // Cleared after the case is arranged, so that just the errors of the weekly refresh are
        // counted.
        Platform::EngineLog::ClearRecent();
        Roles().WeeklyRefresh();
        EXPECT_EQ(role_->Money, c.money) << c.name;
        EXPECT_EQ(steps_->messages, c.messages) << c.name;
        EXPECT_EQ(Testing::ErrorLines(), c.error.empty() ? 0 : 1) << c.name;
        // Only cases with an expected error look at the last line; without one the log may be
        // empty, and back() on an empty list is undefined.
        if (!c.error.empty()) {
            EXPECT_NE(Platform::EngineLog::RecentLines().back().find(c.error), std::string::npos)
                << Platform::EngineLog::RecentLines().back();
        }
        // The salary changes the role in memory; the weekly refresh does not write it to disk
        // itself.
        EXPECT_TRUE(SavedFiles().empty());
    }
}

TEST_F(RoleManagerTest, TheDailyRefreshWarnsOfLowEnergyAndConditionAndRestoresNoEnergy) {
    struct Case {
        int energy, status;
        std::vector<std::string> messages;
        bool autoCompletes;
    };
    // Energy 40 and condition 60 are the last values without a warning, 39 and 59 the first with
    // one. At 200 and above the refresh completes warnings instead, and 230 shows that it does not
    // cut energy back to 200.
    const Case cases[] = {
        {40, 60, {}, false},
        {39, 59, {"energy 39 0", "status 2"}, false},
        {200, 80, {}, true},
        {230, 80, {}, true},
    };
    for (const Case& c : cases) {
        *steps_ = Testing::ScriptedRoleSteps{};
        role_->energy = c.energy;
        role_->status = c.status;
        Roles().DailyRefresh();
        Roles().DailyRefresh();  // one message while one exists
        EXPECT_EQ(steps_->messages, c.messages) << c.energy;
        // Two entries stand for the two refreshes; no open message is needed for the completion to
        // be asked for.
        EXPECT_EQ(steps_->autoCompleted.size(), c.autoCompletes ? 2u : 0u) << c.energy;
        EXPECT_EQ(role_->energy, c.energy);
    }
}

TEST_F(RoleManagerTest, OnlyAPitchersFatigueRecoversByItsStamina) {
    struct Case {
        PlayerDuty duty;
        int stamina;
        float fatigue;
    };
    // Four times the stamina gives twice the recovery: 1.2 at 300 against 0.6 at 75. A batter with
    // 300 keeps its fatigue of 5.
    const Case cases[] = {
        {PlayerDuty::PITCHER, 300, 5.0f - 1.2f},
        {PlayerDuty::PITCHER, 75, 5.0f - 0.6f},
        {PlayerDuty::BATTER, 300, 5.0f},
    };
    for (const Case& c : cases) {
        summary_->duty = EnumValue(c.duty);
        abilities_->levels = {{EnumValue(ConfAbilityEnum::STA), c.stamina}};
        role_->Fatigue = 5.0f;
        // Energy and condition are set above the warning limits of 40 and 60, so that the refresh
        // does nothing about them here.
        role_->energy = 100;
        role_->status = 80;
        Roles().DailyRefresh();
        EXPECT_NEAR(role_->Fatigue, c.fatigue, 1e-5f) << c.stamina;
    }
}

TEST_F(RoleManagerTest, AnInjuryEndsOnItsLastDayAndItsMessagesAreHandled) {
    role_->energy = 100;
    role_->status = 80;
    auto message = std::make_shared<MessageBase>();
    steps_->injured = {message};
    // The injury ends tomorrow. Today's refresh must leave it, and the refresh on the end date
    // itself must clear it, not the one a day later.
    summary_->SetInjuryed(role_->today.AddDays(1));
    Roles().DailyRefresh();
    EXPECT_TRUE(summary_->Injured);
    Roles().AddGameDay(1);
    Roles().DailyRefresh();
    EXPECT_FALSE(summary_->Injured);
    EXPECT_FALSE(summary_->InjuringEndTime);
    EXPECT_EQ(message->MsgState, MessageState::Handled);
}

TEST_F(RoleManagerTest, FreeExperienceIsSharedOverTheAssignmentPointsLeft) {
    role_->FreeExp = 103;
    Manager().ResetExpAddTimes();
    // There are four points. Each call takes the free experience divided by the points left,
    // rounded down: 103 / 4 = 25, 78 / 3 = 26, 52 / 2 = 26, 26 / 1 = 26. Nothing is lost to
    // rounding, and the fifth call finds no point and adds nothing.
    for (int i = 0; i < 5; ++i)
        Roles().AssignExp(EnumValue(ConfAbilityEnum::STA));
    EXPECT_EQ(abilities_->experience, (std::vector<int>{25, 26, 26, 26}));
    EXPECT_EQ(role_->FreeExp, 0);
    EXPECT_FALSE(Roles().HasExpAssignTimes());
}

TEST_F(RoleManagerTest, TheConditionStaysWithinItsBounds) {
    // The bounds are 30 and 100: 31 - 2 stops at 30, and 95 + 15 stops at 100 instead of 110.
    const std::pair<int, int> cases[][2] = {{{31, -2}, {30, 0}}, {{30, -2}, {30, 0}}, {{95, 15}, {100, 0}}, {{50, 0}, {50, 0}}};
    for (const auto& c : cases) {
        role_->status = c[0].first;
        Roles().ModifyStatusValue(c[0].second);
        EXPECT_EQ(role_->status, c[1].first) << c[0].first << " " << c[0].second;
    }
    role_->status = 40;
    Roles().RecoverStatus(RoleStatus::GOOD);
    EXPECT_EQ(role_->status, 100);
    // A level outside the known ones throws instead of leaving the condition at some default.
    EXPECT_THROW(Roles().RecoverStatus(static_cast<RoleStatus>(7)), std::out_of_range);
    // Neither way of changing the condition saves by itself; that is left to the caller.
    EXPECT_TRUE(SavedFiles().empty());
    Manager().RoleData = nullptr;
    // Without a current role the change is simply ignored.
    EXPECT_NO_THROW(Roles().ModifyStatusValue(-2));
}

// Each recovery changes and saves only what is below its level.
TEST_F(RoleManagerTest, RecoveriesRaiseWhatIsLowAndSaveOnlyThen) {
    struct Case {
        std::string name;
        std::function<void()> arrange;
        std::function<void()> recover;
        std::function<bool()> recovered;
        std::string file;
    };
    auto career = SaveFiles::Career(7), summary = SaveFiles::Summary(7);
    // The last column is the one file the recovery may write, or empty for none. The video raises
    // energy to 160, so 170 stays as it is and is not saved. The coach's 180 + 50 stops at 200,
    // and 30 - 50 stops at 0. An injury is part of the summary, so healing it leaves the career
    // file alone. "Not injured" must come after "injury", as it relies on that case having healed
    // the role.
    const Case cases[] = {
        {"energy at 170", [&] { role_->energy = 170; }, [] { Roles().AdRecoverEnergy(); }, [&] { return role_->energy == 170; }, ""},
        {"energy at 100", [&] { role_->energy = 100; }, [] { Roles().AdRecoverEnergy(); }, [&] { return role_->energy == 160; }, career},
        {"full energy", [&] { role_->energy = 100; }, [] { Roles().RecoverFullEnergy(); }, [&] { return role_->energy == 200; }, career},
        {"status", [&] { role_->status = 50; }, [] { Roles().AdRecoverStatus(); }, [&] { return role_->status == 75; }, career},
        {"fatigue", [&] { role_->Fatigue = 3; }, [] { Roles().AdRecoverFatigue(); }, [&] { return role_->Fatigue == 0; }, career},
        {"injury", [&] { summary_->SetInjuryed(role_->today.AddDays(9)); }, [] { Roles().AdRecoverInjury(); },
         [&] { return !summary_->Injured; }, summary},
        {"not injured", [] {}, [] { Roles().AdRecoverInjury(); }, [&] { return !summary_->Injured; }, ""},
        {"coach energy stops at 200", [&] { role_->energy = 180; },
         [] { GameLogic::RoleManager::Instance().UpdateEnergy(50); }, [&] { return role_->energy == 200; }, career},
        {"charged energy stops at 0", [&] { role_->energy = 30; },
         [] { GameLogic::RoleManager::Instance().UpdateEnergy(-50); }, [&] { return role_->energy == 0; }, career},
    };
    for (const Case& c : cases) {
        // Saves are cleared per case; arranging a case changes memory only, so any file found
        // afterwards was written by the recovery.
        ClearSaves();
        c.arrange();
        c.recover();
        EXPECT_TRUE(c.recovered()) << c.name;
        EXPECT_EQ(SavedFiles(), c.file.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.file + ".dat"})
            << c.name;
    }
}

// A rewarded video that pays out while a round runs waits for the hand-off, and pays once.
TEST_F(RoleManagerTest, AVideoRecoveryDuringARoundWaitsAtTheGate) {
    role_->energy = 20;
    RoundGate::Close();
    Roles().AdRecoverEnergy();
    // Two payouts wait at the gate. Since the video raises energy to a level and does not add an
    // amount, the second has nothing left to give.
    Roles().AdRecoverEnergy();
    role_->energy = 10;  // the round's own change
    EXPECT_EQ(role_->energy, 10);
    RoundGate::Open();
    // The recovery works on the 10 the round left, not on the 20 at the time of the request, and
    // so the round's own change is not overwritten by an older value.
    EXPECT_EQ(role_->energy, 160);
}

TEST_F(RoleManagerTest, OnlyABattersPositionCanBeSet) {
    summary_->duty = EnumValue(PlayerDuty::PITCHER);
    summary_->position = EnumValue(Sim::Position::SP);
    EXPECT_THROW(Roles().SetBatterPosition(Sim::Position::CF), std::logic_error);
    EXPECT_EQ(summary_->Position(), Sim::Position::SP);
    summary_->duty = EnumValue(PlayerDuty::BATTER);
    Roles().SetBatterPosition(Sim::Position::CF);
    EXPECT_EQ(summary_->Position(), Sim::Position::CF);
    // Exactly one file: the refused call for the pitcher saved nothing, and the position is kept
    // in the summary, not in the career.
    EXPECT_EQ(SavedFiles(), std::vector<std::string>{SaveFiles::Summary(7) + ".dat"});
}

TEST_F(RoleManagerTest, APendingPromotionIsAppliedOnlyWithLeagueAndClub) {
    // A club without a league is not enough, so nothing is passed on; with both set, the pair
    // reaches the steps once.
    role_->SetPotentialClub(ConfMatchEnum{}, ConfTeamEnum::NYY);
    Roles().TryDoPotentialData();
    EXPECT_TRUE(steps_->promotions.empty());
    role_->SetPotentialClub(ConfMatchEnum::MiPB, ConfTeamEnum::NYY);
    Roles().TryDoPotentialData();
    EXPECT_EQ(steps_->promotions, (std::vector<std::pair<ConfMatchEnum, ConfTeamEnum>>{{ConfMatchEnum::MiPB, ConfTeamEnum::NYY}}));
}

TEST_F(RoleManagerTest, AGameMvpCountsForTheYearAndIsSaved) {
    Roles().AddSingleMvp();
    // Counted under the year of the game's calendar, 2030, and written to the career file at once.
    EXPECT_EQ(role_->GetSingleMvp(2030), 1);
    EXPECT_TRUE(Saved(SaveFiles::Career(7)));
}

}  // namespace
}  // namespace Pellagon
