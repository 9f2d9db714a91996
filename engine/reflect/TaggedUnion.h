#pragma once
// A closed set of alternatives, like std::variant, for Variant's storage. Parsed JSON trees hold
// hundreds of thousands of values that are moved into place and destroyed in bulk; here copying, moving
// and destroying a trivially copyable alternative is a fixed-size byte copy or nothing, with no dispatch,
// and only the other alternatives take one call through a table. Alternatives must be nothrow movable,
// so there is no valueless state; a default-constructed union holds the first alternative.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

template <class... Ts>
class TaggedUnion {
  static_assert(sizeof...(Ts) > 0 && sizeof...(Ts) <= 64);
  static_assert((std::is_nothrow_move_constructible_v<Ts> && ...));

  using First = std::tuple_element_t<0, std::tuple<Ts...>>;
  static constexpr std::size_t kSize = std::max({sizeof(Ts)...});
  static constexpr std::size_t kAlign = std::max({alignof(Ts)...});

  template <class T>
  static constexpr std::size_t IndexOf() {
    std::size_t index = 0;
    std::size_t found = sizeof...(Ts);
    ((std::is_same_v<T, Ts> && found == sizeof...(Ts) ? found = index : ++index), ...);
    return found;
  }

  // The bytes a trivially copyable alternative can occupy: all a byte copy needs to take.
  static constexpr std::size_t kTrivialSize =
      std::max({std::size_t{1}, (std::is_trivially_copyable_v<Ts> ? sizeof(Ts) : std::size_t{1})...});

  static constexpr std::uint64_t kTrivialMask = [] {
    std::uint64_t mask = 0;
    std::size_t index = 0;
    ((mask |= (std::is_trivially_copyable_v<Ts> ? std::uint64_t{1} << index : 0), ++index), ...);
    return mask;
  }();

 public:
  template <class T>
  static constexpr bool kHolds = IndexOf<T>() < sizeof...(Ts);
  template <class T>
  static constexpr std::size_t kIndex = IndexOf<T>();

  TaggedUnion() { std::construct_at(Ptr<First>()); }
  template <class T>
  requires(kHolds<std::remove_cvref_t<T>>) TaggedUnion(T&& value) {
    using U = std::remove_cvref_t<T>;
    std::construct_at(Ptr<U>(), std::forward<T>(value));
    index_ = static_cast<std::uint8_t>(kIndex<U>);
  }
  TaggedUnion(const TaggedUnion& other) { CopyFrom(other); }
  TaggedUnion(TaggedUnion&& other) noexcept { MoveFrom(other); }
  // Both assignments take the new value aside first, so assigning a value held inside this one (an
  // element of a held list) is safe.
  TaggedUnion& operator=(const TaggedUnion& other) {
    if (this == &other) return *this;
    TaggedUnion copy(other);
    Destroy();
    MoveFrom(copy);
    return *this;
  }
  TaggedUnion& operator=(TaggedUnion&& other) noexcept {
    if (this == &other) return *this;
    if (IsTrivial(other.index_)) {
      std::byte bytes[kTrivialSize];
      std::memcpy(bytes, other.storage_, kTrivialSize);
      const std::uint8_t index = other.index_;
      Destroy();
      std::memcpy(storage_, bytes, kTrivialSize);
      index_ = index;
      return *this;
    }
    TaggedUnion held(std::move(other));
    Destroy();
    MoveFrom(held);
    return *this;
  }
  template <class T>
  requires(kHolds<std::remove_cvref_t<T>>) TaggedUnion& operator=(T&& value) {
    emplace<std::remove_cvref_t<T>>(std::forward<T>(value));
    return *this;
  }
  ~TaggedUnion() { Destroy(); }

  std::size_t index() const { return index_; }

  template <class T>
  T* get_if() {
    return index_ == kIndex<T> ? Ptr<T>() : nullptr;
  }
  template <class T>
  const T* get_if() const {
    return index_ == kIndex<T> ? Ptr<T>() : nullptr;
  }
  template <class T>
  const T& get() const {
    if (index_ != kIndex<T>) throw std::bad_variant_access();
    return *Ptr<T>();
  }
  template <class T>
  T& get() {
    return const_cast<T&>(std::as_const(*this).template get<T>());
  }

  // The arguments may refer into the current value: the new one is built before the old one goes.
  template <class T, class... Args>
  requires(kHolds<T>) T& emplace(Args&&... args) {
    T fresh(std::forward<Args>(args)...);
    Destroy();
    std::construct_at(Ptr<T>(), std::move(fresh));
    index_ = static_cast<std::uint8_t>(kIndex<T>);
    return *Ptr<T>();
  }

  // Calls `f` with the held alternative; `f` returns the same type for every alternative.
  template <class F>
  decltype(auto) visit(F&& f) const {
    using R = std::invoke_result_t<F&, const First&>;
    using Thunk = R (*)(F&, const TaggedUnion&);
    static constexpr Thunk kThunks[] = {&Invoke<Ts, F, R>...};
    return kThunks[index_](f, *this);
  }

  // Same alternative with equal values.
  bool operator==(const TaggedUnion& other) const {
    if (index_ != other.index_) return false;
    using Thunk = bool (*)(const TaggedUnion&, const TaggedUnion&);
    static constexpr Thunk kThunks[] = {&Equal<Ts>...};
    return kThunks[index_](*this, other);
  }

 private:
  static constexpr bool IsTrivial(std::uint8_t index) { return ((kTrivialMask >> index) & 1) != 0; }

  template <class T>
  T* Ptr() {
    return std::launder(reinterpret_cast<T*>(storage_));
  }
  template <class T>
  const T* Ptr() const {
    return std::launder(reinterpret_cast<const T*>(storage_));
  }

  template <class T, class F, class R>
  static R Invoke(F& f, const TaggedUnion& self) {
    return f(*self.template Ptr<T>());
  }
  template <class T>
  static bool Equal(const TaggedUnion& a, const TaggedUnion& b) {
    return *a.template Ptr<T>() == *b.template Ptr<T>();
  }
  template <class T>
  static void CopyConstruct(TaggedUnion& to, const TaggedUnion& from) {
    std::construct_at(to.template Ptr<T>(), *from.template Ptr<T>());
  }
  template <class T>
  static void MoveConstruct(TaggedUnion& to, TaggedUnion& from) {
    std::construct_at(to.template Ptr<T>(), std::move(*from.template Ptr<T>()));
  }
  template <class T>
  static void DestroyHeld(TaggedUnion& self) {
    std::destroy_at(self.template Ptr<T>());
  }

  void CopyFrom(const TaggedUnion& other) {
    if (IsTrivial(other.index_)) {
      std::memcpy(storage_, other.storage_, kTrivialSize);
    } else {
      static constexpr void (*kCopy[])(TaggedUnion&, const TaggedUnion&) = {&CopyConstruct<Ts>...};
      kCopy[other.index_](*this, other);
    }
    index_ = other.index_;
  }
  void MoveFrom(TaggedUnion& other) noexcept {
    if (IsTrivial(other.index_)) {
      std::memcpy(storage_, other.storage_, kTrivialSize);
    } else {
      static constexpr void (*kMove[])(TaggedUnion&, TaggedUnion&) = {&MoveConstruct<Ts>...};
      kMove[other.index_](*this, other);
    }
    index_ = other.index_;
  }
  void Destroy() noexcept {
    if (IsTrivial(index_)) return;
    static constexpr void (*kDestroy[])(TaggedUnion&) = {&DestroyHeld<Ts>...};
    kDestroy[index_](*this);
  }

  // Zeroed, so a byte copy never reads bytes an alternative left unset.
  alignas(kAlign) std::byte storage_[kSize]{};
  std::uint8_t index_ = 0;
};

}  // namespace engine
