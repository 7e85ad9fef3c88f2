// autoplay_monkey: salon's autoplay with random play first, for the monkey tests.
//   autoplay_monkey --monkey N SALON_OPTIONS...   (e.g. --headless --autoplay boy --start boy:4 --seed 3)
// N random commands (taps, drags, the back key, pauses), drawn from the seed, then the autoplayer must
// finish the run. The exit status is salon's.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "app/autoplay_host.h"
#include "app/salon_options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    autoplay::PlayOptions how;
    for (std::size_t i = 0; i + 1 < args.size(); ++i) {
        if (args[i] != "--monkey") continue;
        const std::string& v = args[i + 1];
        auto r = std::from_chars(v.data(), v.data() + v.size(), how.monkeyCommands);
        if (r.ec != std::errc() || r.ptr != v.data() + v.size() || how.monkeyCommands < 0) {
            std::fprintf(stderr, "autoplay_monkey: --monkey takes a whole number, not %s\n", v.c_str());
            return replay::kExitMalformed;
        }
        args.erase(args.begin() + long(i), args.begin() + long(i) + 2);
        break;
    }
    const salon::Options o = salon::parseOptions(args);
    if (!o.error.empty() || o.mode != salon::Options::Mode::Autoplay) {
        std::fprintf(stderr,
                     "autoplay_monkey: %s\nusage: autoplay_monkey --monkey N --headless --autoplay "
                     "boy|girl [salon's options]\n",
                     o.error.empty() ? "this runs salon's --autoplay" : o.error.c_str());
        return replay::kExitMalformed;
    }
    std::fprintf(stderr, "monkey: %d random commands, then the autoplayer\n", how.monkeyCommands);
    return autoplay::runAutoplay(o.autoplay, o.run, how);
}
