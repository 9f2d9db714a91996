/*
 * Runs one small allocation per table row inside an AllocationScope and compares the scope's count
 * with the expected number. The rows reach the heap through the C library, operator new, standard
 * containers, SQLite and Bullet.
 */
#include <LinearMath/btAlignedAllocator.h>
#include <sqlite3.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "testkit/AllocationCounter.h"

namespace {

// Stored through a volatile, so the compiler cannot drop an allocation it sees freed unused.
void* volatile kept = nullptr;
// Reading the volatile back gives the compiler a pointer it cannot trace to the allocation, so the
// free that follows cannot be paired with it and removed.
void* Keep(void* block) {
  kept = block;
  return kept;
}

// An alignment of 64 is above what plain operator new guarantees on common platforms, so new
// Aligned picks the aligned overload.
struct alignas(64) Aligned {
  char bytes[64];
};

struct Case {
  const char* what;
  std::function<void()> allocate;
  std::uint64_t expected;
};

TEST(AllocationCounterTest, CountsEveryWayOfAllocatingAndNothingElse) {
  sqlite3_initialize();  // its first call sets itself up, allocating
  const std::vector<Case> cases = {
      {"malloc", [] { std::free(Keep(std::malloc(24))); }, 1},
      {"calloc", [] { std::free(Keep(std::calloc(3, 8))); }, 1},
      {"realloc of nothing", [] { std::free(Keep(std::realloc(nullptr, 24))); }, 1},
      {"realloc growing", [] { std::free(Keep(std::realloc(Keep(std::malloc(8)), 4096))); }, 2},
      {"aligned_alloc", [] { std::free(Keep(std::aligned_alloc(64, 128))); }, 1},
      {"posix_memalign",
       [] {
         void* block = nullptr;
         if (posix_memalign(&block, 64, 128) == 0) std::free(Keep(block));
       },
       1},
      {"strdup", [] { std::free(Keep(strdup("a copy made by the C library"))); }, 1},
      {"operator new", [] { delete static_cast<int*>(Keep(new int(7))); }, 1},
      {"aligned operator new", [] { delete static_cast<Aligned*>(Keep(new Aligned)); }, 1},
      {"a vector's buffer", [] { Keep(std::vector<int>(100).data()); }, 1},
      {"a shared object and its control block", [] { Keep(std::make_shared<int>(7).get()); }, 1},
      {"SQLite", [] { sqlite3_free(Keep(sqlite3_malloc(64))); }, 1},
      {"Bullet", [] { btAlignedFree(Keep(btAlignedAlloc(64, 16))); }, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testkit::AllocationScope scope;
    c.allocate();
    // The count is taken before EXPECT_EQ runs, so nothing the assertion allocates can enter it.
    const std::uint64_t counted = scope.Count();
    EXPECT_EQ(counted, c.expected);
  }

  // Allocated before the scope opens, so only the free falls inside it.
  void* block = std::malloc(24);
  testkit::AllocationScope scope;
  std::free(block);
  EXPECT_EQ(scope.Count(), 0u);  // freeing is no allocation
}

}  // namespace
