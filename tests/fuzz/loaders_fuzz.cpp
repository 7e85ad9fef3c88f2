// Arbitrary bytes into the particle-list, skeleton JSON and atlas parsers: each must refuse or accept
// without a crash, a leak or undefined behaviour.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/particle_file.h"
#include "engine/skeleton_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const char* bytes = reinterpret_cast<const char*>(data);
    std::string why;
    if (auto s = eng::parseParticleSettings(bytes, size, &why)) (void)s->emissionRate();
    if (auto d = eng::parseSkeletonJson(bytes, size, 1, &why)) {
        // Look-ups walk what was read.
        for (std::size_t i = 0; i < d->slots.size(); ++i) (void)d->attachment(int(i), d->slots[i].attachment);
    }
    if (auto a = eng::parseAtlas(bytes, size, &why))
        for (const auto& r : a->regions) (void)a->find(r.name);
    return 0;
}
