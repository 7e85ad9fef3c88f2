// The live heap within one long headless game: the autoplayer plays one game (with detours through
// the Level button's pop-up, and the run again) for thousands of scene changes, while a counting
// allocator samples the bytes live. Whatever the game keeps per sound, draw or scene would show as a
// climb from the early part of the game to its end.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "app/autoplay_host.h"

namespace {

// Bytes live through operator new, sampled every `every` allocations into a fixed table (halved,
// with `every` doubled, when it fills), so that sampling itself allocates nothing.
struct HeapWatch {
    static constexpr std::size_t kSamples = 1 << 14;
    std::atomic<long long> live{0};
    std::atomic<unsigned long long> allocations{0};
    bool sampling = false;
    unsigned long long every = 1024;
    long long samples[kSamples] = {};
    std::size_t count = 0;

    void sample() {
        if (count == kSamples) {
            for (std::size_t i = 0; i < kSamples / 2; ++i)
                samples[i] = std::max(samples[2 * i], samples[2 * i + 1]);
            count = kSamples / 2;
            every *= 2;
        }
        samples[count++] = live.load(std::memory_order_relaxed);
    }
};

HeapWatch& watch() {
    static HeapWatch* w = new (std::malloc(sizeof(HeapWatch))) HeapWatch;  // never freed, never counted
    return *w;
}

constexpr std::size_t kHeader = alignof(std::max_align_t);

void* counted(std::size_t n) {
    void* block = std::malloc(n + kHeader);
    if (!block) return nullptr;
    *static_cast<std::size_t*>(block) = n;
    HeapWatch& w = watch();
    w.live.fetch_add(static_cast<long long>(n), std::memory_order_relaxed);
    if (w.sampling && w.allocations.fetch_add(1, std::memory_order_relaxed) % w.every == 0) w.sample();
    return static_cast<char*>(block) + kHeader;
}

void uncounted(void* p) {
    if (!p) return;
    char* block = static_cast<char*>(p) - kHeader;
    watch().live.fetch_sub(static_cast<long long>(*reinterpret_cast<std::size_t*>(block)),
                           std::memory_order_relaxed);
    std::free(block);
}

}  // namespace

void* operator new(std::size_t n) {
    if (void* p = counted(n)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) {
    return operator new(n);
}
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    return counted(n);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    uncounted(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    uncounted(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    uncounted(p);
}

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int kSceneChanges = 300;  // the sanitizers run the game several times slower
#else
constexpr int kSceneChanges = 8000;
#endif
constexpr int kParts = 8;
constexpr long long kFlatWithin = 256 * 1024;  // bytes the late game may hold beyond the early game

TEST(SoakHeap, TheLiveHeapStaysFlatWithinOneLongGame) {
    replay::RunOptions options;
    options.seed = 7;
    autoplay::PlayOptions how;
    how.detourChance = 1.0;
    how.sceneLimit = kSceneChanges;
    HeapWatch& w = watch();
    w.sampling = true;
    const autoplay::Outcome out = autoplay::play(1, options, how);
    w.sampling = false;
    ASSERT_EQ(out.status, replay::kExitOk) << out.message;
    ASSERT_GE(out.sceneChanges, kSceneChanges) << out.message;
    ASSERT_GE(w.count, std::size_t(kParts * 4));

    // The most live in each eighth of the game; the first holds the start-up and is left out.
    long long most[kParts] = {};
    for (std::size_t i = 0; i < w.count; ++i) {
        std::size_t part = i * kParts / w.count;
        most[part] = std::max(most[part], w.samples[i]);
    }
    std::printf("soak heap: %d scene changes, %.0f simulated seconds; most live in each eighth (KB):",
                out.sceneChanges, out.seconds);
    for (long long m : most) std::printf(" %lld", m / 1024);
    std::printf("\n");
    const long long early = *std::max_element(most + 1, most + 3);
    for (int part = 3; part < kParts; ++part)
        EXPECT_LE(most[part] - early, kFlatWithin)
            << "eighth " << part + 1 << " holds more than the early game";
}

}  // namespace
