/*
 * Checks the records that feed the career screens: personal, club and main view data, and the
 * places for choosing a role. Most tests fill a record through its setters and read it back. Some
 * values are not held by the record but looked up elsewhere, such as division names in the
 * configuration and radar values in the current role, so those tests set up the shared managers
 * first and destroy them afterwards. Expected errors are counted in the engine log, which has to
 * be cleared beforehand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/config/enums/ConfHexagonEnum.h"
#include "foundation/config/records/ConfRoles.h"
#include "state/StateTestSupport.h"
#include "state/dtos/ClubUIDto.h"
#include "state/dtos/MainUIDto.h"
#include "state/dtos/PersonalUIDto.h"
#include "state/dtos/VOSelectRoleItemData.h"

namespace Pellagon {
namespace {

using Testing::ErrorLines;

TEST(PersonalUIDtoTest, PrestigeProgressDividesFansLeftByFansNeededAndGuardsBadInput) {
    struct Case {
        const char* what;
        int left, need, fans;
        float progress;
        const char* logged;  // a piece of the error, or nullptr for none
    };
    // The regular case is 30 of 120, or 0.25. The others must give 0 and log one error that quotes
    // the offending number.
    const Case cases[] = {
        {"a new record has no fans", 0, 1, 0, 0.f, "(0)"},
        {"a quarter of the level", 30, 120, 500, 0.25f, nullptr},
        {"negative fans left", -4, 120, 500, 0.f, "(-4)"},
        {"no fans, whatever is left", 30, 120, 0, 0.f, "no fans (0)"},
        {"a level that needs no fans", 30, 0, 500, 0.f, "needs no fans (0)"},
    };
    for (const Case& c : cases) {
        Platform::EngineLog::SetStderrEnabled(false);
        Platform::EngineLog::ClearRecent();
        DTOs::PersonalUIDto dto;
        // The first case uses the values 0, 1, 0 as a mark to skip the setter, so it tests a
        // record just as it was constructed.
        if (c.need != 1 || c.left != 0 || c.fans != 0)
            dto.SetGeneralData("Rookie", c.left, c.need, c.fans, 0, 0, 0);
        // Read once into a local, because a read with bad input logs an error and the count below
        // has to be exactly 1.
        const float progress = dto.PrestigeProgress();
        // Dividing 30 by 0 as floats would give infinity, which the case with no fans needed
        // guards against.
        EXPECT_TRUE(std::isfinite(progress)) << c.what;
        EXPECT_FLOAT_EQ(progress, c.progress) << c.what;
        const auto lines = Platform::EngineLog::RecentLines();
        if (c.logged) {
            ASSERT_EQ(ErrorLines(), 1) << c.what;
            EXPECT_NE(lines.back().find(c.logged), std::string::npos) << c.what << ": " << lines.back();
        } else {
            EXPECT_EQ(ErrorLines(), 0) << c.what;
        }
        Platform::EngineLog::SetStderrEnabled(true);
    }
}

TEST(PersonalUIDtoTest, SettersFillTheirFieldsInArgumentOrder) {
    DTOs::PersonalUIDto dto;
    EXPECT_TRUE(dto.IsChangeClubLock);
    EXPECT_EQ(dto.ConfTeamEnum, ConfTeamEnum::A_ABQ);
    // All six numbers differ, so two arguments stored in each other's fields would show.
    dto.SetGeneralData("Star", 10, 20, 30, 40, 50, 60);
    EXPECT_EQ(std::make_tuple(dto.PrestigeName, dto.nextLevelLeftFans, dto.nextLevelNeedFans, dto.FansCount(),
                              dto.OwnMoney, dto.WeeklyIncome, dto.WeeklyExpense),
              std::make_tuple(std::string("Star"), 10, 20, 30, std::int64_t{40}, 50, 60));
    dto.SetContractData(ConfTeamEnum::NYY, "New York", Date(2030, 4, 1), false, 3);
    EXPECT_EQ(std::make_tuple(dto.ConfTeamEnum, dto.TeamName, dto.EnterClubDate, dto.IsChangeClubLock,
                              dto.PendingContracts),
              std::make_tuple(ConfTeamEnum::NYY, std::string("New York"), Date(2030, 4, 1), false, 3));
}

TEST(ViewRecordListsTest, AListGivenAsNoneIsKeptEmpty) {
    DTOs::PersonalUIDto personal;
    personal.SetPersonGoalDataList(std::vector<DTOs::PersonGoalItemDto>{{nullptr, 1, true}});
    // The list holds a goal at this point, so the check proves that none replaces a list and does
    // not merely leave it as it was.
    personal.SetPersonGoalDataList(std::nullopt);
    EXPECT_TRUE(personal.PersonGoalDataList().empty());

    DTOs::ClubUIDto club;
    club.SetLineupData("Coach", std::vector<DTOs::ClubLineupItemDto>(2));
    club.SetScheduleData(std::vector<DTOs::ClubScheduleItemDto>{DTOs::ClubScheduleItemDto(3)});
    ASSERT_EQ(club.ClubLineupItemDtoList().size(), 2u);
    // A lineup cell made without data has position C, not None.
    EXPECT_EQ(club.ClubLineupItemDtoList()[0].Position, Sim::Position::C);
    // The coach's name is still taken when the list is none.
    club.SetLineupData("Other", std::nullopt);
    club.SetScheduleData(std::nullopt);
    EXPECT_EQ(club.CoachName, "Other");
    EXPECT_TRUE(club.ClubLineupItemDtoList().empty());
    EXPECT_TRUE(club.ClubScheduleItemDtoList().empty());
}

class ScheduleRowTest : public ::testing::Test {
protected:
    // EAST is the one division configured, which lets WEST stand for a division without a row.
    void SetUp() override {
        ConfDivision east;
        east.Id = EnumValue(ConfDivisionEnum::EAST);
        east.Name = "East";
        Testing::UseConfigRows<ConfDivision>({east});
    }
    // The configuration is shared by the whole process, so its rows are dropped before another
    // test can see them.
    void TearDown() override { ConfigManger::Destroy(); }
};

TEST_F(ScheduleRowTest, ARowIsUnplayedUntilScoredAndAZeroZeroScoreIsAPlayedGame) {
    DTOs::ClubScheduleItemDto row(12);
    EXPECT_TRUE(row.IsNotPlay);
    EXPECT_EQ(row.ScheduleId, 12);
    // Whether a game was played depends on SetScore having been called, not on the numbers, since
    // 0 to 0 is a valid result.
    row.SetScore(0, 0);
    EXPECT_FALSE(row.IsNotPlay);
    row.SetScheduleDataNotPlay(true, Date(2030, 5, 2), ConfTeamEnum::NYY, ConfTeamEnum::BAL);
    EXPECT_TRUE(row.IsNotPlay) << "set again as not played";
    EXPECT_EQ(std::make_tuple(row.IsOutOfRegion, row.AwayTeamCode, row.HomeTeamCode),
              std::make_tuple(true, ConfTeamEnum::NYY, ConfTeamEnum::BAL));
}

TEST_F(ScheduleRowTest, DivisionNameIsTheConfiguredNameElseTheDefaultText) {
    DTOs::ClubScheduleItemDto row(1);
    const std::pair<ConfDivisionEnum, std::string> cases[] = {
        {ConfDivisionEnum::EAST, "East"},
        {ConfDivisionEnum::None, std::string(StateTexts::DtoDefaultText)},
        {ConfDivisionEnum::WEST, std::string(StateTexts::DtoDefaultText)},  // not configured
    };
    for (const auto& [division, name] : cases) {
        // The same row is used for all cases, so the name has to follow the latest division.
        row.SetDivision(division);
        EXPECT_EQ(row.DivisionName(), name) << EnumToString(division);
    }
}

TEST(MainUIDtoTest, RadarValuesAreReadFromTheCurrentRoleOnEveryRead) {
    // Drops a manager left by an earlier test, whose role would spoil the check for a missing one.
    Data::DataManager::Destroy();
    DTOs::MainUIDto dto;
    EXPECT_TRUE(dto.PropertyGraphValue().empty()) << "no role yet";
    auto role = std::make_shared<Data::RoleMiniData>();
    Data::DataManager::Instance().RoleMiniData = role;
    role->SetHexagonData(ConfHexagonEnum::B1, 0.5f);
    EXPECT_EQ(dto.PropertyGraphValue(), role->GetHexagons());
    role->SetHexagonData(ConfHexagonEnum::B1, 0.75f);
    // One copy is kept so that begin and end in the search below belong to the same vector.
    const std::vector<float> values = dto.PropertyGraphValue();
    EXPECT_EQ(values, role->GetHexagons());
    // Shows that the new value really arrived; the comparison above would also pass if both lists
    // were unchanged.
    EXPECT_NE(std::find(values.begin(), values.end(), 0.75f), values.end());
    Data::DataManager::Destroy();
}

TEST(VOSelectRoleItemDataTest, APlaceShowsItsRoleOrIsFreeOrLocked) {
    Platform::EngineLog::SetStderrEnabled(false);
    Platform::EngineLog::ClearRecent();
    ConfRoles start;
    start.Id = 3;
    start.Icon = "RoleIcon/3";
    start.Number = 27;
    start.NumberColor = "#FF0000";
    Testing::UseConfigRows<ConfRoles>({start});
    auto role = std::make_shared<Data::RoleMiniData>();
    // The icon and number come from the configured row with this id, 3, and not from roleId, which
    // is 9.
    role->SetStartRoleId(3);
    role->roleId = 9;
    role->age = 24;
    role->position = -1;
    role->SetName("Kai");
    role->isRetire = true;

    VOSelectRoleItemData shown(false, role);
    EXPECT_EQ(std::make_tuple(shown.isCreateSlot, shown.roleId, shown.age, shown.position, shown.roleName, shown.retire),
              std::make_tuple(false, 9, 24, Sim::Position::None, std::string("Kai"), true));
    // The configured colour #FF0000 arrives as fractions from 0 to 1: red 1.0, green 0.0.
    EXPECT_EQ(std::make_tuple(shown.icon, shown.number, shown.NumberColor.r, shown.NumberColor.g),
              std::make_tuple(std::string("RoleIcon/3"), 27, 1.0f, 0.0f));
    EXPECT_EQ(Testing::ErrorLines(), 0);

    // Asking for a create slot and passing a role contradict each other; the role is shown and one
    // error is logged.
    VOSelectRoleItemData both(true, role);
    EXPECT_FALSE(both.isCreateSlot) << "the role wins";
    EXPECT_EQ(both.roleId, 9);
    EXPECT_EQ(Testing::ErrorLines(), 1);

    for (bool locked : {false, true}) {
        VOSelectRoleItemData place(locked, nullptr);
        // Without a role, isCreateSlot simply takes the first argument, and roleId is -1. The
        // position is C here, unlike the None that a role's position of -1 gives above.
        EXPECT_EQ(std::make_tuple(place.isCreateSlot, place.roleId, place.position), std::make_tuple(locked, -1, Sim::Position::C));
    }
    ConfigManger::Destroy();
    Platform::EngineLog::SetStderrEnabled(true);
}

}  // namespace
}  // namespace Pellagon
