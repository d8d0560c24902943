#pragma once

#include "foundation/util/RandBucketItem.h"
#include "foundation/util/XShake.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace Pellagon {

// A weighted draw over entries in insertion order: GetOne draws with replacement, GetN draws
// distinct entries. Every operation holds the bucket's lock, so two threads may share one.
template <class T>
class XShakeBucket {
public:
    // Gives a uniform integer from low to high, both included; tests pass their own.
    using Draw = std::function<int(int low, int high)>;

    XShakeBucket() = default;
    XShakeBucket(const XShakeBucket& other) {
        std::lock_guard lock(other.mutex_);
        _list = other._list;
        _totalWeight = other._totalWeight;
    }
    XShakeBucket& operator=(const XShakeBucket& other) {
        if (this != &other) {
            std::scoped_lock lock(mutex_, other.mutex_);
            _list = other._list;
            _totalWeight = other._totalWeight;
        }
        return *this;
    }

    // A weight of 0 or less is ignored; one payload may be added several times.
    void AddItem(int weight, T param) {
        if (weight <= 0)
            return;
        std::lock_guard lock(mutex_);
        _list.emplace_back(weight, std::move(param));
        _totalWeight += weight;
    }

    // Removes the first entry whose payload equals param.
    void RemoveItem(const T& param) {
        std::lock_guard lock(mutex_);
        for (auto it = _list.begin(); it != _list.end(); ++it) {
            if (it->param == param) {
                _totalWeight -= it->weight;
                _list.erase(it);
                return;
            }
        }
    }

    void Reset() {
        std::lock_guard lock(mutex_);
        _list.clear();
        _totalWeight = 0;
    }

    int GetCount() const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(_list.size());
    }

    int TotalWeight() const {
        std::lock_guard lock(mutex_);
        return _totalWeight;
    }

    void ClearHit() {
        std::lock_guard lock(mutex_);
        ClearHitLocked();
    }

    // One payload, chance by weight; the empty value of T when the bucket is empty.
    T GetOne() const { return GetOne(XShake::GetPointBetween); }
    T GetOne(const Draw& draw) const {
        std::lock_guard lock(mutex_);
        if (_list.empty())
            return T{};
        auto index = IndexReaching(draw(1, _totalWeight), false);
        return index ? _list[*index].param : T{};
    }

    // Up to n distinct payloads in the order drawn; each round's chance follows the weights left.
    std::vector<T> GetN(int n) { return GetN(n, XShake::GetPointBetween); }
    std::vector<T> GetN(int n, const Draw& draw) {
        std::lock_guard lock(mutex_);
        ClearHitLocked();
        std::vector<T> result;
        int remaining = _totalWeight;
        for (int round = 0; round < n; ++round) {
            auto index = IndexReaching(draw(1, remaining), true);
            if (!index)
                continue;
            Item& item = _list[*index];
            item.Hit = 1;
            result.push_back(item.param);
            remaining -= item.weight;
        }
        return result;
    }

private:
    using Item = RandBucketItem<T>;

    void ClearHitLocked() {
        for (Item& item : _list)
            item.Hit = 0;
    }

    // The first entry at which the running sum of weights reaches the draw; entries already drawn
    // in this GetN count for nothing when skipDrawn.
    std::optional<std::size_t> IndexReaching(int drawn, bool skipDrawn) const {
        int sum = 0;
        for (std::size_t i = 0; i < _list.size(); ++i) {
            if (skipDrawn && _list[i].Hit == 1)
                continue;
            sum += _list[i].weight;
            if (sum >= drawn)
                return i;
        }
        return std::nullopt;
    }

    mutable std::mutex mutex_;
    std::vector<Item> _list;
    int _totalWeight = 0;
};

}  // namespace Pellagon
