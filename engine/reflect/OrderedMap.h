#pragma once
// A dictionary that keeps insertion order: JSON objects and the general string-keyed dictionary.
// Entries live in one vector in order; past a handful of entries an open-addressing table of indices
// finds keys without duplicating them. Chosen over a node map plus a list because reads and ordered walks
// dominate (JSON writing, field lookup) and most objects are small. The table's size follows from the
// entry count, so the map is one vector and one pointer: it sits inside every Variant, whose size it sets.
// Unlike std::map, inserting or erasing invalidates iterators and references, and keys must not be
// changed through an iterator.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <class K, class V>
class OrderedMap {
 public:
  using key_type = K;
  using mapped_type = V;
  using value_type = std::pair<K, V>;
  using iterator = typename std::vector<value_type>::iterator;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(const OrderedMap& other) : entries_(other.entries_) { Rebuild(); }
  OrderedMap(OrderedMap&& other) noexcept = default;
  OrderedMap& operator=(const OrderedMap& other) {
    if (this != &other) *this = OrderedMap(other);  // a copy that fails half-way leaves this one whole
    return *this;
  }
  OrderedMap& operator=(OrderedMap&& other) noexcept = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const value_type& entry : entries)
      insert_or_assign(entry.first, entry.second);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  iterator begin() { return entries_.begin(); }
  iterator end() { return entries_.end(); }
  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  void reserve(std::size_t count) { entries_.reserve(count); }
  void clear() {
    entries_.clear();
    slots_.reset();
  }

  // Q is K, or std::string_view for string keys (lookup without building a string).
  template <class Q = K>
  iterator find(const Q& key) {
    const std::size_t index = IndexOf(key);
    return index == kNone ? end() : begin() + static_cast<std::ptrdiff_t>(index);
  }
  template <class Q = K>
  const_iterator find(const Q& key) const {
    const std::size_t index = IndexOf(key);
    return index == kNone ? end() : begin() + static_cast<std::ptrdiff_t>(index);
  }
  template <class Q = K>
  bool contains(const Q& key) const {
    return IndexOf(key) != kNone;
  }

  template <class Q = K>
  V& at(const Q& key) {
    return const_cast<V&>(std::as_const(*this).at(key));
  }
  template <class Q = K>
  const V& at(const Q& key) const {
    const std::size_t index = IndexOf(key);
    if (index == kNone) throw std::out_of_range("The given key was not present in the dictionary.");
    return entries_[index].second;
  }

  V& operator[](const K& key) { return try_emplace(key).first->second; }
  V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

  // Inserts at the end unless the key is present; `second` tells whether it inserted.
  template <class KeyArg, class... Args>
  std::pair<iterator, bool> try_emplace(KeyArg&& key, Args&&... args) {
    const std::size_t index = IndexOf(key);
    if (index != kNone) return {begin() + static_cast<std::ptrdiff_t>(index), false};
    entries_.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::forward<KeyArg>(key)),
                          std::forward_as_tuple(std::forward<Args>(args)...));
    Indexed(entries_.size() - 1);
    return {end() - 1, true};
  }
  std::pair<iterator, bool> insert(value_type entry) {
    return try_emplace(std::move(entry.first), std::move(entry.second));
  }
  template <class KeyArg, class Value>
  std::pair<iterator, bool> insert_or_assign(KeyArg&& key, Value&& value) {
    auto result = try_emplace(std::forward<KeyArg>(key));
    result.first->second = std::forward<Value>(value);
    return result;
  }

  // Appends the entries, moving from them; a key already present, or repeated among them, keeps its first
  // place and takes the later value (how JSON objects treat a repeated member name). One allocation at
  // the final size.
  void append_merging(std::span<value_type> entries) {
    entries_.reserve(entries_.size() + entries.size());
    // A filter of the keys so far: a batch rarely repeats a key, so most keys skip the search.
    std::uint64_t seen = 0;
    for (const value_type& entry : entries_)
      seen |= FilterBit(entry.first);
    for (value_type& entry : entries) {
      const std::uint64_t bit = FilterBit(entry.first);
      if ((seen & bit) != 0) {
        const std::size_t index = IndexOf(entry.first);
        if (index != kNone) {
          entries_[index].second = std::move(entry.second);
          continue;
        }
      }
      seen |= bit;
      entries_.push_back(std::move(entry));
      Indexed(entries_.size() - 1);
    }
  }

  // Later entries move up by one, keeping their order.
  template <class Q = K>
  requires(!std::is_convertible_v<const Q&, const_iterator>) std::size_t erase(const Q& key) {
    const std::size_t index = IndexOf(key);
    if (index == kNone) return 0;
    erase(begin() + static_cast<std::ptrdiff_t>(index));
    return 1;
  }
  iterator erase(const_iterator position) {
    auto next = entries_.erase(position);
    Rebuild();
    return next;
  }

  // Same keys with equal values, in any order.
  bool operator==(const OrderedMap& other) const {
    if (size() != other.size()) return false;
    for (const value_type& entry : entries_) {
      auto found = other.find(entry.first);
      if (found == other.end() || !(found->second == entry.second)) return false;
    }
    return true;
  }

 private:
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static constexpr std::size_t kLinearLimit = 16;  // up to this a scan beats hashing
  static constexpr std::size_t kMinSlots = 64;

  // The table for `count` entries: none while small, else a power of two at least twice the count.
  static std::size_t SlotCount(std::size_t count) {
    if (count <= kLinearLimit) return 0;
    std::size_t capacity = kMinSlots;
    while (capacity < count * 2)
      capacity *= 2;
    return capacity;
  }

  template <class Q>
  static std::size_t Hash(const Q& key) {
    if constexpr (std::is_convertible_v<const Q&, std::string_view>) {
      return std::hash<std::string_view>{}(std::string_view(key));
    } else {
      return std::hash<K>{}(key);
    }
  }

  static std::uint64_t FilterBit(const K& key) {
    if constexpr (std::is_convertible_v<const K&, std::string_view>) {
      const std::string_view text(key);
      if (text.empty()) return 1;
      const std::size_t mix = text.size() * 7 + static_cast<unsigned char>(text.front()) * 3 +
                              static_cast<unsigned char>(text.back());
      return std::uint64_t{1} << (mix & 63);
    } else {
      return ~std::uint64_t{0};
    }
  }

  template <class Q>
  std::size_t IndexOf(const Q& key) const {
    if (!slots_) {
      for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first == key) return i;
      }
      return kNone;
    }
    const std::size_t mask = SlotCount(entries_.size()) - 1;
    for (std::size_t slot = Hash(key) & mask; slots_[slot] != 0; slot = (slot + 1) & mask) {
      const std::size_t index = slots_[slot] - 1;
      if (entries_[index].first == key) return index;
    }
    return kNone;
  }

  // Adds the entry at `index` (the last one) to the table, growing or starting it when needed.
  void Indexed(std::size_t index) {
    const std::size_t count = entries_.size();
    if (count <= kLinearLimit) return;
    if (SlotCount(count) != SlotCount(count - 1)) {
      Rebuild();
      return;
    }
    Place(index);
  }

  void Rebuild() {
    const std::size_t capacity = SlotCount(entries_.size());
    if (capacity == 0) {
      slots_.reset();
      return;
    }
    slots_ = std::make_unique<std::uint32_t[]>(capacity);
    for (std::size_t i = 0; i < entries_.size(); ++i)
      Place(i);
  }

  void Place(std::size_t index) {
    const std::size_t mask = SlotCount(entries_.size()) - 1;
    std::size_t slot = Hash(entries_[index].first) & mask;
    while (slots_[slot] != 0)
      slot = (slot + 1) & mask;
    slots_[slot] = static_cast<std::uint32_t>(index + 1);
  }

  std::vector<value_type> entries_;
  std::unique_ptr<std::uint32_t[]> slots_;  // SlotCount() of index + 1 into entries_, 0 for free
};

}  // namespace engine
