#pragma once
// Counts the heap allocations this process makes, so a test or a benchmark can prove that a steady
// frame allocates nothing. Every allocation counts, whoever makes it: operator new, and the malloc,
// calloc, realloc and aligned allocations of the libraries under the engine (physics, SQLite).
//
// Linking this library replaces malloc and its family with counting forms that hand on to glibc's own.
// Under AddressSanitizer, which owns malloc, it counts through the sanitizer's allocation hook instead,
// which sees the same calls. Process-wide, like the heap: count inside a scope, as the test framework
// and other threads allocate too.

#include <cstdint>

namespace testkit {

std::uint64_t AllocationCount();

// Allocations made between construction and Count().
class AllocationScope {
 public:
  AllocationScope() : start_(AllocationCount()) {}
  std::uint64_t Count() const { return AllocationCount() - start_; }

 private:
  std::uint64_t start_;
};

}  // namespace testkit
