#pragma once

#include <vector>

#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// How often the role won each honour.
struct HonorData {
    OrderedMap<ConfHonorEnum, int> _honorDict;

    void AddHonor(ConfHonorEnum id) { _honorDict[id] += 1; }
    int GetHonorCount(ConfHonorEnum id) const {
        const int* count = _honorDict.Find(id);
        return count ? *count : 0;
    }
    std::vector<ConfHonorEnum> GetAllHonors() const {
        std::vector<ConfHonorEnum> ids;
        for (const auto& [id, count] : _honorDict)
            ids.push_back(id);
        return ids;
    }
};
SAVE_KEYS(HonorData, KEY(0, _honorDict));

}  // namespace Pellagon::Data
