/*
 * Keeps a list of players beside its event; the list is empty until SetHOFPlayers moves one in,
 * and a later call replaces the whole list.
 */
#pragma once

#include <vector>

#include "state/EventResult.h"
#include "state/HOFPlayer.h"

namespace Pellagon {

// This year's Hall of Fame (event type 4001).
class HOFResult : public EventResult {
public:
    explicit HOFResult(ConfRow<Pellagon::ConfEvent> event) : EventResult(std::move(event)) {}

    const std::vector<HOFPlayer>& HOFPlayers() const { return hofPlayers_; }
    void SetHOFPlayers(std::vector<HOFPlayer> hofPlayers) { hofPlayers_ = std::move(hofPlayers); }

private:
    std::vector<HOFPlayer> hofPlayers_;
};

}  // namespace Pellagon
