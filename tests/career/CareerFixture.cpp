/*
 * Prepares and clears the shared world of the career tests: a logged-in role, a small
 * configuration, a fixed clock and doubles for the managers around it. What SetUp places in
 * process-wide slots, TearDown takes out again, so that no test sees the doubles of another.
 */
#include "career/CareerFixture.h"

namespace Pellagon::Testing {

void CareerTest::SetUp() {
    RoleRulesTest::SetUp();
    UseConfiguration();
    SetClock(2031, 6, 1);
    GameLogic::RoleManager::UseSteps(steps_);
    GameLogic::Substitute<IAbilityManager>(abilities_);
    GameLogic::Substitute<IAchvManager>(achievements_);
    GameLogic::Substitute<IContractManager>(contracts_);
    GameLogic::Substitute<IEquipManager>(std::make_shared<FakeEquipManager>());
    // Destroyed so that their next use starts from a new instance without the state of an earlier
    // test.
    GameLogic::GameManager::Destroy();
    GameLogic::ItemManager::Destroy();
}

void CareerTest::TearDown() {
    GameLogic::RoleManager::UseSteps(nullptr);
    GameLogic::Substitute<IAbilityManager>(nullptr);
    GameLogic::Substitute<IAchvManager>(nullptr);
    GameLogic::Substitute<IContractManager>(nullptr);
    GameLogic::Substitute<IEquipManager>(nullptr);
    GameLogic::GameManager::Destroy();
    Platform::Clock::SetSource(nullptr);
    RoleRulesTest::TearDown();
}

// The whole configuration is dropped first, so tables set by an earlier call do not survive.
// Without club or texts the table is there but empty, which lets a test see a failed lookup.
void CareerTest::UseConfiguration(bool withClub, bool withTexts) {
    ConfigManger::Destroy();
    ConfTeam club = Club(ConfTeamEnum::NYY, 1, 1, ConfMatchEnum::CLB);
    club.ShortName = "New York";
    UseConfigRows<ConfTeam>(withClub ? std::vector<ConfTeam>{club} : std::vector<ConfTeam>{});
    ConfMainTextMsg salary, welcome;
    salary.Id = EnumValue(ConfMainTextMsgEnum::PAY_SALARY);
    salary._text = "{0} paid {1}";
    welcome.Id = EnumValue(ConfMainTextMsgEnum::WELCOME_TO_CLUB);
    welcome._text = "Welcome to {club}!";
    UseConfigRows<ConfMainTextMsg>(withTexts ? std::vector<ConfMainTextMsg>{salary, welcome}
                                             : std::vector<ConfMainTextMsg>{});
    std::vector<ConfAge> ages;
    for (int age = 18; age <= 40; ++age) {
        ConfAge row;
        row.Id = age;
        row.Age = age;
        ages.push_back(row);
    }
    UseConfigRows<ConfAge>(std::move(ages));
}

// Changes that were not saved are lost here, and references taken before the call no longer belong
// to the current manager.
Data::DataManager& CareerTest::ReloadedData() {
    Data::DataManager::Destroy();
    Manager().LoadAllData();
    return Manager();
}

// The clock stands still at this moment until it is set again.
void CareerTest::SetClock(int year, int month, int day, int hour) {
    auto utc = std::chrono::sys_days{std::chrono::year{year} / month / day} + std::chrono::hours{hour};
    Platform::Clock::SetSource(std::make_shared<Platform::FixedClock>(utc));
}

}  // namespace Pellagon::Testing
