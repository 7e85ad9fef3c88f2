// Arbitrary bytes as a skeleton JSON: refused or read, never a crash, a leak or undefined behaviour;
// what is read holds together (slots name bones that exist, look-ups walk it safely).
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/skeleton_data.h"
#include "tests/fuzz/fuzz_options.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzopts::allowInputsUpTo(argc, argv, 1 << 18);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    auto d = eng::parseSkeletonJson(reinterpret_cast<const char*>(data), size, 1, &why);
    if (!d) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    for (std::size_t i = 0; i < d->bones.size(); ++i)
        if (d->bones[i].parent >= int(i)) __builtin_trap();  // parents before children
    for (std::size_t i = 0; i < d->slots.size(); ++i) {
        if (d->slots[i].bone < 0 || d->slots[i].bone >= int(d->bones.size())) __builtin_trap();
        (void)d->attachment(int(i), d->slots[i].attachment);
    }
    for (const auto& a : d->animations) (void)d->findAnimation(a.name);
    return 0;
}
