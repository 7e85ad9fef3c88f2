// Arbitrary bytes as a text atlas: refused or read, never a crash, a leak or undefined behaviour;
// what is read holds together (every region on a page, no negative sizes).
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
    auto a = eng::parseAtlas(reinterpret_cast<const char*>(data), size, &why);
    if (!a) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    for (const auto& r : a->regions) {
        if (r.page < 0 || r.page >= int(a->pages.size()) || r.width < 0 || r.height < 0) __builtin_trap();
        if (!a->find(r.name)) __builtin_trap();
    }
    return 0;
}
