#pragma once
// Counts heap allocations made by this process, so a benchmark can prove a steady frame allocates nothing.

#include <cstdint>

namespace bench {

std::uint64_t AllocationCount();
// For allocators that bypass operator new (a peer library's malloc-based one).
void CountAllocation();

// Allocations made between construction and Count().
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace bench
