#pragma once

#include <memory>
#include <optional>
#include <vector>

namespace Pellagon {

// What the configuration queries read of the loaded save. The save's data manager lives in the
// layer above, which installs a source at start-up; without one no role is loaded. Either thread
// may read it.
class LoadedRoleLink {
public:
    class Source {
    public:
        virtual ~Source() = default;
        // The club id of the loaded role's summary; nullopt while no role is loaded.
        virtual std::optional<int> ClubId() const = 0;
        // The hexagon values of that role's summary in the map's order; nullopt for a role the
        // account does not list.
        virtual std::optional<std::vector<float>> Hexagons(int roleId) const = 0;
    };

    // nullptr removes the source again.
    static void Install(std::shared_ptr<const Source> source);

    static std::optional<int> ClubId();
    static std::optional<std::vector<float>> Hexagons(int roleId);
};

}  // namespace Pellagon
