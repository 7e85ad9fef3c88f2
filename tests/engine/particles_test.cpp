// Particle files and effects: parsing, the error path for bad files, emission and its end, reset and
// stop, the space particles live in, the emitter's turn, and the effect's own random stream.
#include "engine/particles.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/particle_file.h"
#include "engine/renderer.h"
#include "engine/resource_path.h"
#include "tests/support/test_host.h"

namespace {

using eng::ParticleEffect;
using eng::Vec2;

// The fixtures are reached by climbing out of SALON_RESOURCES, so this path holds only while the
// tests directory sits beside the resource directory.
const std::string kFixtures = std::string(SALON_RESOURCES) + "/../tests/engine/fixtures";

// Resource root on the test fixtures, with a fresh file cache, for one test.
class ParticleFiles : public ::testing::Test {
  protected:
    // The old root is saved before it is replaced, since TearDown has nothing else to restore it
    // from. The cache is emptied as well, because settings already held from another root could
    // answer for a fixture of the same name.
    void SetUp() override {
        saved_ = eng::resourceRoot();
        eng::setResourceRoot(kFixtures);
        eng::clearParticleSettingsCache();
    }
    // Emptying the cache after the root is back keeps settings read from the fixtures from
    // reaching a later test that asks for the same file name.
    void TearDown() override {
        eng::setResourceRoot(saved_);
        eng::clearParticleSettingsCache();
    }
    std::string saved_;
};

// Steps the effect directly, with no stage or clock, in whole steps of dt. The small slack absorbs
// rounding in the summed time: 0.5 s at 1/60 is 30 steps, and without the slack a sum just short
// of 0.5 would add a 31st. A time that is no multiple of dt is rounded up, so 0.51 s takes 31
// steps.
void run(ParticleEffect& e, double seconds, double dt = 1.0 / 60) {
    for (double t = 0; t < seconds - 1e-9; t += dt) e.step(dt);
}

// Centre of every particle quad drawn, in design space.
std::vector<Vec2> drawnCentres(eng::Node& root) {
    // A fresh renderer each call holds this one drawing alone. Visiting from the identity
    // transform leaves the quads in the root's own coordinates, and no time passes, so two calls
    // without a step between them show the same particles.
    eng::RecordingRenderer r;
    r.begin({768, 1024});
    root.visit(r, eng::Affine::identity());
    r.end();
    std::vector<Vec2> out;
    for (const auto& item : r.items()) {
        if (item.kind != eng::RecordingRenderer::Item::QuadItem) continue;
        Vec2 c;
        // A quarter of each of the four corners sums to their mean, which is the quad's centre
        // however the quad is turned: corner x values of 10, 20, 10 and 20 give 15.
        for (const auto& v : item.quad.corner) c += v.position * 0.25f;
        out.push_back(c);
    }
    return out;
}

// Numbers arrive here as integer, real and string nodes, and the reader must take each by the
// field it fills rather than by the node's type. The whole count of particles, for one, is written
// as a real, and the gravity as a string.
TEST(ParticleSettingsParse, ReadsTheDesignerKeysWhicheverWayTheyAreWritten) {
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>emitterType</key><integer>1</integer>
  <key>duration</key><integer>-1</integer>
  <key>maxParticles</key><real>120</real>
  <key>particleLifespan</key><real>2</real>
  <key>gravityy</key><string>-35.5</string>
  <key>startColorRed</key><real>0.5</real>
  <key>startColorAlpha</key><real>7</real>
  <key>positionType</key><integer>2</integer>
  <key>textureFileName</key><string>dot.png</string>
  <key>rotatePerSecond</key><real>90</real>
</dict></plist>)";
    std::string why;
    auto s = eng::parseParticleSettings(xml, std::strlen(xml), &why);
    ASSERT_TRUE(s) << why;
    EXPECT_EQ(s->mode, eng::ParticleSettings::Mode::Radius);
    EXPECT_EQ(s->duration, -1);  // a negative integer survives the unsigned integer node
    EXPECT_EQ(s->maxParticles, 120);
    // The rate is derived, not read: 120 particles over a lifespan of 2 s is 60 a second, which
    // keeps the effect about full.
    EXPECT_DOUBLE_EQ(s->emissionRate(), 60);
    EXPECT_FLOAT_EQ(s->gravity.y, -35.5f);
    EXPECT_FLOAT_EQ(s->startColor.r, 0.5f);
    EXPECT_FLOAT_EQ(s->startColor.a, 1.0f);   // clamped into 0..1
    EXPECT_FLOAT_EQ(s->finishColor.r, 0.5f);  // an absent finish colour keeps the start colour
    EXPECT_EQ(s->positionType, 2);
    EXPECT_EQ(s->textureFileName, "dot.png");
    EXPECT_DOUBLE_EQ(s->rotatePerSecond, 90);
}

// A refusal has two halves, an empty result and a reason in why, and each case must give both. The
// cases run from no bytes at all, through XML cut in the middle, to well-formed XML whose root is
// an array instead of a dictionary.
TEST(ParticleSettingsParse, RefusesWhatIsNotADictionaryOfSettings) {
    const std::string full = R"(<?xml version="1.0"?><plist version="1.0"><dict>)"
                             R"(<key>maxParticles</key><integer>5</integer></dict></plist>)";
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty", ""},
        {"truncated", full.substr(0, full.size() / 2)},
        {"garbage", "\x01\x02 not xml at all"},
        {"array root", R"(<?xml version="1.0"?><plist version="1.0"><array/></plist>)"},
        {"binary header only", "bplist00"},
    };
    for (const auto& [label, bytes] : cases) {
        std::string why;
        EXPECT_FALSE(eng::parseParticleSettings(bytes.data(), bytes.size(), &why)) << label;
        EXPECT_FALSE(why.empty()) << label;
    }
}

// A binary property list of the given objects (4-byte offsets and references), the first the root.
std::string binaryPlist(const std::vector<std::string>& objects) {
    // Big-endian, as the binary format wants it. Each cast to char keeps the low byte of the
    // shifted value, so 258 becomes 00 00 01 02 and anything above 32 bits is dropped.
    auto be32 = [](std::uint64_t v) {
        return std::string{char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
    };
    std::string out = "bplist00", table;
    for (const std::string& o : objects) {
        // The offset must be noted before the object is appended, as it marks where the object
        // starts. It counts from the start of the file, so the first object, right after the eight
        // header bytes, has offset 8.
        table += be32(out.size());
        out += o;
    }
    const std::uint64_t tableAt = out.size();
    out += table;
    // The trailer is 32 bytes: six zeros, the width of an offset, the width of a reference, then
    // the object count, the root's index and the table's position in eight bytes each. The two
    // widths of 4 must match what be32 and binaryArray write.
    out += std::string(6, '\0') + char(4) + char(4);
    auto be64 = [&](std::uint64_t v) { return be32(v >> 32) + be32(v & 0xffffffff); };
    return out + be64(objects.size()) + be64(0) + be64(tableAt);
}

// An array object holding the given references.
std::string binaryArray(const std::vector<std::uint32_t>& refs) {
    // The marker's low four bits hold the count up to 14, so ten references give 0xAA. A value of
    // 15 there says that the count follows as an integer object of its own: 0x12 and four bytes,
    // so fifteen references start with AF 12 00 00 00 0F.
    std::string o(1, char(0xA0 | std::min<std::size_t>(refs.size(), 15)));
    if (refs.size() >= 15)
        o += std::string{char(0x12), char(refs.size() >> 24), char(refs.size() >> 16), char(refs.size() >> 8),
                         char(refs.size())};
    for (std::uint32_t r : refs) o += std::string{char(r >> 24), char(r >> 16), char(r >> 8), char(r)};
    return o;
}

std::string repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// The plist library recurses once a level and copies shared binary objects once per reference: such
// lists are refused by their limits before it sees them, never a crash or an endless copy.
TEST(ParticleSettingsParse, ListsPastTheNestingAndSizeLimitsAreRefusedBeforeTheLibrarySeesThem) {
    const std::string head = R"(<?xml version="1.0"?><plist version="1.0">)";
    std::vector<std::string> chain, fan, loop = {binaryArray({0})};
    // Object i holds only object i + 1, so the 100,000 arrays form one chain that ends at the
    // integer pushed next. Every index has to exist, or the case would be refused for a bad
    // reference instead of for its depth.
    for (std::uint32_t i = 0; i < 100000; ++i) chain.push_back(binaryArray({i + 1}));
    chain.push_back(std::string(1, char(0x10)) + char(1));  // an integer at the bottom
    // Each of the six arrays names the next object ten times. Written out, that is 10 to the power
    // of 6 leaves from a file of 315 bytes, so a limit on bytes alone would let it through; the
    // objects must be counted as they are reached.
    for (std::uint32_t i = 0; i < 6; ++i) fan.push_back(binaryArray(std::vector<std::uint32_t>(10, i + 1)));
    fan.push_back(std::string(1, char(0x09)));  // true
    // The third member is part of the reason expected, which ties each case to one limit. Sizes
    // matter for that: 100,000 opening tags are about 700 KB and the binary chain about 900 KB,
    // both under the byte limit, so the depth check has to catch them.
    const std::vector<std::tuple<const char*, std::string, const char*>> cases = {
        {"100,000 nested XML arrays", head + repeat("<array>", 100000), "nested deeper than 16 levels"},
        {"nesting behind comments", head + repeat("<array><!-- </array> -->", 20000), "nested deeper"},
        {"nesting after a comment that never ends", head + "<!-- " + repeat("<array>", 100000),
         "not well-formed XML"},
        {"200,000 nested XML arrays (3 MB)", head + repeat("<array>", 200000) + repeat("</array>", 200000),
         "larger than 1048576 bytes"},
        {"100,000 nested binary arrays", binaryPlist(chain), "nested deeper than 16 levels"},
        {"a binary array holding itself", binaryPlist(loop), "nested deeper than 16 levels"},
        {"a million nodes shared in 7 objects", binaryPlist(fan), "more than 10000 objects"},
        {"a reference past the objects", binaryPlist({binaryArray({7})}), "not a well-formed binary"},
    };
    for (const auto& [label, bytes, want] : cases) {
        std::string why;
        EXPECT_FALSE(eng::parseParticleSettings(bytes.data(), bytes.size(), &why)) << label;
        // Checking the wording and not just the refusal shows that the intended limit stopped the
        // list, and not some other check that happened to fail first.
        EXPECT_NE(why.find(want), std::string::npos) << label << ": " << why;
    }
    // Within the limits, both forms read.
    const std::string shallow = head + "<dict><key>maxParticles</key><integer>7</integer><key>x</key>" +
                                repeat("<array>", 13) + repeat("</array>", 13) + "</dict></plist>";
    // The dictionary and its 13 arrays nest 14 deep, or 15 with the plist element counted, which
    // is within the 16 levels either way. The call also leaves out the reason argument, which is
    // optional.
    auto s = eng::parseParticleSettings(shallow.data(), shallow.size());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->maxParticles, 7);
}

// A failed load still gives an effect object, so callers need no null check, but it must stay
// empty through stepping and reset. The name that climbs through the parent directory leads to a
// fixture that reads well elsewhere in these tests, so it is the form of the name that is refused.
TEST_F(ParticleFiles, ABadFileGivesOneErrorNamingItAndAnEffectThatEmitsNothing) {
    for (const char* file : {"fx_missing.plist", "fx_truncated.plist", "fx_garbage.plist", "fx_array.plist",
                             "../fixtures/fx_spray.plist", "fx_deep.plist", "fx_deep_binary.plist"}) {
        testing::internal::CaptureStderr();
        auto first = ParticleEffect::create(file);
        auto second = ParticleEffect::create(file);
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find(file), std::string::npos) << err;
        // The first and the last place the name is found are the same only when it occurs once.
        // With two effects made from the file, this shows that the failure itself is remembered.
        EXPECT_EQ(err.find(file), err.rfind(file)) << "reported twice: " << err;
        EXPECT_FALSE(first->loaded());
        run(*first, 1);
        first->resetSystem();
        run(*first, 1);
        EXPECT_EQ(first->particleCount(), 0u) << file;
    }
}

// Both files end in .plist, so the extension does not tell the forms apart; the contents have to.
TEST_F(ParticleFiles, ABinaryFileReadsAsItsXmlForm) {
    auto xml = eng::loadParticleSettings("fx_spray.plist");
    auto binary = eng::loadParticleSettings("fx_binary.plist");
    ASSERT_TRUE(xml && binary);
    EXPECT_EQ(binary->maxParticles, xml->maxParticles);
    EXPECT_DOUBLE_EQ(binary->lifespan, xml->lifespan);
    EXPECT_DOUBLE_EQ(binary->speed, xml->speed);
    EXPECT_EQ(binary->textureFileName, xml->textureFileName);
}

TEST_F(ParticleFiles, AFileIsParsedOnceAndItsPositionTypeComesWithIt) {
    auto a = ParticleEffect::create("fx_spray.plist");
    auto b = ParticleEffect::create("fx_spray.plist");
    ASSERT_TRUE(a->loaded());
    EXPECT_EQ(eng::loadParticleSettings("fx_spray.plist"), eng::loadParticleSettings("fx_spray.plist"));
    // Nothing here sets the position type on the effect, so this value can only have come from the
    // file.
    EXPECT_EQ(a->positionType(), ParticleEffect::PositionType::Grouped);
    EXPECT_TRUE(a->isActive());
}

TEST_F(ParticleFiles, AFiniteEffectEndsByItselfAndStaysInItsParent) {
    auto parent = eng::Node::create();
    // The parent takes over ownership and the returned pointer merely refers to its child, so it
    // stays valid only while the parent keeps the effect.
    auto* burst = parent->addChild(ParticleEffect::create("fx_burst.plist"), 50);
    run(*burst, 0.1);
    EXPECT_TRUE(burst->isActive());
    EXPECT_GT(burst->particleCount(), 10u);
    run(*burst, 0.2);
    EXPECT_FALSE(burst->isActive());
    std::size_t live = burst->particleCount();
    run(*burst, 0.1);
    EXPECT_LE(burst->particleCount(), live);  // no new particles after the end
    run(*burst, 1);
    EXPECT_EQ(burst->particleCount(), 0u);
    // The effect has run out of particles and is still a child: it does not remove itself, so
    // whoever added it has to take it out.
    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_EQ(burst->stopCount(), 0);  // ending by itself is not a stop call
}

TEST_F(ParticleFiles, MadeStoppedItEmitsNothingUntilReset) {
    auto e = ParticleEffect::create("fx_spray.plist");
    e->stopSystem();
    run(*e, 2);
    EXPECT_EQ(e->particleCount(), 0u);
    EXPECT_FALSE(e->isActive());
    e->resetSystem();
    run(*e, 0.5);
    EXPECT_TRUE(e->isActive());
    EXPECT_GT(e->particleCount(), 0u);
    // Only calls are counted, so the start that comes with creation does not show up here.
    EXPECT_EQ(e->resetCount(), 1);
    EXPECT_EQ(e->stopCount(), 1);
}

TEST_F(ParticleFiles, StopLetsLiveParticlesFinishWhileResetDropsThem) {
    auto e = ParticleEffect::create("fx_spray.plist");  // 1 s lives
    run(*e, 0.5);
    std::size_t live = e->particleCount();
    ASSERT_GT(live, 0u);
    e->stopSystem();
    // Emission lasted 0.5 s and lives last 1 s. At 1.1 s the particles born in the first 0.1 s are
    // gone while those born near 0.5 s have until about 1.5 s; the next run passes that and leaves
    // none.
    run(*e, 0.6);  // the oldest reach their second of life, the youngest live on
    EXPECT_GT(e->particleCount(), 0u);
    EXPECT_LT(e->particleCount(), live);
    run(*e, 1);
    EXPECT_EQ(e->particleCount(), 0u);

    e->resetSystem();
    run(*e, 0.5);
    ASSERT_GT(e->particleCount(), 0u);
    e->resetSystem();
    // No step lies between the reset and this check, so the particles have to go within the call
    // itself.
    EXPECT_EQ(e->particleCount(), 0u);
}

TEST_F(ParticleFiles, ThePositionTypeDecidesWhatTheParticlesFollow) {
    using PT = ParticleEffect::PositionType;
    struct Case {
        PT type;
        bool followsEmitter, followsParent;
    };
    for (const Case& c :
         {Case{PT::Free, false, false}, Case{PT::Relative, false, true}, Case{PT::Grouped, true, true}}) {
        auto root = eng::Node::create();
        auto* holder = root->addChild(eng::Node::create());
        holder->setPosition(100, 100);
        auto* e = holder->addChild(ParticleEffect::create("fx_still.plist"));
        e->setPositionType(c.type);
        e->setPosition(10, 0);
        run(*e, 0.5);
        auto before = drawnCentres(*root);
        ASSERT_FALSE(before.empty());
        EXPECT_NEAR(before[0].x, 110, 1e-3);
        e->stopSystem();  // keep the same particles for the comparison

        // Nothing is stepped from here on, so any shift in the drawing comes from the nodes'
        // positions alone and not from particles moving. The emitter goes from x 10 to 40, hence
        // the 30 below.
        e->setPosition(40, 0);
        auto moved = drawnCentres(*root);
        ASSERT_EQ(moved.size(), before.size());
        EXPECT_NEAR(moved[0].x - before[0].x, c.followsEmitter ? 30 : 0, 1e-3) << int(c.type);

        // The holder rises from y 100 to 300. The result is compared with the drawing taken after
        // the emitter's move, so that earlier move does not count again.
        holder->setPosition(100, 300);
        auto carried = drawnCentres(*root);
        EXPECT_NEAR(carried[0].y - moved[0].y, c.followsParent ? 200 : 0, 1e-3) << int(c.type);
    }
}

TEST_F(ParticleFiles, TheEmittersTurnTurnsTheEmission) {
    // fx_spray emits along +x at 100 per second in its own space, pulled down by its gravity.
    auto root = eng::Node::create();
    auto* e = root->addChild(ParticleEffect::create("fx_spray.plist"));
    e->setPositionType(ParticleEffect::PositionType::Free);
    e->setRotation(90);  // clockwise: +x now points down the screen
    // At 100 a second this step is due 1.67 particles, so one is born and the remainder waits.
    e->step(1.0 / 60);   // one particle born at the origin
    run(*e, 0.5);
    auto centres = drawnCentres(*root);
    ASSERT_FALSE(centres.empty());
    // Taking the first centre as the oldest relies on particles being drawn in order of birth.
    // After about half a second at 100 a second it is some 50 units from the origin, and y grows
    // upward, so downward travel shows as a negative y.
    Vec2 oldest = centres.front();
    EXPECT_NEAR(oldest.x, 0, 3);
    EXPECT_LT(oldest.y, -45);
}

TEST(ParticleRandom, ParticlesNeverDrawFromTheGamesSharedGenerator) {
    testkit::TestHost host;
    std::string saved = eng::resourceRoot();
    eng::setResourceRoot(kFixtures);
    eng::clearParticleSettingsCache();
    auto& shared = host.stage().random();
    shared.seed(7);
    shared.clearLog();
    auto e = ParticleEffect::create("fx_burst.plist");
    run(*e, 0.3);
    e->resetSystem();
    run(*e, 0.3);
    // Without live particles the empty log below would prove nothing, since an effect that emitted
    // nothing would not have needed a random number either.
    EXPECT_GT(e->particleCount(), 0u);
    EXPECT_TRUE(shared.log().empty());
    eng::Random fresh;
    fresh.seed(7);
    // A second proof that does not rest on the log: the first draw of the shared generator must
    // equal the first draw of a new one with the same seed, which fails if anything drew from it
    // in between.
    EXPECT_EQ(shared.intInRange(1, 1000000), fresh.intInRange(1, 1000000));
    // This test does not use the fixture class, so it restores the root by hand. The checks above
    // are EXPECT, which carry on after a failure; an ASSERT would return early and skip these
    // lines.
    eng::setResourceRoot(saved);
    eng::clearParticleSettingsCache();
}

}  // namespace

namespace {

// Every particle file the game ships parses into an effect that shows something, with a picture that
// exists; bursts end by themselves, tool effects run until stopped.
TEST(GameParticleFiles, LoadAndLookTheirPart) {
    namespace fs = std::filesystem;
    eng::clearParticleSettingsCache();
    int files = 0;
    for (const auto& entry : fs::directory_iterator(std::string(SALON_RESOURCES) + "/particles")) {
        if (entry.path().extension() != ".plist") continue;
        std::string name = entry.path().filename().string();
        ++files;
        // Capturing per file ties any message to the name being loaded. The cache was emptied
        // before the loop so that the files are read, and could complain, while the capture is on.
        testing::internal::CaptureStderr();
        auto s = eng::loadParticleSettings(name);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
        ASSERT_TRUE(s) << name;
        EXPECT_GT(s->emissionRate(), 0) << name;
        EXPECT_GT(s->startSize, 0) << name;
        EXPECT_FALSE(eng::resourcePath(s->textureFileName).empty()) << name << ": " << s->textureFileName;
        bool burst = name.starts_with("EventParticle") || name.starts_with("PC_Particle");
        bool perPour = name.starts_with("ColorLiqPour");  // made per pour and stopped after 1 s
        // A positive duration ends by itself and a negative one runs until stopped. The per-pour
        // files are held to neither, as the code that makes them does the stopping.
        if (burst) {
            EXPECT_GT(s->duration, 0) << name;
        } else if (!perPour) {
            EXPECT_LT(s->duration, 0) << name;
        }
        auto e = ParticleEffect::create(name);
        run(*e, 0.1);
        EXPECT_GT(e->particleCount(), burst ? 5u : 0u) << name;
    }
    // The sum is 31. Adding or removing a shipped particle file means changing it here, which also
    // guards against a directory scan that finds too little.
    EXPECT_EQ(files, 11 + 3 + 12 + 5);
    EXPECT_EQ(eng::loadParticleSettings("SpaSmokeParticle.plist")->positionType, 2);  // grouped steam
}

}  // namespace
