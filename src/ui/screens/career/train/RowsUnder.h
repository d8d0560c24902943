#pragma once

#include "platform/Scene.h"

#include <vector>

namespace Pellagon {

// The rows of that type a template places under parent, in order.
template <class Row>
std::vector<Row*> RowsUnder(const Platform::GameObject& parent) {
    std::vector<Row*> rows;
    for (const auto& child : parent.Children())
        if (auto* row = child->GetComponent<Row>())
            rows.push_back(row);
    return rows;
}

}  // namespace Pellagon
