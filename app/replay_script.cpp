/*
 * Turns script text into a list of commands, or into the first error found and no commands at all.
 * parseScript() goes line by line: it checks the bytes, drops the comment, splits the rest into
 * words, finds the first word in kSpecs and has readArgs() fill a Command as that entry's letters
 * direct. loadScript() adds the reading of the file. The words are views into the text, which has
 * to stay alive during parsing; a Command copies the text it keeps.
 */
#include "app/replay_script.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace replay {

namespace {

struct Spec {
    const char* name;
    Op op;
    const char* args;  // one letter an argument: n number, c coordinate, s seconds, k count, w word
};

// The letters are matched to the words from left to right: "drag 10 20 110 20 0.5 5" reads four
// coordinates, the seconds and the count. A new command needs an entry here, its time in longest()
// and a case in ReplayHost::execute().
constexpr Spec kSpecs[] = {
    {"wait", Op::Wait, "s"},
    {"down", Op::Down, "cc"},
    {"move", Op::Move, "cc"},
    {"up", Op::Up, "cc"},
    {"tap", Op::Tap, "cc"},
    {"drag", Op::Drag, "ccccsk"},
    {"rub", Op::Rub, "ccck"},
    {"back", Op::Back, ""},
    {"shot", Op::Shot, "w"},
    {"expect-scene", Op::ExpectScene, "w"},
    {"until-scene", Op::UntilScene, "ws"},
};

const Spec* findSpec(std::string_view name) {
    for (const Spec& s : kSpecs)
        if (name == s.name) return &s;
    return nullptr;
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v'; };
    while (i < line.size()) {
        while (i < line.size() && space(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !space(line[i])) ++i;
        // Blanks at the end of a line leave i equal to start, and no empty word is added.
        if (i > start) out.push_back(line.substr(start, i - start));
    }
    return out;
}

// A word as the messages show it: whole when short, else its start and its length.
std::string quote(std::string_view w) {
    constexpr std::size_t kShown = 24;
    // Built by appends: GCC 12 at -O3 falsely warns (-Wrestrict) on "'" + std::string.
    std::string quoted("'");
    if (w.size() <= kShown) return quoted.append(w).append("'");
    return quoted.append(w.substr(0, kShown))
        .append("...' (")
        .append(std::to_string(w.size()))
        .append(" characters)");
}

// The line without its comment: from a '#' that starts the line or follows a space or tab.
std::string_view uncommented(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

// The longest simulated time a command can take.
double longest(const Command& c) {
    constexpr double kFrame = 1.0 / 60;
    // These times have to follow what ReplayHost::execute() advances for each command, since the
    // limit on a script's length rests on them. A tap is a press and a release with a frame each;
    // a drag is one frame for the press plus its own seconds.
    switch (c.op) {
        case Op::Wait:
            return c.seconds;
        case Op::Down:
        case Op::Move:
        case Op::Up:
        case Op::Back:
            return kFrame;
        case Op::Tap:
            return 2 * kFrame;
        case Op::Drag:
            return kFrame + c.seconds;
        case Op::Rub:
            return double(c.count) * kFrame;
        case Op::UntilScene:
            return c.seconds + kFrame;
        case Op::Shot:
        case Op::ExpectScene:
            return 0;
    }
    return 0;
}

bool toNumber(std::string_view w, double& out) {
    const char* end = w.data() + w.size();
    auto r = std::from_chars(w.data(), end, out);
    // The word must be used up to its end: from_chars stops at the "p" of "12px", so that is
    // refused. It does accept "inf" and "nan", which is why isfinite() is needed.
    return r.ec == std::errc() && r.ptr == end && std::isfinite(out);
}

bool toCount(std::string_view w, long& out) {
    const char* end = w.data() + w.size();
    auto r = std::from_chars(w.data(), end, out);
    // "1.5" stops at the point and is refused; a value too large for a long comes back as an error
    // code.
    return r.ec == std::errc() && r.ptr == end;
}

// Text means no NUL or other control bytes (tabs and line ends aside) and well-formed UTF-8 sequences.
bool isText(std::string_view line) {
    for (std::size_t i = 0; i < line.size();) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (c < 0x80) {
            bool space = c == '\t' || c == '\r' || c == '\f' || c == '\v';
            if ((c < 0x20 && !space) || c == 0x7f) return false;
            ++i;
            continue;
        }
        // The lead byte tells how many continuation bytes follow. Stray continuation bytes, c0, c1
        // and anything from f5 up give 0 and are refused. For the bytes c3 a9, extra is 1, one
        // byte is checked and i moves on by 2.
        std::size_t extra = c >= 0xc2 && c <= 0xdf   ? 1
                            : c >= 0xe0 && c <= 0xef ? 2
                            : c >= 0xf0 && c <= 0xf4 ? 3
                                                     : 0;
        // The size left includes the lead byte, so this catches a sequence cut off by the end of
        // the line and keeps line[i + k] in range.
        if (extra == 0 || line.size() - i <= extra) return false;
        for (std::size_t k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(line[i + k]) & 0xc0) != 0x80) return false;
        i += extra + 1;
    }
    return true;
}

// Fills the command from its arguments, or says what is wrong with them.
std::string readArgs(const Spec& spec, const std::vector<std::string_view>& w, Command& c) {
    std::string_view args = spec.args;
    // w[0] is the command itself. The caller skips empty lines, so w has at least one word and the
    // subtraction cannot wrap.
    if (w.size() - 1 < args.size())
        return std::string(spec.name) + " needs " + std::to_string(args.size()) + " argument(s)";
    if (w.size() - 1 > args.size())
        return std::string(spec.name) + " takes " + std::to_string(args.size()) + " argument(s)";
    double* coords[] = {&c.x, &c.y, &c.x2, &c.y2};
    int nextCoord = 0;
    // The third coordinate of a rub is its reach, not an end point: "rub 100 50 20 3" sets x 100,
    // y 50, dx 20 and count 3.
    if (spec.op == Op::Rub) coords[2] = &c.dx;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string_view a = w[i + 1];
        const std::string quoted = quote(a);
        switch (args[i]) {
            case 'c':
                if (!toNumber(a, *coords[nextCoord++]))
                    return "coordinate " + quoted + " is not a finite number";
                break;
            case 's':
                if (!toNumber(a, c.seconds)) return "seconds " + quoted + " is not a finite number";
                if (c.seconds < 0) return "seconds " + quoted + " is negative";
                break;
            case 'k':
                if (!toCount(a, c.count)) return "count " + quoted + " is not a whole number";
                // The lower bound matters to a drag, which divides its path and its seconds by the
                // count.
                if (c.count < 1 || c.count > kMaxCount)
                    return "count " + quoted + " is outside 1.." + std::to_string(kMaxCount);
                break;
            default:
                c.text = std::string(a);
                break;
        }
    }
    return "";
}

}  // namespace

const char* opName(Op op) {
    for (const Spec& s : kSpecs)
        if (s.op == op) return s.name;
    return "?";
}

Script parseScript(std::string_view text) {
    Script script;
    int lineNo = 0;
    std::size_t pos = 0;
    double total = 0;
    // With <=, the piece after a final newline is still visited as an empty line, which is
    // skipped. Setting pos to size + 1 on the last line ends the loop.
    while (pos <= text.size()) {
        std::size_t nl = text.find('\n', pos);
        std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        auto fail = [&](std::string why) {
            // Commands from earlier lines are dropped, so a script with an error holds none that
            // could run.
            script.commands.clear();
            script.errorLine = lineNo;
            script.error = std::move(why);
            return script;
        };
        // Done before the comment is cut off, so bad bytes inside a comment are refused too.
        if (!isText(line)) return fail("not text (control bytes or invalid UTF-8)");
        auto w = words(uncommented(line));
        if (w.empty()) continue;
        const Spec* spec = findSpec(w[0]);
        if (!spec) return fail("unknown command " + quote(w[0]));
        Command c;
        c.op = spec->op;
        c.line = lineNo;
        if (std::string why = readArgs(*spec, w, c); !why.empty()) return fail(why);
        // The limit is on the sum: after "wait 3000", a "wait 700" brings it to 3700 and is
        // refused at its own line.
        total += longest(c);
        if (total > kMaxScriptSeconds)
            return fail("the script runs past the " + std::to_string(int(kMaxScriptSeconds)) +
                        " s of simulated time a script may take");
        script.commands.push_back(std::move(c));
    }
    return script;
}

Script loadScript(const std::string& path) {
    Script script;
    std::error_code ec;
    std::ifstream in;
    // With ec, a path that cannot be examined gives false instead of throwing. Directories are
    // turned away here as well.
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    if (!in.is_open() || !in) {
        script.error = "cannot read the script " + path;
        return script;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // bad() tells a read error from the normal end of the file, so a half-read script is not
    // parsed as if it were whole.
    if (in.bad()) {
        script.error = "cannot read the script " + path;
        return script;
    }
    return parseScript(text);
}

}  // namespace replay
