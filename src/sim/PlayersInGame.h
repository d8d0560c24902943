#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "sim/PlayerInGame.h"

namespace Pellagon::Sim {

// A side's players by id, in the order they entered. A side holds a dozen or two, so a flat list
// searched in order is quicker than any hashing, and one reserve covers a whole game.
class PlayersInGame {
public:
    using value_type = std::pair<int, PlayerInGame>;

    PlayersInGame() { entries_.reserve(Capacity); }

    const PlayerInGame* Find(int pid) const {
        auto it = Locate(pid);
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool contains(int pid) const { return Find(pid) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Inserts or replaces; a new id goes last.
    void Set(int pid, PlayerInGame player) {
        auto it = Locate(pid);
        if (it != entries_.end())
            it->second = std::move(player);
        else
            entries_.emplace_back(pid, std::move(player));
    }
    // Removes an id, keeping the order of the others.
    void erase(int pid) {
        auto it = Locate(pid);
        if (it != entries_.end())
            entries_.erase(it);
    }

    auto begin() { return entries_.begin(); }
    auto end() { return entries_.end(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // Every player of a club's roster and the role's own.
    static constexpr std::size_t Capacity = 32;

    std::vector<value_type>::iterator Locate(int pid) {
        return std::find_if(entries_.begin(), entries_.end(), [pid](const value_type& e) { return e.first == pid; });
    }
    std::vector<value_type>::const_iterator Locate(int pid) const {
        return std::find_if(entries_.begin(), entries_.end(), [pid](const value_type& e) { return e.first == pid; });
    }

    std::vector<value_type> entries_;
};

}  // namespace Pellagon::Sim
