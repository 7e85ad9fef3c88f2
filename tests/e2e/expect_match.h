// The checks of an end-to-end run's .expect file, matched against salon's trace, messages and exit
// status. One check a line; blank lines and lines starting with '#' are skipped; each line is trimmed.
//
//   exit N          the exit status is N (default 0)
//   stderr TEXT     salon's messages contain TEXT somewhere
//   EVENT           a trace line whose event (the line after its time stamp) is exactly EVENT
//   T.TTT EVENT     a line that starts with a time stamp matches the whole trace line: time and event
//   ~REGEX          a trace line whose event matches REGEX as a whole (ECMAScript syntax)
//   !CHECK          a negative line (CHECK in any of the three forms above): no trace line matches
//
// Positive lines (EVENT, T.TTT EVENT, ~REGEX) are found in order: each searches from the line after the
// one the previous positive line matched. A negative line holds from where it stands: it is checked
// against every trace line after the one the positive line before it matched (the whole trace when it
// comes first) up to the end. So "!~step [0-9]+ 10" right after "scene BoyFacial" says that no step
// is let go early from the facial's start on.
#pragma once

#include <regex>
#include <string>
#include <vector>

namespace expect {

struct Check {
    enum class Kind { Exit, Stderr, Present, Absent };
    Kind kind = Kind::Present;
    int line = 0;        // in the .expect file, from 1
    std::string text;    // as written, without '!' (for messages)
    bool regex = false;  // ~REGEX
    bool timed = false;  // T.TTT EVENT: matched against the whole trace line
    std::regex pattern;
    int exitStatus = 0;
};

struct Parsed {
    std::vector<Check> checks;
    std::string error;  // "" when every line parsed; else names the line
};

Parsed parse(const std::string& expectText);

// The failures, one message each; empty when every check holds. `status` is the exit status as the
// host reported it (a number, or a text such as a time-out message).
std::vector<std::string> match(const std::vector<Check>& checks, const std::vector<std::string>& traceLines,
                               const std::string& messages, const std::string& status);

}  // namespace expect
