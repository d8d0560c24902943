#pragma once

#include "career/CareerPorts.h"

// Doubles of the career logic's ports.
namespace Pellagon::Testing {

// Counts the registrations reported.
class FakeEventLog : public IEventLog {
public:
    int registrations = 0;
    void LogReg() override { ++registrations; }
};

}  // namespace Pellagon::Testing
