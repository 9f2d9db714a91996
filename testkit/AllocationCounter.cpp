#include "testkit/AllocationCounter.h"

#include <malloc.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <cstdlib>

#if defined(__SANITIZE_ADDRESS__)
#define TAPFIT_TESTKIT_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAPFIT_TESTKIT_ASAN 1
#endif
#endif

namespace {

constinit std::atomic<std::uint64_t> allocations{0};

void Count() {
  allocations.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

#if defined(TAPFIT_TESTKIT_ASAN)

// The sanitizer's own interface; its header does not ship with every compiler that has the library.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

void OnAllocate(const volatile void*, std::size_t) {
  Count();
}
void OnFree(const volatile void*) {}

bool InstallHooks() {
  return __sanitizer_install_malloc_and_free_hooks(&OnAllocate, &OnFree) != 0;
}

}  // namespace

std::uint64_t testkit::AllocationCount() {
  // Installed on first use: nothing counts before a scope opens.
  static const bool installed = InstallHooks();
  (void)installed;
  return allocations.load(std::memory_order_relaxed);
}

#else

std::uint64_t testkit::AllocationCount() {
  return allocations.load(std::memory_order_relaxed);
}

// glibc's allocator under its own names. Replacing malloc, free, calloc and realloc (and the aligned
// forms, so that none of them escapes the count) is supported: glibc's own calls and libstdc++'s
// operator new come here too. dlsym would allocate while looking the originals up; these need no lookup.
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
void __libc_free(void* block);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void* __libc_valloc(std::size_t size);
void* __libc_pvalloc(std::size_t size);
}

namespace {

bool IsPowerOfTwo(std::size_t value) {
  return value != 0 && (value & (value - 1)) == 0;
}

}  // namespace

extern "C" void* malloc(std::size_t size) noexcept {
  Count();
  return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
  Count();
  return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, std::size_t size) noexcept {
  // realloc(block, 0) frees the block and allocates nothing.
  if (!block || size != 0) Count();
  return __libc_realloc(block, size);
}

extern "C" void free(void* block) noexcept {
  __libc_free(block);
}

extern "C" void* memalign(std::size_t alignment, std::size_t size) noexcept {
  Count();
  return __libc_memalign(alignment, size);
}

extern "C" void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  if (!IsPowerOfTwo(alignment)) {
    errno = EINVAL;
    return nullptr;
  }
  Count();
  return __libc_memalign(alignment, size);
}

extern "C" int posix_memalign(void** block, std::size_t alignment, std::size_t size) noexcept {
  if (!IsPowerOfTwo(alignment) || alignment % sizeof(void*) != 0) return EINVAL;
  Count();
  void* memory = __libc_memalign(alignment, size);
  if (!memory) return ENOMEM;
  *block = memory;
  return 0;
}

extern "C" void* valloc(std::size_t size) noexcept {
  Count();
  return __libc_valloc(size);
}

extern "C" void* pvalloc(std::size_t size) noexcept {
  Count();
  return __libc_pvalloc(size);
}

#endif
