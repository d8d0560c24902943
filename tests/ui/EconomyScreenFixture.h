/*
 * Gives tests of the economy screens a role whose clock, tables and diamond balance are known
 * before the test begins. SetUp installs a fixed clock, makes the settings readable, loads the
 * tables and then empties the reward queue and the purse; TearDown takes the clock and settings
 * back before the base fixture cleans up. Tests write account state through Account(), reckon
 * times from Now() and swap single table rows with EditRow.
 */
#pragma once

#include "CareerScreenFixture.h"
#include "foundation/config/records/Conf7Days.h"
#include "foundation/config/records/ConfAchv.h"
#include "foundation/config/records/ConfAchvGroup.h"
#include "foundation/config/records/ConfAchvPointReward.h"
#include "foundation/config/records/ConfBoxReward.h"
#include "foundation/config/records/ConfExchange.h"
#include "foundation/config/records/ConfShopBox.h"
#include "foundation/config/records/ConfShopDaily.h"
#include "foundation/config/AppSettings.h"
#include "foundation/config/DecodeUtil.h"
#include "platform/Clock.h"
#include "career/CareerPorts.h"
#include "career/GameLogic.h"
#include "fakes/CareerFakes.h"
#include "state/StatePorts.h"
#include "state/GameData.h"
#include "ui/shell/UIUtil.h"

#include <chrono>
#include <functional>
#include <memory>

namespace Pellagon::Testing {

// The diamond-spending screens over the logged-in role, with the shop, exchange, achievement and
// seven-day tables and the device clock held still.
class EconomyScreenTest : public CareerScreenTest {
protected:
    void SetUp() override {
        CareerScreenTest::SetUp();
        Platform::Clock::SetSource(clock_);
        // The prices are encoded numbers: their key comes with the shipped settings.
        std::filesystem::create_symlink(Platform::AppPaths::SourceDir() / "resources/settings.json",
                                        resources_.Path() / "settings.json");
        // Runs after the link is made, since the settings have to be in place when they are read
        // again.
        AppSettings::Reload();
        ConfigManger& config = ConfigManger::Instance();
        config.LoadTable<ConfShopBox>("ConfShopBox");
        config.LoadTable<ConfBoxReward>("ConfBoxReward");
        config.LoadTable<ConfShopDaily>("ConfShopDaily");
        config.LoadTable<ConfExchange>("ConfExchange");
        config.LoadTable<Conf7Days>("Conf7Days");
        config.LoadTable<ConfAchv>("ConfAchv");
        config.LoadTable<ConfAchvGroup>("ConfAchvGroup");
        config.LoadTable<ConfAchvPointReward>("ConfAchvPointReward");
        // The reward pop-up's queue outlives a test's screens.
        UIUtil::ClearAllRewardInQueue();
        // The balance is held encoded, so even zero has to pass through the encoder.
        Account().diamondEncode = DecodeUtilExtension::Encode(0);
        // Taken last, so errors logged during the set-up are not counted against the test.
        errorsBefore_ = Platform::EngineLog::ErrorCount();
    }
    void TearDown() override {
        Platform::Clock::SetSource(nullptr);
        AppSettings::Reload();
        CareerScreenTest::TearDown();
    }

    GameData& Account() { return *Manager().GameData; }
    // The held time of 1'900'000'000 still fits a signed 32-bit value, whose limit is
    // 2'147'483'647.
    std::int32_t Now() const { return static_cast<std::int32_t>(std::chrono::system_clock::to_time_t(clock_->UtcNow())); }
    // Rounds to the nearest frame at 60 a second: 0.5 s runs 30 frames, 0.01 s runs one.
    void Advance(double seconds) {
        for (int frames = static_cast<int>(seconds * 60 + 0.5); frames > 0; --frames)
            engine_.Frame();
    }
    static bool TipShown(std::string_view text) { return Logged({"tip", std::string(text)}); }

    // Replaces one row of T's table by an edited copy (none when edit is empty: the row goes).
    template <class T>
    static void EditRow(int id, std::function<void(T&)> edit) {
        auto& rows = ConfigManger::Instance().GetTable<T>()->GetList();
        for (auto row = rows.begin(); row != rows.end(); ++row) {
            if ((*row)->Id != id)
                continue;
            if (!edit) {
                rows.erase(row);
            } else {
                // The edit goes to a copy, so whoever still holds the old row sees no change.
                auto copy = std::make_shared<T>(**row);
                edit(*copy);
                *row = copy;
            }
            // Needed after the erase too, which leaves the iterator invalid.
            break;
        }
        ConfigManger::Instance().GetTable<T>()->ProcessData();
    }

    ScopedFill<FakeEventLog> eventLog_{CareerPorts::EventLog};
    ScopedGetter<IItemStock> items_{StatePorts::ItemMgr, +[]() -> IItemStock& { return GameLogic::ItemMgr(); }};
    std::shared_ptr<Platform::FixedClock> clock_ =
        std::make_shared<Platform::FixedClock>(std::chrono::system_clock::from_time_t(1'900'000'000));
};

}  // namespace Pellagon::Testing
