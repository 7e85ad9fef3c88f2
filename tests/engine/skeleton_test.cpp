// Skeleton files and the skeleton node: JSON and atlas parsing, the error path for bad files, tracks
// with their queues, slot colours owned by the game, and the pose the regions are drawn in.
#include "engine/skeleton.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/renderer.h"
#include "engine/resource_path.h"
#include "engine/skeleton_data.h"

namespace {

using eng::Skeleton;
using eng::Vec2;

// SALON_RESOURCES is the folder the game loads from, so the path steps up one level to reach the
// test fixtures beside it.
const std::string kFixtures = std::string(SALON_RESOURCES) + "/../tests/engine/fixtures";

// The resource root and the skeleton data cache are shared by the whole process, so this fixture
// swaps them for each test and puts the root back afterwards. Otherwise the GameSkeletons tests
// below would look for the real skeletons among the fixtures.
class SkeletonFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        saved_ = eng::resourceRoot();
        eng::setResourceRoot(kFixtures);
        // Data loaded under one root must not be served under another, so the cache is emptied
        // after every change of root, here and in TearDown.
        eng::clearSkeletonDataCache();
    }
    void TearDown() override {
        eng::setResourceRoot(saved_);
        eng::clearSkeletonDataCache();
    }
    // Every call makes a fresh node, so tracks and slot colours set in one test, or in one turn of
    // a loop, don't reach the next.
    std::unique_ptr<Skeleton> figure() { return Skeleton::create("fx_figure.json", "fx_figure.atlas"); }
    std::string saved_;
};

// Steps in whole frames, rounding to the nearest count because a division such as 0.9 / (1/60) may
// land just under 54. A time that is no multiple of dt is therefore only approximated, and one
// below half a frame steps nothing.
void run(Skeleton& s, double seconds, double dt = 1.0 / 60) {
    int frames = int(std::lround(seconds / dt));
    for (int i = 0; i < frames; ++i) s.step(dt);
}

// One quad reduced to what the tests compare. The centre is the mean of the four corners, so it
// stays put when a quad turns about its own middle and shifts when its bone carries it.
struct Drawn {
    std::string picture;
    Vec2 centre;
    // Not normalised: its length is the drawn width, which the arm test relies on.
    Vec2 right;  // direction of the quad's bottom edge
    eng::Color4B color;
};

// The drawn quads, keyed by the region's page picture and its position in the draw list.
std::vector<Drawn> drawList(Skeleton& s) {
    eng::RecordingRenderer r;
    r.begin({768, 1024});
    s.visit(r, eng::Affine::identity());
    r.end();
    std::vector<Drawn> out;
    for (const auto& item : r.items()) {
        // The colour is read from the first corner only, which stands for the whole quad.
        Drawn d{item.picture, {}, {}, item.quad.corner[0].color};
        for (const auto& v : item.quad.corner) d.centre += v.position * 0.25f;
        d.right = item.quad.corner[1].position - item.quad.corner[0].position;
        out.push_back(d);
    }
    return out;
}

// Wraps the given skins in the smallest skeleton that can show one: a single root bone and a slot
// "s", at index 0, whose attachment is "a".
std::string skinJson(const std::string& skins) {
    return R"({"bones":[{"name":"root"}],"slots":[{"name":"s","bone":"root","attachment":"a"}],)"
           R"("skins":)" +
           skins + "}";
}

TEST(SkeletonJsonParse, ReadsBothSkinFormsAndBothKeyStyles) {
    // The object form uses skin names as keys, while the array form gives each skin a name and an
    // attachments object. The array lists "extra" ahead of "default" on purpose: the check on
    // skins.front() then shows that the default skin is moved to the front.
    for (const std::string& skins :
         {std::string(R"({"default":{"s":{"a":{"x":3,"width":10,"height":20,"path":"p"}}}})"),
          std::string(R"([{"name":"extra"},{"name":"default","attachments":{"s":{"a":)"
                      R"({"x":3,"width":10,"height":20,"path":"p"}}}}])")}) {
        std::string text = skinJson(skins);
        std::string why;
        auto d = eng::parseSkeletonJson(text.data(), text.size(), 2, &why);
        ASSERT_TRUE(d) << why;
        ASSERT_FALSE(d->skins.empty());
        EXPECT_EQ(d->skins.front().name, "default");
        const eng::RegionAttachment* a = d->attachment(0, "a");
        ASSERT_TRUE(a) << skins;
        EXPECT_EQ(a->path, "p");
        EXPECT_FLOAT_EQ(a->x, 6);  // the skeleton scale multiplies lengths
        EXPECT_FLOAT_EQ(a->width, 20);
    }
    // The rotate keys spell the angle once as "value" and once as "angle", and the first key
    // leaves out its time.
    const char* keys = R"({"bones":[{"name":"b"}],"animations":{"A":{"bones":{"b":{
        "rotate":[{"value":10},{"time":0.5,"angle":20,"curve":"stepped"}],
        "translate":[{"time":2,"x":1}]}}}}})";
    auto d = eng::parseSkeletonJson(keys, std::strlen(keys));
    ASSERT_TRUE(d);
    const eng::AnimationData* a = d->findAnimation("A");
    ASSERT_TRUE(a);
    // The duration is the latest key of any timeline: translate ends at 2 although rotate ends at
    // 0.5.
    EXPECT_DOUBLE_EQ(a->duration, 2);
    // The entries are timelines, not bones: the single bone "b" has one for rotate and one for
    // translate.
    ASSERT_EQ(a->bones.size(), 2u);
    EXPECT_FLOAT_EQ(a->bones[0].keys[0].a, 10);
    EXPECT_TRUE(a->bones[0].keys[1].stepped);
}

TEST(SkeletonJsonParse, RefusesBrokenSkeletonsWithAReason) {
    // The texts are std::string because the last two are built at run time. The nested arrays take
    // about 2 million bytes, under the 4194304 limit, so that case does reach the parser. The
    // padding in the last one equals the limit by itself, so the JSON around it pushes the file
    // over.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"truncated", R"({"bones":[{"name":"root"})"},
        {"not an object", "[1,2]"},
        {"no bones", R"({"slots":[]})"},
        {"bones of the wrong type", R"({"bones":5})"},
        {"unknown parent", R"({"bones":[{"name":"a","parent":"nobody"}]})"},
        {"slot on an unknown bone", R"({"bones":[{"name":"a"}],"slots":[{"name":"s","bone":"x"}]})"},
        {"nameless bone", R"({"bones":[{"x":1}]})"},
        // Deep nesting is read without recursion; a file past the limit is refused unread.
        {"a million nested arrays",
         R"({"bones":)" + std::string(1000000, '[') + std::string(1000000, ']') + "}"},
        {"past the size limit",
         R"({"bones":[],"pad":")" + std::string(eng::kMaxSkeletonFileBytes, ' ') + "\"}"},
    };
    // Failures print the label and not the text, since two of the inputs run to megabytes.
    for (const auto& [label, text] : cases) {
        std::string why;
        EXPECT_FALSE(eng::parseSkeletonJson(text.data(), text.size(), 1, &why)) << label;
        EXPECT_FALSE(why.empty()) << label;
    }
}

TEST(AtlasParse, ReadsPagesAndRegionsInBothLayouts) {
    // The first page uses the layout with separate xy, size, orig and offset lines, the second the
    // compact one, where bounds is x, y, width, height and offsets is x, y, original width,
    // original height. A blank line ends a page, and the next line names a new one.
    const char* text =
        "\npage.png\nsize: 256,128\nformat: RGBA8888\nfilter: Linear,Linear\n"
        "repeat: none\nhead\n  rotate: true\n  xy: 2, 4\n  size: 30, 40\n"
        "  orig: 32, 44\n  offset: 1, 2\n  index: -1\n"
        "\nsecond.png\nsize: 64,64\nfoot\nbounds: 5,6,7,8\noffsets: 1,1,9,10\n";
    std::string why;
    auto a = eng::parseAtlas(text, std::strlen(text), &why);
    ASSERT_TRUE(a) << why;
    ASSERT_EQ(a->pages.size(), 2u);
    EXPECT_EQ(a->pages[0].name, "page.png");
    EXPECT_EQ(a->pages[0].width, 256);
    const eng::AtlasRegion* head = a->find("head");
    ASSERT_TRUE(head);
    EXPECT_TRUE(head->rotated);
    EXPECT_EQ(head->x, 2);
    // The size stays as written in the file even for a rotated region: width and height are not
    // swapped.
    EXPECT_EQ(head->height, 40);
    EXPECT_EQ(head->origWidth, 32);
    EXPECT_EQ(head->offsetY, 2);
    const eng::AtlasRegion* foot = a->find("foot");
    ASSERT_TRUE(foot);
    // Regions refer to their page by index, so 1 is second.png.
    EXPECT_EQ(foot->page, 1);
    EXPECT_EQ(foot->width, 7);
    EXPECT_EQ(foot->origHeight, 10);
    EXPECT_EQ(a->find("hand"), nullptr);
}

TEST(AtlasParse, RefusesBrokenAtlases) {
    // In order: no text, a size with no page before it, blank lines only, words where numbers
    // belong, a negative page size, and a number too large for a 32-bit int.
    for (const char* text : {"", "size: 1,2\n", "\n\n\n", "page.png\nr\n  xy: one, two\n",
                             "page.png\nsize: -4,2\n", "page.png\nr\n  size: 99999999999,1\n"}) {
        std::string why;
        EXPECT_FALSE(eng::parseAtlas(text, std::strlen(text), &why)) << text;
        EXPECT_FALSE(why.empty()) << text;
    }
    const std::string huge = "page.png\n" + std::string(eng::kMaxSkeletonFileBytes, '\n');
    std::string why;
    EXPECT_FALSE(eng::parseAtlas(huge.data(), huge.size(), &why));
    // The exact wording pins both the limit, 4 x 1024 x 1024, and the message, so changing either
    // means changing this line.
    EXPECT_EQ(why, "larger than 4194304 bytes");
}

// Even for a bad file create() returns a node, so callers can go on using it without a null check:
// lookups give null, animation calls do nothing and nothing is drawn.
TEST_F(SkeletonFiles, ABadSkeletonGivesOneErrorNamingItAndAnEmptyNode) {
    for (const char* json : {"fx_missing.json", "fx_truncated.json", "fx_list.json"}) {
        testing::internal::CaptureStderr();
        auto s = Skeleton::create(json, "fx_figure.atlas");
        // A second load of the same bad file must stay silent. Both loads share one capture, and
        // finding the name at the same place from the front and from the back proves it appears
        // just once.
        auto again = Skeleton::create(json, "fx_figure.atlas");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(json), std::string::npos) << err;
        EXPECT_EQ(err.find(json), err.rfind(json)) << "reported twice: " << err;
        EXPECT_FALSE(s->loaded());
        EXPECT_EQ(s->findSlot("body"), nullptr);
        s->setAnimation(1, "Swing", true);
        s->addAnimation(1, "Hop", true);
        run(*s, 1);
        EXPECT_EQ(s->current(1), nullptr);
        EXPECT_TRUE(drawList(*s).empty());
    }
}

// Without an atlas there are no regions to draw, but bones, slots and tracks come from the JSON,
// so game logic that waits on animation times keeps working.
TEST_F(SkeletonFiles, ABadAtlasIsNamedButTheSkeletonStillAnimates) {
    testing::internal::CaptureStderr();
    auto s = Skeleton::create("fx_figure.json", "fx_nothing.atlas");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("fx_nothing.atlas"), std::string::npos) << err;
    ASSERT_TRUE(s->loaded());
    EXPECT_NE(s->findSlot("hat_1"), nullptr);
    s->setAnimation(1, "Swing", false);
    run(*s, 0.5);
    EXPECT_NEAR(s->current(1)->time, 0.5, 1e-9);
    EXPECT_TRUE(drawList(*s).empty());
}

TEST_F(SkeletonFiles, AQueuedEntryStartsAfterOneFullPlayOfThePreviousOne) {
    // A looping entry has to give way too: once something is queued, it plays to the end of its
    // current pass and hands over.
    for (bool firstLoops : {false, true}) {
        auto s = figure();
        s->setAnimation(1, "Swing", firstLoops);  // 1 s
        s->addAnimation(1, "Hop", true);          // 0.5 s, for ever
        ASSERT_EQ(s->queued(1).size(), 1u);
        run(*s, 0.9);
        EXPECT_EQ(s->current(1)->animation, "Swing");
        // 0.9 + 0.2 = 1.1 s in all, so the hand-over at 1 s falls inside this run and Hop is
        // already 0.1 s in.
        run(*s, 0.2);
        EXPECT_EQ(s->current(1)->animation, "Hop");
        EXPECT_NEAR(s->current(1)->time, 0.1, 1e-6);  // the time past the hand-over carries on
        EXPECT_TRUE(s->queued(1).empty());
        run(*s, 5);
        EXPECT_EQ(s->current(1)->animation, "Hop");
        EXPECT_TRUE(s->current(1)->loop);
    }
}

TEST_F(SkeletonFiles, SetReplacesTheEntryAndClearsTheQueue) {
    auto s = figure();
    s->setAnimation(1, "Swing", false);
    s->addAnimation(1, "Hop", true);
    s->addAnimation(1, "Wave", true);
    run(*s, 0.3);
    s->setAnimation(1, "Wave", false);
    EXPECT_TRUE(s->queued(1).empty());
    EXPECT_EQ(s->current(1)->animation, "Wave");
    // Exact comparison is fine here, as the new entry has not been stepped yet.
    EXPECT_EQ(s->current(1)->time, 0);
    // Long enough for a Hop left in the queue to show itself. With an empty queue the finished,
    // non-looped Wave stays the current entry.
    run(*s, 3);
    EXPECT_EQ(s->current(1)->animation, "Wave");

    testing::internal::CaptureStderr();
    s->setAnimation(1, "Nonesuch", true);  // unknown: warned, nothing changes
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("Nonesuch"), std::string::npos);
    EXPECT_EQ(s->current(1)->animation, "Wave");
}

TEST_F(SkeletonFiles, TheArmSwingsAndANonLoopedEntryHoldsItsLastPose) {
    auto s = figure();
    // Finds the arm by colour, as the body and the arm share a page picture. If it isn't drawn,
    // the empty Drawn has its centre at (0, 0) and the position checks fail.
    auto arm = [&] {
        for (const auto& d : drawList(*s))
            if (d.color.g == 0) return d;  // the red arm
        return Drawn{};
    };
    // Set-up pose: the arm bone at (50, 100), its region 20 further along the bone.
    EXPECT_NEAR(arm().centre.x, 70, 1e-3);
    EXPECT_NEAR(arm().centre.y, 100, 1e-3);
    s->setAnimation(1, "Swing", false);  // 0 -> 90 degrees counter-clockwise over 1 s
    run(*s, 0.5);
    // Half of the 1 s swing is 45 degrees, which puts the centre near (64.14, 114.14).
    EXPECT_NEAR(arm().centre.x, 50 + 20 * std::cos(M_PI / 4), 1e-2);
    EXPECT_NEAR(arm().centre.y, 100 + 20 * std::sin(M_PI / 4), 1e-2);
    // Now 2.5 s in, well past the end: the bone holds at 90 degrees, so the region sits straight
    // above the joint at (50, 100 + 20).
    run(*s, 2);
    Drawn held = arm();
    EXPECT_NEAR(held.centre.x, 50, 1e-2);
    EXPECT_NEAR(held.centre.y, 120, 1e-2);
    // The bottom edge, 40 long, now points straight up.
    EXPECT_NEAR(held.right.y, 40, 1e-2);  // the region turned with its bone
    run(*s, 1);
    EXPECT_NEAR(arm().centre.y, 120, 1e-2);

    // Setting the animation that is already current restarts it from 0. After 1.25 s the loop is
    // at 0.25 s, which is 22.5 degrees, or pi / 8.
    s->setAnimation(1, "Swing", true);
    run(*s, 1.25);  // a quarter into its second loop
    EXPECT_NEAR(arm().centre.x, 50 + 20 * std::cos(M_PI / 8), 1e-2);
}

TEST_F(SkeletonFiles, SlotAlphaSetByTheGameSurvivesAnimation) {
    auto s = figure();
    EXPECT_EQ(s->findSlot("hat_9"), nullptr);  // unknown: the caller's no-op
    EXPECT_EQ(drawList(*s).size(), 4u);
    // Slot colours run from 0 to 1, unlike the byte colours of the drawn quads. A slot with zero
    // alpha is left out of the draw list altogether, so four quads become three.
    s->findSlot("hat_0")->color.a = 0;
    s->setAnimation(1, "Hop", true);
    run(*s, 1);
    // Changing tracks and handing over from the queue are the moments when a pose could be reset,
    // so the alpha has to outlast both.
    s->setAnimation(1, "Swing", false);
    s->addAnimation(1, "Wave", true);
    run(*s, 2);
    EXPECT_EQ(s->findSlot("hat_0")->color.a, 0);
    std::vector<std::string> pictures;
    for (const auto& d : drawList(*s)) pictures.push_back(d.picture);
    EXPECT_EQ(pictures, (std::vector<std::string>{"fx_figure.png", "fx_figure.png", "fx_hat.png"}));
    s->findSlot("hat_0")->color.a = 1;
    EXPECT_EQ(drawList(*s).size(), 4u);
}

TEST_F(SkeletonFiles, RegionsDrawFromTheirPlaceInTheirPage) {
    auto s = figure();
    s->setPosition(300, 200);
    s->setScale(0.5f);
    eng::RecordingRenderer r;
    s->visit(r, eng::Affine::identity());
    ASSERT_EQ(r.items().size(), 4u);
    const auto& body = r.items()[0].quad;  // 40 x 80 at (0, 0) of a 64 x 128 page
    // Corner 0 is the bottom left and corner 2 the top right, while v grows downwards from the top
    // of the page. The bottom edge therefore has the larger v, 80 / 128, and the top edge has 0.
    EXPECT_NEAR(body.corner[0].u, 0, 1e-6);
    EXPECT_NEAR(body.corner[2].u, 40.0 / 64, 1e-6);
    EXPECT_NEAR(body.corner[0].v, 80.0 / 128, 1e-6);
    EXPECT_NEAR(body.corner[2].v, 0, 1e-6);
    EXPECT_NEAR(body.corner[0].position.x, 300 - 10, 1e-3);  // node scale halves the figure
    // The body's centre is 100 above the node's origin and its half height is 40. At scale 0.5
    // that makes 200 + 50 - 20 = 230.
    EXPECT_NEAR(body.corner[0].position.y, 200 + 50 - 20, 1e-3);
    const auto& hat = r.items()[3].quad;  // alone on its page
    EXPECT_NEAR(hat.corner[2].u, 1, 1e-6);
    EXPECT_NEAR(hat.corner[0].v, 1, 1e-6);
}

}  // namespace

namespace {

// The skeletons the game loads, with what the scenes ask of them.
TEST(GameSkeletons, CarryEveryAnimationAndSlotTheScenesName) {
    struct Want {
        const char* name;
        std::vector<std::string> animations;
        // The format is a printf pattern with one %d, and both ends of the range are included.
        std::vector<std::pair<const char*, std::pair<int, int>>> slots;  // format, first..last
    };
    const std::vector<Want> wants = {
        {"QX_190721_loading", {"S_1", "S_2"}, {}},
        {"QX_190721_main", {"Random_1", "Random_2", "Random_3"}, {}},
        {"QX_190721_boy",
         {"Idle_eb", "Random_1", "Random_2", "Random_3", "Random_4"},
         {{"Pent_%d", {0, 8}},
          {"Tisart_%d", {0, 8}},
          {"L_s_t_%d", {0, 8}},
          {"R_s_t_%d", {0, 8}},
          {"Shose_%d", {0, 8}},
          {"G_%d", {1, 8}}}},
        {"QX_190721_girl",
         {"Idle_eb", "Random_1", "Random_2", "Random_3", "Random_4", "Random_5"},
         {{"Dress_%d", {0, 8}},
          {"breslet_%d", {1, 8}},
          {"L_s_%d", {1, 8}},
          {"R_s_%d", {1, 8}},
          {"goggle_%d", {1, 8}}}},
    };
    // Starts from an empty cache so that each skeleton is really loaded inside its own capture and
    // its warnings land there.
    eng::clearSkeletonDataCache();
    for (const Want& w : wants) {
        testing::internal::CaptureStderr();
        auto s = Skeleton::create(std::string(w.name) + ".json", std::string(w.name) + ".atlas");
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(err.empty()) << w.name << ": " << err;  // no missing region either
        ASSERT_TRUE(s->loaded()) << w.name;
        for (const auto& a : w.animations) EXPECT_GT(s->animationDuration(a), 0) << w.name << " " << a;
        // The timelines refer to slots by index, so the check needs the parsed data as well as the
        // node.
        auto data = eng::loadSkeletonData(std::string(w.name) + ".json", std::string(w.name) + ".atlas", 1);
        for (const auto& [format, range] : w.slots) {
            for (int k = range.first; k <= range.second; ++k) {
                char name[32];
                std::snprintf(name, sizeof name, format, k);
                int slot = data->findSlot(name);
                EXPECT_GE(slot, 0) << w.name << " lacks " << name;
                // The game owns these slots' colours: no animation may key them.
                for (const auto& anim : data->animations)
                    for (const auto& tl : anim.colors) EXPECT_NE(tl.slot, slot) << anim.name << " " << name;
            }
        }
        EXPECT_GT(drawList(*s).size(), 3u) << w.name;
    }
}

TEST(GameSkeletons, TheFiguresMoveWhileTheyPlay) {
    eng::clearSkeletonDataCache();
    for (const char* name : {"QX_190721_loading", "QX_190721_main", "QX_190721_boy", "QX_190721_girl"}) {
        auto s = Skeleton::create(std::string(name) + ".json", std::string(name) + ".atlas");
        for (const auto& anim : s->animationNames()) {
            s->setAnimation(1, anim, true);
            // Taken before any step, so this is the animation at time 0. One node plays all its
            // animations in turn, each replacing the last.
            auto before = drawList(*s);
            // A third of the way, because a whole play of a loop would lead back to the starting
            // pose and look like no movement.
            run(*s, s->animationDuration(anim) / 3);
            auto after = drawList(*s);
            // A different number of quads already counts as movement. It also skips the loop
            // below, which indexes both lists and needs them to be equally long.
            bool moved = before.size() != after.size();
            for (std::size_t i = 0; !moved && i < before.size(); ++i)
                moved = (before[i].centre - after[i].centre).length() > 1;
            EXPECT_TRUE(moved) << name << " " << anim;
        }
    }
}

}  // namespace
