// The global allocation functions, replaced for the benchmark binary: each
// forwards to malloc/free and counts. Every form of operator new and delete is
// replaced, so no allocation slips past the count.
#include "bench/CountingAllocator.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialised, so the counters are ready even when another file's static initialiser
// allocates first. Relaxed order is enough, since no other data is published through them.
std::atomic<std::uint64_t> g_allocations{0};
std::atomic<std::uint64_t> g_releases{0};
std::atomic<std::uint64_t> g_bytes{0};

// Returns null on failure and leaves the caller to throw or pass it on. Zero bytes become one
// because malloc(0) may return null, which the throwing forms would mistake for exhausted memory.
void* Allocate(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(size, std::memory_order_relaxed);
  return std::malloc(size == 0 ? 1 : size);
}

// Counts the size asked for, not the rounded one: 10 bytes at alignment 16 add 10 to g_bytes,
// while (10 + 15) / 16 * 16 requests 16.
void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  g_bytes.fetch_add(size, std::memory_order_relaxed);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a size that is a multiple of the alignment.
  const std::size_t rounded = ((size == 0 ? 1 : size) + align - 1) / align * align;
  return std::aligned_alloc(align, rounded);
}

// Deleting null is legal and frees nothing, so it returns before the count; otherwise releases
// could outnumber allocations.
void Release(void* pointer) {
  if (pointer == nullptr) return;
  g_releases.fetch_add(1, std::memory_order_relaxed);
  std::free(pointer);
}

}  // namespace

namespace bench {

// Running totals that never go down, bytes included, so a caller takes two readings and subtracts.
// The three loads are separate: while other threads allocate, the values may belong to slightly
// different moments.
HeapCounts CurrentHeapCounts() {
  return {g_allocations.load(std::memory_order_relaxed), g_releases.load(std::memory_order_relaxed),
          g_bytes.load(std::memory_order_relaxed)};
}

}  // namespace bench

// The throwing forms must not return null, so a null from the helper becomes std::bad_alloc here
// and in the array and aligned forms.
void* operator new(std::size_t size) {
  if (void* pointer = Allocate(size)) return pointer;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
  if (void* pointer = Allocate(size)) return pointer;
  throw std::bad_alloc();
}
// The nothrow forms hand the helper's null straight to the caller, who has to test for it.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  if (void* pointer = AllocateAligned(size, alignment)) return pointer;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  if (void* pointer = AllocateAligned(size, alignment)) return pointer;
  throw std::bad_alloc();
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return AllocateAligned(size, alignment);
}

// One Release serves all the forms below, because free accepts memory from both malloc and
// aligned_alloc. The size and alignment arguments are therefore ignored.
void operator delete(void* pointer) noexcept { Release(pointer); }
void operator delete[](void* pointer) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { Release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { Release(pointer); }
void operator delete(void* pointer, std::align_val_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::align_val_t) noexcept { Release(pointer); }
void operator delete(void* pointer, std::size_t, std::align_val_t) noexcept { Release(pointer); }
void operator delete[](void* pointer, std::size_t, std::align_val_t) noexcept { Release(pointer); }
void operator delete(void* pointer, std::align_val_t, const std::nothrow_t&) noexcept {
  Release(pointer);
}
void operator delete[](void* pointer, std::align_val_t, const std::nothrow_t&) noexcept {
  Release(pointer);
}
