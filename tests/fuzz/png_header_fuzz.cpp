// Arbitrary bytes as the start of a PNG: a size within the largest picture, or a reason; never a
// crash, a leak or undefined behaviour in the header reader.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/picture_source.h"
#include "tests/fuzz/fuzz_options.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzopts::allowInputsUpTo(argc, argv, 1 << 16);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    auto s = eng::pngSizeOf(data, size, &why);
    if (!s) {
        if (why.empty()) __builtin_trap();
        return 0;
    }
    if (s->first < 1 || s->second < 1 || s->first > eng::kLargestPicture || s->second > eng::kLargestPicture)
        __builtin_trap();
    return 0;
}
