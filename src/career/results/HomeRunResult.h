#pragma once

#include <vector>

#include "career/results/HomeRunVs.h"
#include "state/EventResult.h"

namespace Pellagon {

// The home-run derby (event type 2011): its rounds, each a list of pairings.
class HomeRunResult : public EventResult {
public:
    std::vector<std::vector<HomeRunVs>> HomeRunVsList;

    explicit HomeRunResult(ConfRow<Pellagon::ConfEvent> event) : EventResult(std::move(event)) {}

    void SetHomeRunBatterList(std::vector<std::vector<HomeRunVs>> hrList) { HomeRunVsList = std::move(hrList); }
};

}  // namespace Pellagon
