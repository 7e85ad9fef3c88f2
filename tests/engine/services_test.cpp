#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/action.h"
#include "engine/application.h"
#include "engine/local_time.h"
#include "engine/strf.h"
#include "tests/engine/engine_fixture.h"

namespace {

using enginetest::EngineTest;
using State = eng::RecordingAudio::State;

TEST(Audio, IdsArePositiveUniqueAndNeverReusedAcrossEngines) {
    // The set lives outside the loop, so the second engine's ids are compared with the first's as
    // well. An id kept from an engine that has ended can then not name a new sound by chance.
    std::set<int> ids;
    for (int round = 0; round < 2; ++round) {
        eng::RecordingAudio audio;
        for (int i = 0; i < 50; ++i) {
            const int id = audio.play("s.mp3", false, 1);
            EXPECT_GT(id, 0);
            EXPECT_TRUE(ids.insert(id).second) << "id " << id << " handed out twice";
        }
        audio.end();
    }
}

// The calls cover zero, an id stopped already and one that was not handed out here. A volume of 0
// does not make a sound unreal: it gets an id and counts as playing.
TEST(Audio, StoppingZeroOrAStaleIdTouchesNothing) {
    eng::RecordingAudio audio;
    const int music = audio.play("BGMUSIC.mp3", true, 0);  // silent, but a real id
    const int once = audio.play("tap.mp3", false, 1);
    audio.stop(once);
    audio.stop(0);
    audio.stop(once);
    audio.stop(987654);
    EXPECT_EQ(audio.state(music), State::Playing);
    EXPECT_EQ(audio.state(once), State::Stopped);
}

TEST(Audio, PauseAllHoldsOnlyWhatPlaysAndStopAllDropsPausedSounds) {
    eng::RecordingAudio audio;
    const int loop = audio.play("rub.mp3", true, 1);
    audio.pauseAll();
    // The tap starts after pauseAll and plays, so pausing acts on the sounds present at that
    // moment and is not a mode that holds new ones back.
    const int tap = audio.play("UITap1.mp3", false, 1);
    EXPECT_EQ(audio.state(loop), State::Paused);
    EXPECT_EQ(audio.state(tap), State::Playing);
    audio.resumeAll();
    EXPECT_EQ(audio.state(loop), State::Playing);
    audio.pauseAll();
    audio.stopAll();
    // Resuming after stopAll must bring nothing back: a paused sound is dropped like a playing
    // one, and its place among the paused is gone.
    audio.resumeAll();
    EXPECT_EQ(audio.state(loop), State::Stopped);
    EXPECT_EQ(audio.played(), (std::vector<std::string>{"rub.mp3", "UITap1.mp3"}));
}

TEST(Audio, TheStageStampsCallsWithItsEventTime) {
    testkit::TestHost host;
    eng::ScenePtr s;
    auto world = enginetest::makeScene(s);
    host.stage().runWithScene(std::move(s));
    world.layer->runAction(
        eng::Sequence({eng::Delay(0.3), eng::Call([&] { eng::audio().play("a.mp3", false, 1); })}));
    host.advance(1);
    ASSERT_EQ(host.audio().calls().size(), 1u);
    // The stamp is the moment the delay ran out, 0.3, and not the end of the second that was
    // advanced.
    EXPECT_NEAR(host.audio().calls()[0].time, 0.3, 1e-9);
}

TEST(Random, BoundsAreInclusiveRealsStayBelowOneAndASeedRepeats) {
    eng::Random r;
    r.seed(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = r.intInRange(1, 3);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 3);
        seen.insert(v);
        const double x = r.real01();
        ASSERT_GE(x, 0);
        ASSERT_LT(x, 1);
    }
    // With 2000 draws from three values, missing one of them is practically impossible, so this
    // shows that both ends of the range can come up.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_EQ(r.intInRange(5, 5), 5);

    eng::Random a, b;
    a.seed(7);
    b.seed(7);
    for (int i = 0; i < 20; ++i) ASSERT_EQ(a.intInRange(0, 1000000), b.intInRange(0, 1000000));
}

TEST(Random, ScriptedValuesComeFirstClampedAndEveryDrawIsLogged) {
    eng::Random r;
    // Scripted values are fitted to the range asked for: 3 passes in 1 to 11, 99 becomes 12 in 1
    // to 12, and 1.0 is brought below one for a real. The fourth draw finds the script used up and
    // is logged all the same.
    r.script({3, 99, 1.0});
    EXPECT_EQ(r.intInRange(1, 11), 3);
    EXPECT_EQ(r.intInRange(1, 12), 12);
    EXPECT_LT(r.real01(), 1.0);
    r.real01();
    ASSERT_EQ(r.log().size(), 4u);
    EXPECT_EQ(r.log()[1].kind, "int");
    EXPECT_EQ(r.log()[1].hi, 12);
    EXPECT_EQ(r.log()[3].kind, "real");
}

// However long a game plays, the recording keeps bounded histories: the latest calls, the live
// sounds, and a loop (until stopped) among any number of one-shots.
TEST(Audio, TheRecordingStaysBoundedThroughLongPlay) {
    eng::RecordingAudio audio;
    const int loop = audio.play("Loop.mp3", true, 1);
    int last = 0;
    for (int i = 0; i < 20000; ++i) {
        last = audio.play("Shot" + std::to_string(i % 7) + ".mp3", false, 0.5f);
        if (i % 3 == 0) audio.stop(last);
        if (i % 1000 == 0) audio.pauseAll(), audio.resumeAll();
    }
    // The final round, i = 19999, is divisible by neither 3 nor 1000, so its sound is not stopped
    // and no pause follows. The latest call recorded is therefore that play, and the sound is
    // still playing below.
    EXPECT_EQ(audio.calls().size(), eng::RecordingAudio::kCallHistory);
    EXPECT_EQ(audio.calls().back().id, last);
    // The extra one is the loop, which does not count against the limit for one-shots.
    EXPECT_LE(audio.sounds().size(), eng::RecordingAudio::kOneShotsAlive + 1);
    EXPECT_EQ(audio.state(loop), State::Playing);
    EXPECT_EQ(audio.state(last), State::Playing);
    audio.pauseAll();
    EXPECT_EQ(audio.state(loop), State::Paused);
    audio.stop(loop);
    EXPECT_EQ(audio.state(loop), State::Stopped);
    audio.stopAll();
    EXPECT_TRUE(audio.sounds().empty());
    // The list of sounds is empty by now, so an id that is no longer recorded has to read as
    // stopped.
    EXPECT_EQ(audio.state(last), State::Stopped);
}

TEST(Random, TheDrawLogKeepsTheLatestDraws) {
    eng::Random r;
    int last = 0;
    for (int i = 0; i < 5000; ++i) last = r.intInRange(0, i);
    ASSERT_EQ(r.log().size(), eng::Random::kLogLength);
    EXPECT_EQ(r.log().back().value, last);
    // Draw number i has i as its upper bound, from 0 to 4999. The oldest draw kept is thus 5000
    // less the log's length: a length of 100 would leave 4900 in front.
    EXPECT_EQ(r.log().front().hi, 5000 - double(eng::Random::kLogLength));
}

TEST(Formatting, PrintfStyleNames) {
    EXPECT_EQ(eng::strf("HColor_Stl%dClr%d_%d.png", 3, 0, 12), "HColor_Stl3Clr0_12.png");
    EXPECT_EQ(eng::strf("PC_Particle%i.plist", 2), "PC_Particle2.plist");
    EXPECT_EQ(eng::strf("%s.json", "QX_190721_boy"), "QX_190721_boy.json");
    // A result this long shows that the text is sized to fit and not cut at some short buffer.
    EXPECT_EQ(eng::strf("%s", std::string(500, 'x').c_str()).size(), 500u);
}

TEST(LocalTimeOfDay, AnInjectedClockWinsUntilCleared) {
    eng::setLocalTimeProvider([] { return eng::LocalTime{13, 45, 7}; });
    EXPECT_EQ(eng::localTimeNow().minute, 45);
    // An empty provider brings the real clock back. Without this, later tests would go on reading
    // 13:45:07.
    eng::setLocalTimeProvider({});
    const auto t = eng::localTimeNow();
    EXPECT_TRUE(t.hour >= 0 && t.hour < 24);
}

class Pictures : public EngineTest {};

// The unknown name still gives a texture to draw with, marked by known being false. Asking again
// returns that same texture, which is why the warning appears once.
TEST_F(Pictures, AMissingPictureWarnsOnceAndGetsAMarkedPlaceholder) {
    testing::internal::CaptureStderr();
    auto a = host.stage().textures().get("no_such_picture.png");
    auto b = host.stage().textures().get("no_such_picture.png");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a->known);
    EXPECT_EQ(a->width, 16);
    EXPECT_EQ(a->height, 16);
    EXPECT_EQ(host.stage().textures().missing().count("no_such_picture.png"), 1u);
    EXPECT_NE(err.find("no_such_picture.png"), std::string::npos);
    EXPECT_EQ(err.find("no_such_picture.png"), err.rfind("no_such_picture.png"));
}

TEST_F(Pictures, FixturesWinAndPurgeDropsOnlyUnusedPictures) {
    host.stage().textures().setResolver([](const std::string& n) -> std::optional<eng::PictureInfo> {
        if (n == "manifest.png") return eng::PictureInfo{30, 60, false, "", {}};
        return std::nullopt;
    });
    host.stage().textures().define("fixture.png", 7, 9);
    auto* kept = sprite("kept.png");
    auto* fromManifest = main.layer->addChild(eng::Sprite::create("manifest.png"));
    EXPECT_EQ(fromManifest->contentSize(), eng::Size(30, 60));
    {
        // The sprite is the only holder of this picture, and the end of the block destroys it, so
        // the purge that follows finds the picture unused.
        auto dropped = eng::Sprite::create("fixture.png");
        EXPECT_EQ(dropped->contentSize(), eng::Size(7, 9));
    }
    host.stage().purgeCachedData();
    EXPECT_EQ(host.stage().purgeCount(), 1);
    EXPECT_EQ(host.stage().textures().cachedCount(), 2u);  // kept and manifest still shown
    EXPECT_EQ(kept->contentSize(), eng::Size(40, 20));
}

// Notes the name of each handler as it runs, so that the test can compare the whole order at once.
class Lifecycle : public eng::Application {
  public:
    std::vector<std::string> calls;
    void onContextAttributes() override {
        calls.push_back("attributes");
        setContextAttributes({8, 8, 8, 8, 24, 8, 0});
    }
    bool onStartUp() override {
        calls.push_back("start-up");
        auto& stage = eng::Stage::get();
        if (!stage.hasRenderView()) stage.createRenderView("Fernwick");
        stage.setDesignResolution({768, 1024});
        return true;
    }
    void onBackground() override { calls.push_back("background"); }
    void onForeground() override { calls.push_back("foreground"); }
};

TEST(Application, TheHostCallsTheHandlersInOrder) {
    testkit::TestHost host({1080, 1920}, 3);
    Lifecycle app;
    EXPECT_EQ(eng::Application::instance(), &app);
    // Read before launch on purpose: start-up sets the design resolution, after which the same
    // call gives 768 x 1024.
    EXPECT_EQ(host.stage().visibleSize(), eng::Size(1080, 1920));  // pixels until a design is set
    host.launch(app);
    host.background();
    host.foreground();
    EXPECT_EQ(app.calls, (std::vector<std::string>{"attributes", "start-up", "background", "foreground"}));
    EXPECT_EQ(app.contextAttributes().depth, 24);
    EXPECT_EQ(host.platform().renderViewName, "Fernwick");
    EXPECT_EQ(host.stage().visibleSize(), eng::Size(768, 1024));
    EXPECT_EQ(host.stage().platformCode(), 3);
}

}  // namespace
