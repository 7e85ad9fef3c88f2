/*
 * Runs the parser and the matcher together over one fixed trace, with a table of expectation texts
 * that must hold or fail as a whole. Two separate tests cover what the table cannot express: a
 * text that does not parse, and a status that is not a number.
 */
#include "tests/e2e/expect_match.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const std::vector<std::string> kTrace = {
    "0.000 scene LoadingScreen", "1.000 step 3 10", "1.500 step 3 1",
    "2.000 scene MainScreen",    "2.500 step 3 0",  "3.000 sound play TitleVac.mp3 loop=0 vol=1 id=2",
};

struct Case {
    const char* name;
    const char* expect;
    bool holds;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its name instead of
// raw bytes.
std::ostream& operator<<(std::ostream& os, const Case& c) {
    return os << c.name;
}

class Matcher : public ::testing::TestWithParam<Case> {};

TEST_P(Matcher, HoldsOrFails) {
    const auto parsed = expect::parse(GetParam().expect);
    // Stops here on a parse error, since the shortened list of checks could otherwise give the
    // expected result for the wrong reason.
    ASSERT_EQ(parsed.error, "");
    const auto failures = expect::match(parsed.checks, kTrace, "salon: a message", "0");
    EXPECT_EQ(failures.empty(), GetParam().holds) << (failures.empty() ? "" : failures.front());
}

// The test names come from the case names, so these must be unique and free of spaces and
// punctuation. In ForbiddenAfterAnEarlierAnchor the anchor matches the second trace line, the
// search goes on from the third, and "step 3 0" is hit on the fifth.
INSTANTIATE_TEST_SUITE_P(
    Expect, Matcher,
    ::testing::Values(
        Case{"WholeEventInOrder", "scene LoadingScreen\nstep 3 1\nscene MainScreen\n", true},
        Case{"MissingLine", "scene LevelScreen\n", false},
        Case{"OutOfOrder", "scene MainScreen\nscene LoadingScreen\n", false},
        Case{"OneLineMatchesOnce", "step 3 1\nstep 3 1\n", false},
        Case{"PartOfAnEventIsNoMatch", "scene Main\n", false},
        Case{"PrefixOfAnEventIsNoMatch", "sound play TitleVac.mp3 loop=0 vol=1\n", false},
        Case{"TimeStampMatchesTheWholeLine", "2.000 scene MainScreen\n", true},
        Case{"WrongTimeStamp", "2.001 scene MainScreen\n", false},
        Case{"RegexMatchesTheWholeEvent", "~sound play TitleVac\\.mp3 .* id=[0-9]+\n", true},
        Case{"RegexMustCoverTheWholeEvent", "~sound play TitleVac\n", false},
        Case{"ForbiddenLineAnywhere", "!step 3 10\n", false},
        Case{"ForbiddenPattern", "!~step [0-9]+ 10\n", false},
        Case{"ForbiddenOnlyFromWhereItStands", "scene MainScreen\n!step 3 10\n!~step [0-9]+ 10\n", true},
        Case{"ForbiddenAfterAnEarlierAnchor", "step 3 10\n!step 3 0\n", false},
        Case{"ForbiddenPartIsNoMatch", "!scene Main\n", true},
        Case{"MessagesAreSearched", "stderr a message\n", true},
        Case{"MessagesLackText", "stderr no such text\n", false},
        Case{"ExitStatusDiffers", "exit 1\n", false},
        Case{"CommentsAndBlankLinesAreSkipped", "# a comment\n\n   \nscene MainScreen\n", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MatcherParse, ABadRegularExpressionNamesItsLine) {
    const auto parsed = expect::parse("scene MainScreen\n~step [0-9\n");
    EXPECT_NE(parsed.error.find("line 2"), std::string::npos) << parsed.error;
}

TEST(MatcherExit, ATimeOutIsNoExitStatus) {
    const auto parsed = expect::parse("scene MainScreen\n");
    // The scene is in the trace, so the status alone can cause this failure.
    EXPECT_FALSE(expect::match(parsed.checks, kTrace, "", "Process terminated due to timeout").empty());
    EXPECT_TRUE(expect::match(parsed.checks, kTrace, "", "0").empty());
}

}  // namespace
