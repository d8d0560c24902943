#pragma once

#include <utility>

namespace Pellagon {

// One entry of a shake bucket: its weight, its payload and whether the current GetN drew it.
template <class T>
struct RandBucketItem {
    RandBucketItem(int weight, T param) : weight(weight), param(std::move(param)) {}

    int weight;
    T param;
    int Hit = 0;
};

}  // namespace Pellagon
