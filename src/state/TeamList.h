#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "state/TeamData.h"

namespace Pellagon {

// The club lines of one match day in pairing order: the visitor's line, then the home club's, for
// each pairing. Not saved.
class TeamList {
public:
    std::vector<std::shared_ptr<TeamData>> _teams;
    std::unordered_map<int, std::shared_ptr<TeamData>> _cache;  // club -> its latest line

    // The line cached for the club, or nullptr.
    std::shared_ptr<TeamData> Find(int teamCode) const {
        auto found = _cache.find(teamCode);
        return found == _cache.end() ? nullptr : found->second;
    }
    // A later line of the same club takes over the cache entry.
    void Add(std::shared_ptr<TeamData> team) {
        _cache[team->teamCode] = team;
        _teams.push_back(std::move(team));
    }
    int Count() const { return static_cast<int>(_teams.size()); }
    const std::shared_ptr<TeamData>& operator[](int index) const { return _teams.at(static_cast<std::size_t>(index)); }
    // Replaces the line in the list; the cache keeps what it had.
    void Set(int index, std::shared_ptr<TeamData> team) { _teams.at(static_cast<std::size_t>(index)) = std::move(team); }

    auto begin() const { return _teams.begin(); }
    auto end() const { return _teams.end(); }
};

}  // namespace Pellagon
