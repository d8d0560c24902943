/*
 * Counts honours in one dictionary and keeps the latest year of each in another, both saved with
 * the career.
 */
#pragma once

#include <vector>

#include "foundation/config/enums/ConfHonorEnum.h"
#include "foundation/util/OrderedMap.h"
#include "state/SaveKeys.h"

namespace Pellagon::Data {

// How often the role won each honour, and the year it last won each.
struct HonorData {
    OrderedMap<ConfHonorEnum, int> _honorDict;
    OrderedMap<ConfHonorEnum, int> _lastYearDict;

    // Leaves the year dictionary alone, so an honour added this way raises the count but not what
    // WonInYear reports.
    void AddHonor(ConfHonorEnum id) { _honorDict[id] += 1; }
    void AddHonor(ConfHonorEnum id, int year) {
        AddHonor(id);
        _lastYearDict[id] = year;
    }
    bool WonInYear(ConfHonorEnum id, int year) const {
        // Only the latest recorded year is kept: after wins recorded in 2027 and then 2029, asking
        // for 2027 gives false.
        const int* last = _lastYearDict.Find(id);
        return last && *last == year;
    }
    int GetHonorCount(ConfHonorEnum id) const {
        const int* count = _honorDict.Find(id);
        return count ? *count : 0;
    }
    std::vector<ConfHonorEnum> GetAllHonors() const {
        std::vector<ConfHonorEnum> ids;
        // AddHonor creates an entry together with its first win, so each key listed has been won;
        // repeat wins do not repeat the id.
        for (const auto& [id, count] : _honorDict)
            ids.push_back(id);
        return ids;
    }
};
SAVE_KEYS(HonorData, KEY(0, _honorDict), KEY(1, _lastYearDict));

}  // namespace Pellagon::Data
