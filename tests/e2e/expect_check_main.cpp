// expect_check EXPECT TRACE MESSAGES STATUS: checks one end-to-end run (see expect_match.h for the
// format). Prints each failed check and exits 1; 2 when a file cannot be read or the .expect is malformed.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/expect_match.h"

namespace {

bool readFile(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    out = s.str();
    return true;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: expect_check EXPECT TRACE MESSAGES STATUS\n");
        return 2;
    }
    std::string expectText, traceText, messages;
    if (!readFile(argv[1], expectText)) {
        std::fprintf(stderr, "%s: cannot read the expectations\n", argv[1]);
        return 2;
    }
    readFile(argv[2], traceText);  // a run that wrote no trace has an empty one
    readFile(argv[3], messages);
    const expect::Parsed parsed = expect::parse(expectText);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], parsed.error.c_str());
        return 2;
    }
    const auto failures = expect::match(parsed.checks, lines(traceText), messages, argv[4]);
    for (const auto& f : failures) std::printf("%s: %s\n", argv[1], f.c_str());
    return failures.empty() ? 0 : 1;
}
