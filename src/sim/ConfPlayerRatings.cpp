/*
 * Rates each configured player row on first request and answers later requests from a shared
 * cache; one lock spans lookup, rating and insert, so no row is rated twice. A row must not be
 * null.
 */
#include "sim/ConfPlayerRatings.h"

#include <mutex>
#include <unordered_map>
#include <utility>

namespace Pellagon::Sim {

PlayerRating ConfPlayerRatings::Of(const std::shared_ptr<const ConfPlayer>& row) {
    static std::mutex lock;
    static std::unordered_map<const ConfPlayer*, std::pair<std::shared_ptr<const ConfPlayer>, PlayerRating>> cache;
    std::lock_guard guard(lock);
    auto found = cache.find(row.get());
    if (found != cache.end())
        return found->second.second;
    PlayerRating rating;
    rating.InitFromConfPlayer(*row, false);
    cache.emplace(row.get(), std::make_pair(row, rating));
    return rating;
}

}  // namespace Pellagon::Sim
