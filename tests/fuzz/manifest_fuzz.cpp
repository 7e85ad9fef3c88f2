// Arbitrary bytes as a pictures manifest: every line is taken or refused with one error naming the
// file and line; what is taken has a size the drawing path is safe with.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/picture_source.h"
#include "tests/fuzz/fuzz_options.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzopts::allowInputsUpTo(argc, argv, 1 << 18);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto m = eng::parsePictureManifest(text, "fuzz.manifest", [](const std::string& e) {
        if (e.rfind("fuzz.manifest:", 0) != 0) __builtin_trap();
    });
    for (const auto& [name, info] : m) {
        if (name.empty() || info.width < 1 || info.height < 1) __builtin_trap();
        if (info.width > eng::kLargestPicture || info.height > eng::kLargestPicture) __builtin_trap();
    }
    return 0;
}
