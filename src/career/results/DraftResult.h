#pragma once

#include <vector>

#include "state/DraftPlayer.h"
#include "state/EventResult.h"

namespace Pellagon {

// A step of the draft: the invitation (event type 3002), the draft board (4002) or the promotion
// of a drafted role (7001).
class DraftResult : public EventResult {
public:
    explicit DraftResult(ConfRow<Pellagon::ConfEvent> event) : EventResult(std::move(event)) {}

    const std::vector<Data::DraftPlayer>& DraftPlayers() const { return draftPlayers_; }
    void SetDraftPlayers(std::vector<Data::DraftPlayer> players) { draftPlayers_ = std::move(players); }
    ConfEventTypeEnum DraftType() const { return EventType; }

private:
    std::vector<Data::DraftPlayer> draftPlayers_;
};

}  // namespace Pellagon
