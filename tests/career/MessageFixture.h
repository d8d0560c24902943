/*
 * Base fixture for message tests: it gives the role a fixed name, duty and position, and offers
 * helpers to replace the kind and template tables and to read back messages and log lines. Tests
 * derive from it and swap the tables before calling the code under test.
 */
#pragma once

#include <string>
#include <vector>

#include "career/MessageKinds.h"
#include "fakes/ScopedFill.h"
#include "career/MessageManager.h"
#include "foundation/config/records/ConfMainMsg.h"
#include "foundation/config/records/ConfMainMsgType.h"
#include "career/CareerFixture.h"
#include "platform/EngineLog.h"

namespace Pellagon::Testing {

// A logged-in batter "Kai" at SS of NYY on 1 June 2030, every message kind with the icon
// "icon_<id>" and three days of life, the message kinds registered and no templates.
class MessageTest : public CareerTest {
protected:
    // A member, so the registration is made before SetUp runs.
    ScopedFill<MessageKinds> messageKinds_{StatePorts::MessageKinds};

    void SetUp() override {
        CareerTest::SetUp();
        summary_->name = "Kai";
        summary_->duty = EnumValue(PlayerDuty::BATTER);
        summary_->position = EnumValue(Sim::Position::SS);
        UseKinds(EnumEntries<ConfMainMsgTypeEnum>().size());
        UseTemplates({});
        // Last, so that lines logged during the set-up cannot satisfy a later search in Logged.
        Platform::EngineLog::ClearRecent();
    }

    // The first `count` kinds have a ConfMainMsgType row.
    static void UseKinds(std::size_t count) {
        std::vector<ConfMainMsgType> kinds;
        for (const auto& entry : EnumEntries<ConfMainMsgTypeEnum>()) {
            // Checked before a row is added, so a count of 0 leaves the table empty.
            if (kinds.size() == count)
                break;
            ConfMainMsgType row;
            row.Id = EnumValue(entry.value);
            row.Icon = "icon_" + std::to_string(row.Id);
            row.ExpireDays = 3;
            kinds.push_back(row);
        }
        UseConfigRows<ConfMainMsgType>(std::move(kinds));
    }
    static ConfMainMsg Template(ConfMainMsgTypeEnum kind, std::string compare, int value, std::string content,
                                bool won = false) {
        // Counts on across calls and tests, so no two templates share an id, even those with the
        // same kind and value.
        static int id = 0;
        ConfMainMsg row;
        row.Id = ++id;
        row.MsgType = EnumToString(kind);
        row.CompareType = std::move(compare);
        row.TrigValue = value;
        row._content = std::move(content);
        row.BattleWin = won;
        return row;
    }
    static void UseTemplates(std::vector<ConfMainMsg> rows) { UseConfigRows<ConfMainMsg>(std::move(rows)); }

    // The role's live list, not a copy, so it follows later additions and clearing.
    const std::vector<std::shared_ptr<MessageBase>>& Messages() const { return role_->AllMessage(); }
    static std::string Logged() {
        std::string logged;
        for (const auto& line : Platform::EngineLog::RecentLines())
            logged += line + "\n";
        return logged;
    }
};

}  // namespace Pellagon::Testing
