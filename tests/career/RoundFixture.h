#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "career/GameLogic.h"
#include "career/RoundManager.h"
#include "career/RoundSteps.h"
#include "fakes/ManagerFakes.h"
#include "foundation/config/records/ConfEvent.h"
#include "foundation/config/records/ConfMatchCD.h"
#include "foundation/config/records/ConfTimeline.h"
#include "foundation/util/TimeUtils.h"
#include "platform/Clock.h"
#include "state/DayEventResults.h"
#include "state/EventResult.h"
#include "state/rules/RulesFixture.h"

namespace Pellagon::Testing {

// The round's own steps, scripted: each notes itself in the journal, and a test may give any of
// them something to do on a given date.
class ScriptedSteps : public RoundSteps, public Journaled {
public:
    std::map<Date, std::function<void()>> onBattleDay;  // run by CheckTodayBattle on that date
    std::function<void()> onClear;
    std::function<void(const ConfRow<ConfEvent>&)> onEvent;  // run by TrigEvent

    void ClearTodayBattleData() override {
        Note("ClearTodayBattleData");
        if (onClear)
            onClear();
    }
    void CheckTodayBattle() override {
        Note("CheckTodayBattle");
        if (auto found = onBattleDay.find(FastLink::Today()); found != onBattleDay.end())
            found->second();
    }
    void TrigEvent(const ConfRow<ConfEvent>& event) override {
        Note("TrigEvent " + std::to_string(event->Id));
        if (onEvent)
            onEvent(event);
    }
    void RemoveExpiredMessages() override { Note("RemoveExpiredMessages"); }
    void CheckUserChoose() override { Note("CheckUserChoose"); }
    void CheckTrain(const Date&, int days) override { Note("CheckTrain " + std::to_string(days)); }
};

// A CLB role aged 20, born 1 March 2030, on Friday 20 September 2030, with scripted steps and
// journaling doubles of the role and contract managers; the configuration has a cool-down row of
// no length for its age, no timeline and a fixed start-up clock.
class RoundTest : public RoleRulesTest {
protected:
    void SetUp() override {
        RoleRulesTest::SetUp();
        Manager().DayEventResult = std::make_shared<Data::DayEventResults>();
        summary_->leagueLevel = ConfMatchEnum::CLB;
        summary_->age = 20;
        role_->birthDate = Date(2030, 3, 1);
        role_->today = Date(2030, 9, 20);
        clock_ = std::make_shared<Platform::FixedClock>(std::chrono::sys_days{std::chrono::year{2031} / 1 / 1});
        Platform::Clock::SetSource(clock_);
        TimeUtils::Startup();
        SetCoolDown(20, 0, true);
        UseTimeline({}, {});
        for (Journaled* double_ : std::initializer_list<Journaled*>{steps_.get(), roles_.get(), contracts_.get()})
            double_->journal = &journal_;
        GameLogic::Substitute<IRoleManager>(roles_);
        GameLogic::Substitute<IContractManager>(contracts_);
        GameLogic::RoundManager::UseSteps(steps_);
        GameLogic::RoundManager::Destroy();
    }
    void TearDown() override {
        GameLogic::RoundManager::UseSteps(nullptr);
        GameLogic::RoundManager::Destroy();
        GameLogic::Substitute<IRoleManager>(nullptr);
        GameLogic::Substitute<IContractManager>(nullptr);
        Platform::Clock::SetSource(nullptr);
        TimeUtils::Startup();
        RoleRulesTest::TearDown();
    }

    static void SetCoolDown(int age, int seconds, bool canClear) {
        ConfMatchCD row;
        row.Id = age;
        row.Age = age;
        row.CdTime = seconds;
        row.CanClear = canClear;
        UseConfigRows<ConfMatchCD>({row});
    }
    // Timeline entries (id, event, age, month, day, invalid) and events (id, match).
    static void UseTimeline(std::vector<ConfTimeline> entries, std::vector<std::pair<int, ConfMatchEnum>> events) {
        UseConfigRows<ConfTimeline>(std::move(entries));
        std::vector<ConfEvent> rows;
        for (auto [id, match] : events) {
            ConfEvent event;
            event.Id = id;
            event.EventTypeId = EnumValue(ConfEventTypeEnum::TextEvent);
            event.MatchId = EnumValue(match);
            rows.push_back(event);
        }
        UseConfigRows<ConfEvent>(std::move(rows));
    }
    static ConfTimeline Entry(int id, int eventId, int month, int day, int age = 0, bool invalid = false) {
        ConfTimeline entry;
        entry.Id = id;
        entry.EventId = eventId;
        entry.Month = month;
        entry.Day = day;
        entry.Age = age;
        entry.Invalid = invalid;
        return entry;
    }

    static IRoundManager& Round() { return GameLogic::RoundMgr(); }
    GameState Play(bool save = false) {
        Round().ResetNextResult();
        Round().Next(summary_->leagueLevel, save);
        return Round().NextResult();
    }
    int DaysPlayed() const {
        auto calls = journal_.Calls();
        return static_cast<int>(std::count(calls.begin(), calls.end(), "AddGameDay"));
    }
    // Adds a result of that kind to the round's results on the given date.
    void ResultOn(const Date& day, ConfEventTypeEnum type, bool pause) {
        steps_->onBattleDay[day] = [type, pause] {
            auto result = std::make_shared<EventResult>(type);
            result->Pause = pause;
            FastLink::Result()->SafeAdd(result);
        };
    }

    CallJournal journal_;
    std::shared_ptr<ScriptedSteps> steps_ = std::make_shared<ScriptedSteps>();
    std::shared_ptr<FakeRoleManager> roles_ = std::make_shared<FakeRoleManager>();
    std::shared_ptr<FakeContractManager> contracts_ = std::make_shared<FakeContractManager>();
    std::shared_ptr<Platform::FixedClock> clock_;
};

}  // namespace Pellagon::Testing
