// The touch-script parser: every command with its arguments, and the lines it refuses.
#include "app/replay_script.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using replay::Op;
using namespace std::literals;

// One script holds each command once, mixed with comments, a blank line, a Windows line end and an
// exponent, so the layout rules are tested along with the arguments.
TEST(ReplayScript, ReadsEveryCommand) {
    const char* text =
        "# a comment line\n"
        "wait 1.5\n"
        "down 10 20   # trailing comment\n"
        "move -3.5 1e2\n"
        "up 0 0\r\n"
        "tap 384 700\n"
        "\n"
        "drag 1 2 3 4 0.5 10\n"
        "rub 300 400 25 60\n"
        "back\n"
        "shot out/a.png\n"
        "expect-scene MainScreen\n"
        "until-scene LevelScreen 2\n";
    replay::Script s = replay::parseScript(text);
    ASSERT_TRUE(s.ok()) << s.errorLine << ": " << s.error;
    // Thirteen lines give eleven commands, as the comment line and the blank line yield none. The
    // assertion also guards the indexing below.
    ASSERT_EQ(s.commands.size(), 11u);
    const Op ops[] = {Op::Wait, Op::Down, Op::Move, Op::Up,          Op::Tap,       Op::Drag,
                      Op::Rub,  Op::Back, Op::Shot, Op::ExpectScene, Op::UntilScene};
    for (std::size_t i = 0; i < 11; ++i) EXPECT_EQ(s.commands[i].op, ops[i]) << i;
    EXPECT_EQ(s.commands[0].seconds, 1.5);
    EXPECT_EQ(s.commands[0].line, 2);
    EXPECT_EQ(s.commands[2].x, -3.5);
    EXPECT_EQ(s.commands[2].y, 100);
    const replay::Command& drag = s.commands[5];
    EXPECT_EQ(drag.line, 8);
    EXPECT_EQ(drag.x, 1);
    EXPECT_EQ(drag.y, 2);
    EXPECT_EQ(drag.x2, 3);
    EXPECT_EQ(drag.y2, 4);
    EXPECT_EQ(drag.seconds, 0.5);
    EXPECT_EQ(drag.count, 10);
    const replay::Command& rub = s.commands[6];
    EXPECT_EQ(rub.x, 300);
    EXPECT_EQ(rub.y, 400);
    // A rub has no second point: its third argument lands in dx and its fourth in count.
    EXPECT_EQ(rub.dx, 25);
    EXPECT_EQ(rub.count, 60);
    EXPECT_EQ(s.commands[8].text, "out/a.png");
    EXPECT_EQ(s.commands[10].text, "LevelScreen");
    // The time limit of until-scene shares the seconds field with the length of a wait.
    EXPECT_EQ(s.commands[10].seconds, 2);
}

TEST(ReplayScript, RefusesBadLinesNamingThem) {
    struct Case {
        // A string_view made with the sv suffix keeps its full length. With a plain C string, the
        // case with an embedded zero byte would end at that byte and lose what it tests.
        std::string_view text;
        int line;
        const char* says;
    };
    // Most cases put one fault on an otherwise good line, and `says` is just the part of the
    // message that tells the faults apart. The time cases add up over the script: 1800 and 1800
    // make exactly 3600 and are refused at the second command, the line that reaches the limit.
    const Case cases[] = {
        {"wait 1\njump 2 3\n"sv, 2, "unknown command"},
        {"WAIT 1\n"sv, 1, "unknown command"},
        {"tap 3\n"sv, 1, "needs 2"},
        {"back now\n"sv, 1, "takes 0"},
        {"tap 3 4 5\n"sv, 1, "takes 2"},
        {"tap 3 four\n"sv, 1, "not a finite number"},
        {"tap 3 4x\n"sv, 1, "not a finite number"},
        {"tap +3 4\n"sv, 1, "not a finite number"},
        {"move nan 4\n"sv, 1, "not a finite number"},
        {"move 1 inf\n"sv, 1, "not a finite number"},
        {"move 1 1e999\n"sv, 1, "not a finite number"},
        {"wait -0.5\n"sv, 1, "negative"},
        {"until-scene MainScreen -1\n"sv, 1, "negative"},
        {"drag 1 2 3 4 -1 5\n"sv, 1, "negative"},
        {"drag 1 2 3 4 1 0\n"sv, 1, "count"},
        {"rub 1 2 3 2.5\n"sv, 1, "whole number"},
        {"rub 1 2 3 99999999999\n"sv, 1, "count"},
        {"expect-scene\n"sv, 1, "needs 1"},
        {"# ok\n\nwait 1\x00\n"sv, 3, "not text"},
        {"wait 1\n\xff\xfe\n"sv, 2, "not text"},
        {"wait 1 \xc3\n"sv, 1, "not text"},  // a cut-off UTF-8 sequence
        // Every duration is bounded by the script's whole simulated time.
        {"wait 1e300\n"sv, 1, "runs past the 3600 s"},
        {"until-scene MainScreen 1e300\n"sv, 1, "runs past the 3600 s"},
        {"drag 1 2 3 4 1e300 5\n"sv, 1, "runs past the 3600 s"},
        {"wait 3000\nrub 1 2 3 1000000\n"sv, 2, "runs past the 3600 s"},
        {"wait 1800\nuntil-scene X 1800\n"sv, 2, "runs past the 3600 s"},
        // A '#' inside a word is no comment.
        {"tap 3 4#5\n"sv, 1, "'4#5' is not a finite number"},
        {"back#\n"sv, 1, "unknown command 'back#'"},
    };
    for (const Case& c : cases) {
        replay::Script s = replay::parseScript(c.text);
        EXPECT_FALSE(s.ok()) << c.text;
        EXPECT_EQ(s.errorLine, c.line) << c.text;
        EXPECT_NE(s.error.find(c.says), std::string::npos) << c.text << " -> " << s.error;
        // A refused script hands back no commands, not even the good ones before the bad line, so
        // half a script cannot be played by mistake.
        EXPECT_TRUE(s.commands.empty());
    }
}

TEST(ReplayScript, ACommentStartsALineOrFollowsABlank) {
    // The '#' in "a#1.png" belongs to the file name, while the one after a space or a tab starts a
    // comment.
    replay::Script s = replay::parseScript("shot out/a#1.png # the first\nwait 1\t# tab\n#only\n");
    ASSERT_TRUE(s.ok()) << s.error;
    ASSERT_EQ(s.commands.size(), 2u);
    EXPECT_EQ(s.commands[0].text, "out/a#1.png");
    EXPECT_EQ(s.commands[1].seconds, 1);
}

TEST(ReplayScript, AHugeWordIsShownByItsStartAndLength) {
    // With the added 'x' the word is 100001 characters long, the number the message must give.
    const std::string digits(100000, '7');
    // The long word stands in turn as a duration, a coordinate and a command name, because each
    // can be quoted in an error. The message must stay under 120 characters in all three.
    for (const std::string& text : {"wait " + digits + "x\n", "tap 1 " + digits + "x\n", digits + "x\n"}) {
        replay::Script s = replay::parseScript(text);
        EXPECT_FALSE(s.ok());
        EXPECT_LT(s.error.size(), 120u) << s.error.substr(0, 200);
        EXPECT_NE(s.error.find("(100001 characters)"), std::string::npos) << s.error.substr(0, 200);
    }
    EXPECT_TRUE(replay::parseScript("wait 3599\ntap 1 2\n").ok());  // just within the limit
}

TEST(ReplayScript, TextAndFiles) {
    // UTF-8 in comments and names is text; an empty script is a script.
    EXPECT_TRUE(replay::parseScript("# café\nshot ünïcode.png\n").ok());
    EXPECT_TRUE(replay::parseScript("").ok());
    EXPECT_TRUE(replay::parseScript("\n\n# nothing\n").ok());

    replay::Script missing = replay::loadScript("/no/such/script.replay");
    EXPECT_FALSE(missing.ok());
    EXPECT_EQ(missing.errorLine, 0);
    EXPECT_FALSE(replay::loadScript(::testing::TempDir()).ok());  // a folder is no script

    const std::string path = ::testing::TempDir() + "script_test.replay";
    // The explicit length of 16 keeps the zero byte in the string: 7 characters for the first
    // line, 7 for "tap 1 2", then the zero and the line end. The unnamed stream closes at the end
    // of this statement, so the file is complete before it is loaded.
    std::ofstream(path, std::ios::binary) << std::string("wait 1\ntap 1 2\0\n", 16);
    replay::Script binary = replay::loadScript(path);
    EXPECT_FALSE(binary.ok());
    EXPECT_EQ(binary.errorLine, 2);
}

}  // namespace
