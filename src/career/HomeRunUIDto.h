#pragma once

#include <string>
#include <vector>

#include "career/results/HomeRunVs.h"

namespace Pellagon::DTOs {

// The home-run derby screen: its rounds of pairings and the derby's winner.
class HomeRunUIDto {
public:
    std::string Screen1WinnerPlayerName;

    const std::vector<std::vector<HomeRunVs>>& HomeRunVsListList() const { return homeRunVsListList_; }

    // Keeps the rounds and names the winner of the last round's first pairing. Without a round, a
    // pairing in the last one or a winner there, it logs an error and leaves the name empty.
    void SetDataScreen1(std::vector<std::vector<HomeRunVs>> rounds);

private:
    std::vector<std::vector<HomeRunVs>> homeRunVsListList_;
};

}  // namespace Pellagon::DTOs
