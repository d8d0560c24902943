#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "career/CareerPorts.h"

// Doubles of the career logic's ports.
namespace Pellagon::Testing {

// Counts the registrations and records the diamond changes reported.
class FakeEventLog : public IEventLog {
public:
    struct Diamond {
        ItemChangeReason reason;
        int amount;
        bool operator==(const Diamond&) const = default;
    };
    int registrations = 0;
    std::vector<Diamond> diamonds;
    std::vector<std::pair<int, int>> honors;     // honour id, year
    std::vector<std::pair<int, int>> equipment;  // piece, new level
    void LogReg() override { ++registrations; }
    void LogDiamond(ItemChangeReason reason, int amount) override { diamonds.push_back({reason, amount}); }
    void LogHonor(int honorId, int year) override { honors.emplace_back(honorId, year); }
    void LogEquipment(int armorId, int level) override { equipment.emplace_back(armorId, level); }
    int stagePasses = 0;
    void LogStagePass() override { ++stagePasses; }
    std::vector<std::pair<int, int>> seasonStarts;  // competition, stage
    void CheckLogAgeSkillOnSeasonStart(int matchId, int stage) override { seasonStarts.emplace_back(matchId, stage); }
};

// Records the tips shown to the player.
class FakeCareerScreens : public ICareerScreens {
public:
    std::vector<std::string> tips;
    void ShowTip(const std::string& text) override { tips.push_back(text); }
};

// Records the screens the chain opens, as "CloseAll" or the screen id; screens named in refused
// do not open.
class FakePopScreens : public IPopScreens {
public:
    struct Shown {
        std::string screenId;
        std::shared_ptr<const PopProperties> properties;
    };
    std::vector<std::string> opened;
    std::vector<Shown> shown;
    std::vector<std::string> refused;
    void CloseAll() override { opened.push_back("CloseAll"); }
    bool Show(const std::string& screenId, std::shared_ptr<const PopProperties> properties) override {
        if (std::find(refused.begin(), refused.end(), screenId) != refused.end())
            return false;
        opened.push_back(screenId);
        shown.push_back({screenId, std::move(properties)});
        return true;
    }
};

}  // namespace Pellagon::Testing
