#pragma once

#include <string>
#include <vector>

#include "career/CareerPorts.h"

// Doubles of the career logic's ports.
namespace Pellagon::Testing {

// Counts the registrations reported.
class FakeEventLog : public IEventLog {
public:
    int registrations = 0;
    void LogReg() override { ++registrations; }
};

// Records the tips shown to the player.
class FakeCareerScreens : public ICareerScreens {
public:
    std::vector<std::string> tips;
    void ShowTip(const std::string& text) override { tips.push_back(text); }
};

}  // namespace Pellagon::Testing
