#pragma once
// Scratch space for the readers that build a Variant tree (the strict reader and the system's lenient
// one); an internal of theirs, not engine API. The members and elements of a container being read gather
// in a buffer of its nesting level, reused by every container at that level, so each dictionary and list
// is allocated once, at its final size. Reach a buffer by level each time: a deeper read may add levels
// and move the buffers.

#include <cstddef>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/reflect/Variant.h"

namespace engine::detail {

class VariantTreeBuffers {
 public:
  using Member = VariantDict::value_type;

  // Start a container at `level` (0 for the outermost).
  void BeginObject(std::size_t level) { Fresh(members_, level); }
  void BeginArray(std::size_t level) { Fresh(elements_, level); }

  // A slot for the next member or element; fill it before the next call at this level.
  Variant& AddMember(std::size_t level, std::string_view name) {
    return members_[level]
        .emplace_back(std::piecewise_construct, std::forward_as_tuple(name), std::forward_as_tuple())
        .second;
  }
  Variant& AddElement(std::size_t level) { return elements_[level].emplace_back(); }

  // The finished container. A repeated member name keeps its first place and takes the later value.
  VariantDict TakeObject(std::size_t level) {
    VariantDict dict;
    dict.append_merging(members_[level]);
    members_[level].clear();
    return dict;
  }
  VariantList TakeArray(std::size_t level) {
    std::vector<Variant>& elements = elements_[level];
    VariantList list(std::make_move_iterator(elements.begin()), std::make_move_iterator(elements.end()));
    elements.clear();
    return list;
  }

 private:
  template <class Buffer>
  static void Fresh(std::vector<Buffer>& buffers, std::size_t level) {
    if (buffers.size() <= level) buffers.resize(level + 1);
    buffers[level].clear();
  }

  std::vector<std::vector<Member>> members_;
  std::vector<VariantList> elements_;
};

}  // namespace engine::detail
