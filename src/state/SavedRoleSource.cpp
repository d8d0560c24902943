/*
 * Answers both queries from the role summaries rather than the full career record, and turns a
 * summary that cannot be had into an empty optional instead of an error.
 */
#include "state/SavedRoleSource.h"

#include "state/DataManager.h"
#include "state/FastLink.h"
#include "state/RoleMiniData.h"

namespace Pellagon {

std::optional<int> SavedRoleSource::ClubId() const {
    std::shared_ptr<Data::RoleMiniData> summary = FastLink::RoleMiniData();
    return summary ? std::optional(summary->clubId) : std::nullopt;
}

std::optional<std::vector<float>> SavedRoleSource::Hexagons(int roleId) const {
    std::shared_ptr<Data::RoleMiniData> summary;
    if (!Data::DataManager::Instance().TryGetRoleMiniData(roleId, summary))
        return std::nullopt;
    return summary->GetHexagons();
}

}  // namespace Pellagon
