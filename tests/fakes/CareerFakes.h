#pragma once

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
};

// Records the tips shown to the player.
class FakeCareerScreens : public ICareerScreens {
public:
    std::vector<std::string> tips;
    void ShowTip(const std::string& text) override { tips.push_back(text); }
};

}  // namespace Pellagon::Testing
