/*
 * Reads the command line in one pass into an Options, then settles the run mode from the
 * combination of flags seen. The first mistake ends the pass and is reported through
 * Options::error, with no exception and no exit. A caller must therefore test error before it uses
 * any other field, as values read before the mistake stay in place.
 */
#include "app/salon_options.h"

#include <charconv>
#include <limits>
#include <string>

#include "shell/LevelOrder.h"

namespace salon {

namespace {

// True only if the entire text is one number within lo..hi. from_chars skips no spaces and stops
// at the first character that doesn't fit, so comparing r.ptr with the end turns down "60fps";
// empty text fails through r.ec. The number is stored before the range test: "0" for a range from
// 1 returns false but leaves 0 in out.
template <class T>
bool whole(const std::string& text, T& out, T lo, T hi) {
    const char* end = text.data() + text.size();
    auto r = std::from_chars(text.data(), end, out);
    return r.ec == std::errc() && r.ptr == end && out >= lo && out <= hi;
}

// Splits at the first x, so "1080x1920" gives 1080 and 1920, while "10x20x30" fails because
// "20x30" is no whole number. out changes only on success.
bool screenSize(const std::string& text, eng::Size& out) {
    auto x = text.find('x');
    int w = 0, h = 0;
    if (x == std::string::npos || !whole(text.substr(0, x), w, 1, 16384) ||
        !whole(text.substr(x + 1), h, 1, 16384))
        return false;
    out = {float(w), float(h)};
    return true;
}

// "boy:LEVEL" or "girl:LEVEL": any level of the character's level order, or 0 for the main screen.
bool startAt(const std::string& text, replay::RunOptions& run) {
    auto colon = text.find(':');
    if (colon == std::string::npos) return false;
    std::string who = text.substr(0, colon);
    int character = who == "boy" ? 1 : who == "girl" ? 2 : 0;
    int level = 0;
    // The character is tested first, so LevelCount is asked only about 1 or 2. run is written
    // after all checks, and a refused text leaves it as it was.
    if (character == 0 || !whole(text.substr(colon + 1), level, 0, LevelCount(character))) return false;
    run.startCharacter = character;
    run.startLevel = level;
    return true;
}

}  // namespace

// Option names, ranges and defaults are repeated here by hand, so a change in parseOptions needs
// one here too.
const char* usage() {
    return "usage: salon                      play in a window\n"
           "       salon --headless --replay FILE [--trace OUT] [--shots DIR] [--step-shots DIR] [--seed N]\n"
           "             [--fps N] [--screen WxH] [--start boy|girl:LEVEL]\n"
           "                                  run a touch script with no window and no audio device\n"
           "       salon --headless --autoplay boy|girl [--trace OUT] [--shots DIR] [--seed N] [--fps N]\n"
           "                                  play the whole run of that character from what the screen "
           "shows\n"
           "       salon --help\n"
           "  --trace OUT   write the trace (scenes, sounds, bridge calls, state, steps) to OUT (- for "
           "stdout)\n"
           "  --shots DIR   write a numbered PNG each simulated second\n"
           "  --step-shots DIR  write a PNG each time a step is done, named by time, scene, step and "
           "state\n"
           "  --seed N      seed of the game's random generator (default 1)\n"
           "  --fps N       frames a simulated second (default 60)\n"
           "  --screen WxH  screen size in pixels (default 1080x1920; in a window, its size)\n"
           "  --start boy|girl:LEVEL  the first loading screen opens that level (0: the main screen)\n"
           "  --resources DIR  the game's resource folder (default: $SALON_RESOURCES, else ../share/salon\n"
           "                from the program's folder)\n"
           "exit status: 0 ok, 1 an expectation failed, 2 a malformed script line or command line,\n"
           "             3 the game's resources are missing\n";
}

Options parseOptions(const std::vector<std::string>& args) {
    Options o;
    bool headless = false;
    // Returns a copy of o as filled so far, with the message in it; mode may still be Window then.
    auto bad = [&](std::string why) {
        o.error = std::move(why);
        return o;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help wins at once: later arguments aren't read and the checks after the loop don't run.
        if (a == "--help" || a == "-h") {
            o.mode = Options::Mode::Help;
            return o;
        }
        if (a == "--headless") {
            headless = true;
            continue;
        }
        if (a.rfind("--", 0) != 0) return bad("unexpected argument " + a);
        // Every option from here on takes a value, so a lone unknown "--foo" is reported as
        // needing one, not as unknown.
        if (i + 1 >= args.size()) return bad(a + " needs a value");
        // The next argument is taken whatever it looks like, and the extra step of i keeps it from
        // being read as an option.
        const std::string& v = args[++i];
        if (a == "--replay") {
            o.script = v;
        } else if (a == "--autoplay") {
            o.autoplay = v == "boy" ? 1 : v == "girl" ? 2 : 0;
            if (o.autoplay == 0) return bad("--autoplay takes boy or girl, not " + v);
        } else if (a == "--trace") {
            o.run.tracePath = v;
        } else if (a == "--shots") {
            o.run.shotsDir = v;
        } else if (a == "--step-shots") {
            o.run.stepShotsDir = v;
        } else if (a == "--seed") {
            // The bounds are cast because whole deduces one type T from out, lo and hi alike.
            if (!whole(v, o.run.seed, std::uint32_t(0), std::numeric_limits<std::uint32_t>::max()))
                return bad("--seed takes a whole number, not " + v);
        } else if (a == "--fps") {
            if (!whole(v, o.run.fps, 1, 10000))
                return bad("--fps takes a whole number from 1 to 10000, not " + v);
        } else if (a == "--screen") {
            if (!screenSize(v, o.run.screen)) return bad("--screen takes WIDTHxHEIGHT in pixels, not " + v);
            // Lets the window mode tell a requested size from the default, which it replaces by
            // one that fits the display.
            o.screenGiven = true;
        } else if (a == "--resources") {
            o.resources = v;
        } else if (a == "--start") {
            if (!startAt(v, o.run))
                return bad("--start takes boy:0.." + std::to_string(LevelCount(1)) + " or girl:0.." +
                           std::to_string(LevelCount(2)) + ", not " + v);
        } else {
            return bad("unknown option " + a);
        }
    }
    // Judged only after the loop, so --headless may stand before or after the option it belongs
    // to.
    if (headless && o.autoplay != 0) {
        if (!o.script.empty()) return bad("--autoplay and --replay exclude each other");
        o.mode = Options::Mode::Autoplay;
    } else if (o.autoplay != 0) {
        return bad("--autoplay runs headless: add --headless");
    } else if (headless) {
        if (o.script.empty()) return bad("--headless needs --replay FILE");
        o.mode = Options::Mode::Replay;
    } else if (!o.script.empty()) {
        return bad("--replay runs headless: add --headless");
    }
    return o;
}

}  // namespace salon
