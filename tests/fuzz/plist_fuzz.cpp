// Arbitrary bytes as a particle list, XML (plist_xml_fuzz) or binary (plist_binary_fuzz, the
// "bplist00" form): refused (for its limits or its form) or read, never a crash, a leak, undefined
// behaviour or the plist library's recursion running off the stack.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/particle_file.h"
#include "engine/plist_bounds.h"
#include "tests/fuzz/fuzz_options.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzopts::allowInputsUpTo(argc, argv, (1 << 20) + 4096);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    if (eng::isBinaryPlist(bytes, size) != bool(SALON_FUZZ_BINARY_PLIST)) return 0;  // the other target's
    std::string why;
    auto s = eng::parseParticleSettings(bytes, size, &why);
    if (s) {
        (void)s->emissionRate();
        if (s->maxParticles < 0 || s->maxParticles > 5000) __builtin_trap();
    } else if (why.empty()) {
        __builtin_trap();  // every refusal says why
    }
    return 0;
}
