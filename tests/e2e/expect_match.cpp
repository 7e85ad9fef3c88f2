/*
 * Turns expectation text into a list of checks and walks that list over a run's trace, messages
 * and exit status. Two values carry over from check to check: the index where the next trace
 * search starts and the exit status wanted at the end. Positive and negative lines share the same
 * reading and comparing helpers, so they differ only in what a hit means. A caller has to look at
 * the parse error before using the checks, because a failed parse still returns those read before
 * the bad line.
 */
#include "tests/e2e/expect_match.h"

#include <sstream>

namespace expect {

namespace {

// Exactly three decimals and a space are required, so "2.000 scene MainScreen" counts as timed
// while "2.5 scene MainScreen" is compared as a plain event.
const std::regex kTimeStamp("^[0-9]+\\.[0-9]{3} ");

std::string trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// The event of a trace line: what follows its time stamp.
std::string eventOf(const std::string& line) {
    // The cut is at the first space: "1.000 step 3 10" gives "step 3 10". A line without a space
    // has an empty event.
    const auto space = line.find(' ');
    return space == std::string::npos ? "" : line.substr(space + 1);
}

bool matches(const Check& c, const std::string& line) {
    if (c.regex) return std::regex_match(eventOf(line), c.pattern);
    return c.timed ? line == c.text : eventOf(line) == c.text;
}

// Fills in a trace check from its text (without '!'); false with `error` set when the regex is bad.
bool traceCheck(Check& c, const std::string& body, std::string& error) {
    c.text = body;
    if (!body.empty() && body[0] == '~') {
        c.regex = true;
        c.text = body.substr(1);
        // The regex constructor throws on a bad pattern; catching it here turns a typing slip into
        // an error that names the line.
        try {
            c.pattern = std::regex(c.text);
        } catch (const std::regex_error& e) {
            error =
                "line " + std::to_string(c.line) + ": bad regular expression '" + c.text + "': " + e.what();
            return false;
        }
        return true;
    }
    c.timed = std::regex_search(body, kTimeStamp);
    // Of the lines parse passes on, a bare '!' is the one that arrives empty, since blank lines
    // are skipped there.
    if (c.text.empty()) {
        error = "line " + std::to_string(c.line) + ": an empty check";
        return false;
    }
    return true;
}

}  // namespace

Parsed parse(const std::string& expectText) {
    Parsed out;
    std::istringstream in(expectText);
    std::string raw;
    int number = 0;
    while (std::getline(in, raw)) {
        ++number;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#') continue;
        Check c;
        c.line = number;
        std::smatch m;
        if (std::regex_match(line, m, std::regex("exit ([0-9]+)"))) {
            c.kind = Check::Kind::Exit;
            c.exitStatus = std::stoi(m[1]);
            c.text = line;
        } else if (line.rfind("stderr ", 0) == 0) {
            c.kind = Check::Kind::Stderr;
            // The line is already trimmed, so the prefix with its space guarantees some text after
            // it. A lone "stderr" falls through and becomes an event check.
            c.text = trim(line.substr(7));
        } else if (line[0] == '!') {
            c.kind = Check::Kind::Absent;
            if (!traceCheck(c, trim(line.substr(1)), out.error)) return out;
        } else {
            c.kind = Check::Kind::Present;
            if (!traceCheck(c, line, out.error)) return out;
        }
        out.checks.push_back(std::move(c));
    }
    return out;
}

std::vector<std::string> match(const std::vector<Check>& checks, const std::vector<std::string>& traceLines,
                               const std::string& messages, const std::string& status) {
    std::vector<std::string> failures;
    auto at = [](const Check& c) { return "line " + std::to_string(c.line) + ": "; };
    std::size_t from = 0;  // the first trace line the next check looks at
    // A later exit line replaces an earlier one, and the comparison waits until after the loop, so
    // where the line stands makes no difference.
    std::string wantExit = "0";
    for (const Check& c : checks) {
        switch (c.kind) {
            case Check::Kind::Exit:
                wantExit = std::to_string(c.exitStatus);
                break;
            case Check::Kind::Stderr:
                if (messages.find(c.text) == std::string::npos)
                    failures.push_back(at(c) + "salon's messages lack '" + c.text + "'");
                break;
            case Check::Kind::Present: {
                std::size_t i = from;
                while (i < traceLines.size() && !matches(c, traceLines[i])) ++i;
                // A miss leaves `from` alone, so the following checks still search from the last
                // match. After a match at index 3, `from` is 4, which is also that line's number
                // counted from 1.
                if (i == traceLines.size()) {
                    failures.push_back(at(c) + "no trace line '" + c.text + "' after trace line " +
                                       std::to_string(from));
                } else {
                    from = i + 1;
                }
                break;
            }
            case Check::Kind::Absent:
                // `from` is read but not moved, and the search stops at the first forbidden line,
                // giving at most one failure per check.
                for (std::size_t i = from; i < traceLines.size(); ++i) {
                    if (!matches(c, traceLines[i])) continue;
                    failures.push_back(at(c) + "trace line " + std::to_string(i + 1) +
                                       " is forbidden: " + traceLines[i]);
                    break;
                }
                break;
        }
    }
    // Compared as text, so a time-out message differs from any number and fails.
    if (trim(status) != wantExit)
        failures.push_back("exit status " + trim(status) + ", expected " + wantExit);
    return failures;
}

}  // namespace expect
