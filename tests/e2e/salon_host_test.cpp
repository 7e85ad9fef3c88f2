// The salon program's command line and the trace's line formats.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/salon_options.h"
#include "app/trace_format.h"
#include "shell/LevelOrder.h"

namespace {

// Sets every option to something other than its default, so a value that was not passed on shows
// up. "girl:8" has to split into character 2 and level 8.
TEST(SalonOptions, ReadsTheHeadlessForm) {
    salon::Options o = salon::parseOptions({"--headless", "--replay", "a.replay", "--trace", "t.txt",
                                            "--shots", "out", "--step-shots", "steps", "--seed", "7", "--fps",
                                            "240", "--screen", "720x1280", "--start", "girl:8"});
    ASSERT_EQ(o.error, "");
    EXPECT_EQ(o.mode, salon::Options::Mode::Replay);
    EXPECT_EQ(o.script, "a.replay");
    EXPECT_EQ(o.run.tracePath, "t.txt");
    EXPECT_EQ(o.run.shotsDir, "out");
    EXPECT_EQ(o.run.stepShotsDir, "steps");
    EXPECT_EQ(o.run.seed, 7u);
    EXPECT_EQ(o.run.fps, 240);
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(o.run.screen, (eng::Size{720, 1280}));
    EXPECT_EQ(o.run.startCharacter, 2);
    EXPECT_EQ(o.run.startLevel, 8);

    salon::Options defaults = salon::parseOptions({"--headless", "--replay", "a.replay"});
    EXPECT_EQ(defaults.run.seed, 1u);
    EXPECT_EQ(defaults.run.fps, 60);
    EXPECT_EQ(defaults.run.screen, (eng::Size{1080, 1920}));
    // An optional keeps "no start given" apart from level 0, which is a valid start.
    EXPECT_FALSE(defaults.run.startLevel.has_value());

    EXPECT_EQ(salon::parseOptions({}).mode, salon::Options::Mode::Window);
    // Help needs no script and wins even when another option comes before it.
    EXPECT_EQ(salon::parseOptions({"--screen", "540x960", "--help"}).mode, salon::Options::Mode::Help);
}

TEST(SalonOptions, RefusesBadCommandLines) {
    // A row without a comment breaks one thing in a command line that is otherwise complete, so an
    // error can be traced to that argument.
    const std::vector<std::vector<std::string>> bad = {
        {"--headless"},              // nothing to run
        {"--replay", "a.replay"},    // a replay runs headless
        {"--headless", "--replay"},  // no file
        {"--headless", "--replay", "a", "--fps", "0"},
        {"--headless", "--replay", "a", "--fps", "sixty"},
        {"--headless", "--replay", "a", "--seed", "-1"},
        {"--headless", "--replay", "a", "--screen", "1080"},
        {"--headless", "--replay", "a", "--screen", "0x1920"},
        {"--headless", "--replay", "a", "--start", "boy:8"},  // the boy has 7 levels
        {"--headless", "--replay", "a", "--start", "girl:-1"},
        {"--headless", "--replay", "a", "--start", "cat:1"},
        {"--headless", "--replay", "a", "--start", "girl"},
        {"--headless", "--replay", "a", "--verbose", "1"},
        {"stray"},
    };
    for (const auto& args : bad) {
        std::string line;
        // Joins the arguments so that a failure shows which command line was wrongly accepted.
        for (const auto& a : args) line += a + " ";
        EXPECT_NE(salon::parseOptions(args).error, "") << line;
    }
}

// --start takes every level of the character's level order and nothing past its last.
TEST(SalonOptions, StartTakesTheLevelsOfTheLevelOrder) {
    for (int charNo : {1, 2}) {
        const std::string who = charNo == 1 ? "boy:" : "girl:";
        // The limit is taken from the level order, so this test follows when levels are added.
        // With 7 levels for the boy, "boy:7" is accepted and "boy:8" must be refused with a
        // message that contains "boy:0..7".
        const int last = LevelCount(charNo);
        salon::Options o =
            salon::parseOptions({"--headless", "--replay", "a", "--start", who + std::to_string(last)});
        EXPECT_EQ(o.error, "") << who << last;
        EXPECT_EQ(o.run.startLevel, last);
        salon::Options past =
            salon::parseOptions({"--headless", "--replay", "a", "--start", who + std::to_string(last + 1)});
        EXPECT_NE(past.error.find(who + "0.." + std::to_string(last)), std::string::npos) << past.error;
    }
}

// Numbers print in short form: 0.8f widened to double is about 0.800000012 and must still come out
// as "0.8". Times are rounded to the millisecond, not cut off, so 4.9899999999 gives "4.990"
// instead of "4.989". A tiny negative time must lose its sign, which plain formatting would keep
// as "-0.000".
TEST(TraceFormat, NumbersAndTimes) {
    EXPECT_EQ(replay::shortNumber(1.0f), "1");
    EXPECT_EQ(replay::shortNumber(0.0f), "0");
    EXPECT_EQ(replay::shortNumber(0.5f), "0.5");
    EXPECT_EQ(replay::shortNumber(0.8f), "0.8");
    EXPECT_EQ(replay::shortNumber(1920.0f), "1920");
    EXPECT_EQ(replay::traceTime(4.99), "4.990");
    EXPECT_EQ(replay::traceTime(4.9899999999), "4.990");
    EXPECT_EQ(replay::traceTime(1.0 / 60), "0.017");
    EXPECT_EQ(replay::traceTime(-1e-12), "0.000");
}

TEST(TraceFormat, EventLines) {
    using Call = eng::RecordingAudio::Call;
    Call play;
    play.op = "play";
    play.file = "BGMUSIC.mp3";
    play.loop = true;
    play.volume = 1;
    play.id = 3;
    EXPECT_EQ(replay::soundEvent(play), "sound play BGMUSIC.mp3 loop=1 vol=1 id=3");
    // The same call is changed and formatted again, which shows that the loop flag and a volume of
    // zero are written out, not dropped.
    play.loop = false;
    play.volume = 0;
    EXPECT_EQ(replay::soundEvent(play), "sound play BGMUSIC.mp3 loop=0 vol=0 id=3");
    Call stop;
    stop.op = "stop";
    stop.id = 12;
    EXPECT_EQ(replay::soundEvent(stop), "sound stop 12");
    // These three act on all sounds, so their lines carry no id.
    for (const char* op : {"stopall", "pauseall", "resumeall"}) {
        Call c;
        c.op = op;
        EXPECT_EQ(replay::soundEvent(c), std::string("sound ") + op);
    }
    Call end;
    end.op = "end";
    // An empty string stands for a call that has no trace line.
    EXPECT_EQ(replay::soundEvent(end), "");

    // With an empty argument, the line must end at the name without a trailing space.
    EXPECT_EQ(replay::bridgeEvent("showInterstitialAd", ""), "bridge showInterstitialAd");
    EXPECT_EQ(replay::bridgeEvent("FirebaseEvent", "zor_more_game"), "bridge FirebaseEvent zor_more_game");

    // MUSIC is the same in both maps and gives no line. The two changed keys come out in the map's
    // key order, each with its new value.
    std::map<std::string, std::string> last{{"LEVEL", "0"}, {"MUSIC", "1"}, {"VIDITEMLOCK[57]", "0"}};
    std::map<std::string, std::string> now{{"LEVEL", "3"}, {"MUSIC", "1"}, {"VIDITEMLOCK[57]", "1"}};
    EXPECT_EQ(replay::stateEvents(last, now),
              (std::vector<std::string>{"state LEVEL=3", "state VIDITEMLOCK[57]=1"}));
    EXPECT_TRUE(replay::stateEvents(now, now).empty());
}

TEST(TraceFormat, HeldFrameComesOutInTimeOrder) {
    const std::string path = ::testing::TempDir() + "held_trace.txt";
    {
        // The inner block destroys the writer before the file is read back, so the test sees the
        // finished file.
        replay::TraceWriter w;
        ASSERT_TRUE(w.open(path));
        w.write(1.0, "first");
        w.holdFrame();
        w.write(5.0, "layer repeat");  // a later-due callback run first within the frame
        w.write(4.99, "interstitial");
        w.write(5.0, "new scene");
        // This time is slightly below 4.99 yet prints as the same 4.990. It must stay behind
        // "interstitial", which was written first, so the order follows the printed millisecond,
        // and lines with equal times keep the order in which they were written. Sorting by the raw
        // value would swap the two.
        w.write(4.9899999999, "same millisecond");
        w.releaseFrame();
        // Written after the release, so it must follow the whole held frame.
        w.write(6.0, "last");
    }
    std::ifstream in(path);
    std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all,
              "1.000 first\n4.990 interstitial\n4.990 same millisecond\n5.000 layer repeat\n5.000 new scene\n"
              "6.000 last\n");
    replay::TraceWriter none;
    // A path that cannot be opened is reported through the return value.
    EXPECT_FALSE(none.open("/no/such/folder/trace.txt"));
}

}  // namespace
