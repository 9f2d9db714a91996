#include "engine/object/HookList.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

struct Member {
  std::int64_t id;
  std::int64_t GetInstanceID() const { return id; }
};

std::vector<std::int64_t> Pass(engine::HookList<Member>& list) {
  std::vector<std::int64_t> called;
  list.ForEach([&](Member* m) { called.push_back(m->id); });
  return called;
}

TEST(HookListTest, MembersComeAndGoAtAnyTimeAndAreCalledOnceInIdOrder) {
  Member a{1}, b{2}, c{3}, d{4};
  engine::HookList<Member> list;
  list.Add(&c);
  list.Add(&a);
  list.Add(&b);
  EXPECT_EQ(Pass(list), (std::vector<std::int64_t>{1, 2, 3}));

  // During a pass: a removed member is skipped from then on, an added one waits for the next pass.
  std::vector<std::int64_t> called;
  list.ForEach([&](Member* m) {
    called.push_back(m->id);
    if (m == &a) {
      list.Remove(&c);
      list.Add(&d);
    }
  });
  EXPECT_EQ(called, (std::vector<std::int64_t>{1, 2}));
  EXPECT_EQ(Pass(list), (std::vector<std::int64_t>{1, 2, 4}));

  // Out and back in between passes, several times: still one member, and out is out.
  list.Remove(&b);
  list.Add(&b);
  list.Remove(&b);
  list.Add(&b);
  EXPECT_EQ(list.Count(), 3u);
  EXPECT_EQ(Pass(list), (std::vector<std::int64_t>{1, 2, 4}));
  list.Add(&c);
  list.Remove(&c);
  list.Remove(&b);
  EXPECT_EQ(Pass(list), (std::vector<std::int64_t>{1, 4}));
}

}  // namespace
