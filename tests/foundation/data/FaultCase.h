#pragma once

#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "foundation/data/DataValidator.h"
#include "platform/EngineLog.h"

namespace Pellagon::DataTests {

// One faulty fixture folder and the fault the validator must report for it.
struct FaultCase {
    const char* fixture;
    FaultKind kind;
    const char* table;
    const char* row;  // empty: any row
    const char* column;
};

inline std::ostream& operator<<(std::ostream& out, const FaultCase& c) { return out << c.fixture; }

inline bool Reports(const DataValidator& data, const FaultCase& expected) {
    const auto& faults = data.Faults();
    return std::any_of(faults.begin(), faults.end(), [&](const DataFault& fault) {
        return fault.kind == expected.kind && fault.table == expected.table && fault.column == expected.column &&
               (std::string(expected.row).empty() || fault.row == expected.row);
    });
}

// The faults make the reader log errors on purpose; keep them off the console.
class FaultTest : public testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override { Platform::EngineLog::SetStderrEnabled(false); }
    void TearDown() override { Platform::EngineLog::SetStderrEnabled(true); }
};

}  // namespace Pellagon::DataTests
