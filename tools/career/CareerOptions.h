#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>

#include "foundation/config/enums/ConfMatchEnum.h"
#include "foundation/config/enums/PlayerDuty.h"

namespace Pellagon::CareerRun {

// The headless career's command line:
//   pellagon_career [--seed N] [--duty pitcher|batter] [--league CLB|MiPB|MPB] [--seeds K] [--data-dir DIR]
// A flag's value follows it or its '=' sign.
struct CareerOptions {
    std::uint32_t seed = 1;
    std::optional<PlayerDuty> duty;       // none: each career's seed chooses
    ConfMatchEnum league = ConfMatchEnum::CLB;
    int seeds = 1;                        // careers played, from seed on
    std::optional<std::filesystem::path> dataDir;  // none: a new temporary folder

    // args without the program's name; UsageError names the flag and the valid values.
    static CareerOptions Parse(std::span<const std::string_view> args);
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Pellagon::CareerRun
