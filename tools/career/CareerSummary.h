#pragma once

#include <ostream>

#include "CareerDriver.h"

namespace Pellagon::CareerRun {

// The season-by-season summary of a career a player would read, then its totals, honours,
// Hall of Fame, retirement and the run's figures.
void PrintSummary(std::ostream& out, const CareerReport& report);

// A broken invariant: seed, round, date, the invariant and what was seen.
void PrintFault(std::ostream& out, const CareerReport& report);

}  // namespace Pellagon::CareerRun
