// Arbitrary bytes as a touch script: the parser either refuses them naming a line, or gives commands
// whose numbers are finite and whose counts and durations are in range.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/replay_script.h"
#include "tests/fuzz/fuzz_options.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzzopts::allowInputsUpTo(argc, argv, 1 << 18);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    replay::Script s = replay::parseScript(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!s.ok()) {
        if (s.errorLine < 1 || !s.commands.empty()) __builtin_trap();
        return 0;
    }
    for (const replay::Command& c : s.commands) {
        for (double v : {c.x, c.y, c.x2, c.y2, c.dx, c.seconds})
            if (!std::isfinite(v)) __builtin_trap();
        if (c.seconds < 0 || c.seconds > replay::kMaxScriptSeconds || c.line < 1) __builtin_trap();
        if ((c.op == replay::Op::Drag || c.op == replay::Op::Rub) &&
            (c.count < 1 || c.count > replay::kMaxCount))
            __builtin_trap();
    }
    return 0;
}
