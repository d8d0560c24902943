#pragma once

#include <optional>
#include <string>
#include <vector>

#include "career/results/HomeRunVs.h"

namespace Pellagon::DTOs {

// The home-run derby screen: its rounds of pairings and the winner's name.
class HomeRunUIDto {
public:
    std::string Screen1WinnerPlayerName;

    const std::vector<std::vector<HomeRunVs>>& HomeRunVsListList() const { return _rounds; }

    // The winner is the winner of the last round's first pairing. No round, or a last round
    // without a pairing, leaves the name empty and logs an error. A list given as none is kept empty.
    void SetDataScreen1(std::optional<std::vector<std::vector<HomeRunVs>>> rounds);

private:
    std::vector<std::vector<HomeRunVs>> _rounds;
};

}  // namespace Pellagon::DTOs
