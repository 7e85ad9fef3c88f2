// Touch scripts for headless runs: one command a line. A '#' at the start of a line or after a space or
// tab starts a comment; inside a word it is part of the word (shot a#1.png writes "a#1.png"). Parsing
// checks every line (known command, argument count, numbers finite, waits and counts in range, and the
// whole script within kMaxScriptSeconds of simulated time) before anything runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace replay {

enum class Op { Wait, Down, Move, Up, Tap, Drag, Rub, Back, Shot, ExpectScene, UntilScene };

struct Command {
    Op op = Op::Wait;
    int line = 0;           // 1-based line of the script
    double x = 0, y = 0;    // down, move, up, tap, rub; drag's start
    double x2 = 0, y2 = 0;  // drag's end
    double seconds = 0;     // wait, drag, until-scene
    double dx = 0;          // rub
    long count = 0;         // drag, rub
    std::string text;       // shot's file, the scene name of expect-scene and until-scene
};

struct Script {
    std::vector<Command> commands;
    int errorLine = 0;  // 0 when the script is good (and for a file that cannot be read)
    std::string error;  // empty when the script is good
    bool ok() const { return error.empty(); }
};

// The largest count a drag or rub takes.
constexpr long kMaxCount = 1000000;
// The most simulated time a script may take, counting each line at its longest (an until-scene at its
// limit, a frame for each event): a line that would run past it is refused.
constexpr double kMaxScriptSeconds = 3600;

Script parseScript(std::string_view text);
// Reads and parses a file; a file that cannot be read, or that is not text, is an error too.
Script loadScript(const std::string& path);

const char* opName(Op op);

}  // namespace replay
