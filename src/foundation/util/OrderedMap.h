#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Pellagon {

// A map that iterates in insertion order; assigning an existing key keeps its place. Used wherever
// the order of entries is observed (saved maps, "in map order" queries).
template <typename K, typename V, typename Hash = std::hash<K>>
class OrderedMap {
public:
    using value_type = std::pair<K, V>;
    using iterator = typename std::vector<value_type>::iterator;
    using const_iterator = typename std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> init) {
        for (const auto& [k, v] : init)
            (*this)[k] = v;
    }

    V& operator[](const K& key) {
        auto it = index_.find(key);
        if (it != index_.end())
            return entries_[it->second].second;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, V{});
        return entries_.back().second;
    }

    V& at(const K& key) {
        auto* value = Find(key);
        if (value == nullptr)
            throw std::out_of_range("OrderedMap: missing key");
        return *value;
    }
    const V& at(const K& key) const { return const_cast<OrderedMap*>(this)->at(key); }

    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    bool contains(const K& key) const { return index_.contains(key); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Inserts or replaces; a new key goes last.
    void Set(const K& key, V value) { (*this)[key] = std::move(value); }

    // Removes a key, keeping the order of the others; false when it was not there.
    bool erase(const K& key) {
        auto it = index_.find(key);
        if (it == index_.end())
            return false;
        std::size_t pos = it->second;
        index_.erase(it);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
        for (auto& [k, i] : index_)
            if (i > pos)
                --i;
        return true;
    }

    void clear() {
        entries_.clear();
        index_.clear();
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }

    bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

private:
    std::vector<value_type> entries_;
    std::unordered_map<K, std::size_t, Hash> index_;
};

}  // namespace Pellagon
