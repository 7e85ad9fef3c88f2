// The SDL back end on its own: placeholders, PNG pictures, affine quads, nested clips, the texture
// cache, the window mapping and the mixer audio (on SDL's dummy audio driver).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "engine/resource_path.h"
#include "engine/sdl/frame_log.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sdl/picture_ahead.h"
#include "engine/sdl/sdl_audio.h"
#include "engine/sdl/window_mapping.h"

namespace {

using eng::Color4B;
using eng::Vec2;

// A 200 x 200 canvas showing a 200 x 200 design space, so design units are pixels (y flipped).
constexpr int kSide = 200;

struct Canvas {
    eng::OffscreenCanvas canvas{kSide, kSide};
    eng::SdlRenderer& r() { return *canvas.renderer(); }
    void begin() { r().begin({kSide, kSide}); }
    Color4B at(Vec2 design) { return canvas.pixel(int(design.x), int(kSide - design.y)); }
};

// The picture's corners in the order lower-left, lower-right, upper-right, upper-left; v runs down.
eng::Quad quad(const eng::Affine& m, float w, float h, Color4B tint = {255, 255, 255, 255}) {
    eng::Quad q;
    const Vec2 corners[4] = {{0, 0}, {w, 0}, {w, h}, {0, h}};
    const float us[4] = {0, 1, 1, 0}, vs[4] = {1, 1, 0, 0};
    for (int i = 0; i < 4; ++i) q.corner[i] = {m.apply(corners[i]), us[i], vs[i], tint};
    return q;
}

std::shared_ptr<eng::Texture> placeholder(const char* name, int w, int h, const char* shape, Color4B c) {
    auto t = std::make_shared<eng::Texture>();
    t->name = name;
    t->width = w;
    t->height = h;
    t->look = {shape, c};
    return t;
}

bool same(Color4B a, Color4B b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
           std::abs(a.b - b.b) <= tolerance;
}

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kBlue{30, 60, 200, 255};

TEST(SdlPictures, PlaceholderShapesAndLabel) {
    struct Case {
        const char* shape;
        Vec2 probe;  // relative to the picture's lower-left corner (picture 160 x 100)
        bool coloured;
    };
    const Case cases[] = {
        {"rect", {20, 20}, true},
        {"rect", {3, 3}, false},  // the darker edge
        {"round", {20, 20}, true},
        {"round", {2, 2}, false},  // the rounded corner shows through
        {"ellipse", {80, 20}, true},
        {"ellipse", {8, 8}, false},
        {"frame", {3, 50}, true},
        {"frame", {40, 20}, false},  // hollow
        {"text", {10, 10}, false},
        // shapes that leave what lies below free: hair around a face, eyes, a cheek, a face's openings
        {"ring", {80, 2}, false},
        {"ring", {80, 50}, false},  // an outline: its middle is free
        {"hair", {80, 90}, true},
        {"hair", {80, 40}, false},  // a band on top, the face free
        {"hair", {15, 40}, true},   // a lock at the side
        {"beard", {80, 10}, true},
        {"beard", {80, 60}, false},  // the chin, the mouth free
        {"eyes", {40, 50}, true},
        {"eyes", {80, 50}, false},  // two ovals, apart
        {"left", {40, 50}, true},
        {"left", {120, 50}, false},
        {"face", {80, 20}, true},
        {"face", {62, 50}, false},  // an opening where an eye lies
    };
    for (const Case& c : cases) {
        Canvas cv;
        auto t = placeholder("Label.png", 160, 100, c.shape, kBlue);
        cv.begin();
        cv.r().drawQuad(*t, quad(eng::Affine::translate(20, 50), 160, 100));
        cv.r().end();
        Color4B got = cv.at({20 + c.probe.x, 50 + c.probe.y});
        EXPECT_EQ(same(got, kBlue), c.coloured) << c.shape << " at " << c.probe.x << ", " << c.probe.y;
    }
    // The name is written across the middle: some pixels of the centre row are not the fill colour.
    Canvas cv;
    auto t = placeholder("Label.png", 160, 100, "rect", kBlue);
    cv.begin();
    cv.r().drawQuad(*t, quad(eng::Affine::translate(20, 50), 160, 100));
    cv.r().end();
    int lettered = 0;
    for (int x = 30; x < 170; ++x) lettered += !same(cv.at({float(x), 100}), kBlue);
    EXPECT_GT(lettered, 10);
}

TEST(SdlPictures, ATranslucentFillShowsWhatLiesBelowAndItsOutlineStaysSolid) {
    Canvas cv;
    auto below = placeholder("", 160, 100, "rect", {250, 250, 250, 255});
    auto over = placeholder("", 160, 100, "ellipse", {0, 0, 250, 128});
    cv.begin();
    cv.r().drawQuad(*below, quad(eng::Affine::translate(20, 50), 160, 100));
    cv.r().drawQuad(*over, quad(eng::Affine::translate(20, 50), 160, 100));
    cv.r().end();
    Color4B mixed = cv.at({100, 100});
    EXPECT_TRUE(same(mixed, {125, 125, 250, 255}, 8)) << int(mixed.r) << " " << int(mixed.g);
    EXPECT_TRUE(same(cv.at({100, 51}), {0, 0, 150, 255}, 8));  // the darker outline, not blended
}

TEST(SdlPictures, UnknownNameIsAMarkedMagentaSquare) {
    Canvas cv;
    auto t = placeholder("Nobody.png", 40, 40, "rect", kBlue);
    t->known = false;
    cv.begin();
    cv.r().drawQuad(*t, quad(eng::Affine::translate(100, 100), 40, 40));
    cv.r().end();
    EXPECT_TRUE(same(cv.at({120, 105}), {255, 0, 255, 255}));
    EXPECT_TRUE(same(cv.at({120, 120}), kBlack));  // the cross
}

TEST(SdlPictures, PngFromFileAndBrokenFileFallsBack) {
    const std::string good = ::testing::TempDir() + "sdl_test_good.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 4, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 250, 120, 10, 255));
    SDL_Rect top{0, 0, 8, 2};
    SDL_FillRect(s, &top, SDL_MapRGBA(s->format, 10, 200, 90, 255));
    ASSERT_EQ(IMG_SavePNG(s, good.c_str()), 0);
    SDL_FreeSurface(s);
    const std::string broken = ::testing::TempDir() + "sdl_test_broken.png";
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    std::fputs("not a picture", f);
    std::fclose(f);

    Canvas cv;
    auto png = placeholder("Good.png", 80, 40, "rect", kBlue);
    png->fromFile = true;
    png->path = good;
    auto bad = placeholder("Broken.png", 80, 40, "rect", kBlue);
    bad->fromFile = true;
    bad->path = broken;
    cv.begin();
    cv.r().drawQuad(*png, quad(eng::Affine::translate(10, 10), 80, 40));
    cv.r().drawQuad(*bad, quad(eng::Affine::translate(110, 10), 80, 40));
    cv.r().end();
    EXPECT_TRUE(same(cv.at({50, 45}), {10, 200, 90, 255}));  // the file's top rows stay on top
    EXPECT_TRUE(same(cv.at({50, 15}), {250, 120, 10, 255}));
    EXPECT_TRUE(same(cv.at({120, 40}), kBlue));  // its placeholder instead
}

TEST(SdlRendering, AffineQuadsTintAndOpacity) {
    Canvas cv;
    auto t = placeholder("", 100, 100, "rect", {255, 255, 255, 255});
    cv.begin();
    // A 60 x 60 square turned 45 degrees about its centre at (100, 100).
    eng::Affine m = eng::Affine::translate(100, 100) * eng::Affine::rotateClockwise(45) *
                    eng::Affine::translate(-30, -30);
    cv.r().drawQuad(*t, quad(m, 60, 60, {255, 0, 0, 255}));
    // Half see-through green over black.
    cv.r().drawQuad(*t, quad(eng::Affine::translate(10, 10), 30, 30, {0, 255, 0, 128}));
    cv.r().end();
    EXPECT_TRUE(same(cv.at({100, 138}), {255, 0, 0, 255}));  // the diamond's top point reaches 142
    EXPECT_TRUE(same(cv.at({126, 126}), kBlack));            // an unturned square's corner
    EXPECT_TRUE(same(cv.at({25, 25}), {0, 128, 0, 255}, 4));
}

TEST(SdlRendering, ClipsNestAndUnwind) {
    Canvas cv;
    auto t = placeholder("", 100, 100, "rect", {255, 255, 255, 255});
    const Color4B white{255, 255, 255, 255};
    cv.begin();
    cv.r().pushClip({0, 0, 100, 100});
    cv.r().pushClip({150, 150, 50, 50});  // meets nothing of the first: draws nothing
    cv.r().drawQuad(*t, quad(eng::Affine::identity(), 200, 200));
    cv.r().popClip();
    cv.r().pushClip({50, 50, 100, 100});  // the overlap (50..100) is drawn
    cv.r().drawQuad(*t, quad(eng::Affine::identity(), 200, 200));
    cv.r().popClip();
    cv.r().popClip();
    cv.r().fill({180, 0, 20, 20}, {0, 0, 255, 255});  // no clip left
    cv.r().end();
    EXPECT_TRUE(same(cv.at({75, 75}), white));
    EXPECT_TRUE(same(cv.at({25, 25}), kBlack));
    EXPECT_TRUE(same(cv.at({125, 125}), kBlack));
    EXPECT_TRUE(same(cv.at({175, 175}), kBlack));
    EXPECT_TRUE(same(cv.at({190, 10}), {0, 0, 255, 255}));
}

TEST(SdlRendering, PicturesAreMadeOnceAndSharedByRenderers) {
    auto t = placeholder("Shared.png", 64, 64, "round", kBlue);
    auto second = std::make_unique<Canvas>();
    {
        Canvas first;
        first.begin();
        first.r().drawQuad(*t, quad(eng::Affine::identity(), 64, 64));
        ASSERT_TRUE(t->backendData);
        const void* made = t->backendData.get();
        first.begin();
        first.r().drawQuad(*t, quad(eng::Affine::identity(), 64, 64));
        second->begin();
        second->r().drawQuad(*t, quad(eng::Affine::identity(), 64, 64));
        EXPECT_EQ(t->backendData.get(), made);
    }
    // The first renderer is gone; the second still draws the picture it uploaded.
    second->begin();
    second->r().drawQuad(*t, quad(eng::Affine::identity(), 64, 64));
    second->r().end();
    EXPECT_TRUE(same(second->at({32, 6}), kBlue));  // below the label
    second.reset();
    t.reset();  // the picture outlives both renderers and goes cleanly
}

TEST(SdlRendering, PicturesAreMadeAheadOfTheFrameThatDrawsThem) {
    eng::TextureCache cache;
    cache.define("Ahead.png", 64, 64);
    cache.define("AlsoAhead.png", 32, 32);
    cache.define("LetGo.png", 16, 16);
    auto a = cache.get("Ahead.png"), b = cache.get("AlsoAhead.png");
    cache.get("LetGo.png");  // no node holds it: not worth making
    Canvas cv;
    const eng::PicturesAhead none = eng::makePicturesAhead(cache, cv.r(), 0);  // no time: both still wait
    EXPECT_EQ(none.waiting, 2u);
    EXPECT_EQ(none.waitingPixels, 64 * 64 + 32 * 32);
    EXPECT_EQ(none.madePixels, 0);
    EXPECT_FALSE(a->backendData);
    EXPECT_EQ(eng::makePicturesAhead(cache, cv.r(), -1).waiting, 0u);
    EXPECT_TRUE(cv.r().isMade(*a) && cv.r().isMade(*b));
    EXPECT_FALSE(cache.get("LetGo.png")->backendData);
    EXPECT_EQ(eng::makePicturesAhead(cache, cv.r(), 0).waiting, 0u);  // nothing left to make

    // The frame that draws it uses what was made, and shows it.
    const void* made = a->backendData.get();
    EXPECT_FALSE(cv.r().prepare(*a));
    cv.begin();
    cv.r().drawQuad(*a, quad(eng::Affine::identity(), 64, 64));
    cv.r().end();
    EXPECT_EQ(a->backendData.get(), made);
    EXPECT_FALSE(same(cv.at({32, 6}), kBlack));

    // Another renderer shares the pixels but makes its own texture.
    Canvas other;
    EXPECT_FALSE(other.r().isMade(*a));
    EXPECT_TRUE(other.r().prepare(*a));
    EXPECT_TRUE(other.r().isMade(*a));
    EXPECT_EQ(a->backendData.get(), made);
}

TEST(FrameLog, OneLineAFrameAndAnUnwritableFileIsNamedOnce) {
    const std::string path = ::testing::TempDir() + "frame_log_test.txt";
    {
        eng::FrameLog log(path);
        ASSERT_TRUE(log.ok());
        log.write({0.5, 16.7, 1, 2, 3, true, "MakeUp"});
        log.write({0.52, 20.25, 0.01, 0, 4.5, false, ""});
    }
    std::FILE* f = std::fopen(path.c_str(), "r");
    ASSERT_TRUE(f);
    char text[512] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, f);
    std::fclose(f);
    EXPECT_EQ(std::string(text, n),
              "# time_s gap_ms update_ms pictures_ms draw_ms fade scene\n"
              "0.5000 16.70 1.00 2.00 3.00 1 MakeUp\n"
              "0.5200 20.25 0.01 0.00 4.50 0 ?\n");
    std::remove(path.c_str());

    eng::FrameLog nowhere("/nonexistent-dir/frames.txt");
    EXPECT_FALSE(nowhere.ok());
    nowhere.write({1, 16, 0, 0, 0, false, "X"});  // records nothing, and does not fail
}

TEST(SdlRendering, HugeQuadsOnTheSoftwareRenderer) {
    // A full-screen picture at phone resolution overflows SDL's software triangle setup unless split.
    eng::OffscreenCanvas canvas(1080, 1920);
    auto t = placeholder("Backdrop.png", 768, 1286, "rect", kBlue);
    canvas.renderer()->begin({768, 1024});
    canvas.renderer()->drawQuad(*t, quad(eng::Affine::translate(0, -131), 768, 1286));
    canvas.renderer()->drawQuad(*t, quad(eng::Affine::translate(1e5f, 1e5f), 768, 1286));  // parked
    canvas.renderer()->end();
    EXPECT_TRUE(same(canvas.pixel(540, 960), kBlue));
    EXPECT_TRUE(same(canvas.pixel(100, 1800), kBlue));

    // The largest picture (a plain PNG, so no label) scaled up 150 times, square and turned: even a
    // 64 x 64 grid of the whole would overflow the filler, so the part over the output is what gets
    // split and drawn.
    const std::string file = ::testing::TempDir() + "sdl_test_largest.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4096, 4096, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, kBlue.r, kBlue.g, kBlue.b, 255));
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    auto big = placeholder("Largest.png", 4096, 4096, "rect", kBlack);
    big->fromFile = true;
    big->path = file;
    for (float degrees : {0.f, 30.f}) {
        canvas.renderer()->begin({768, 1024});
        const eng::Affine m = eng::Affine::translate(384, 512) * eng::Affine::rotateClockwise(degrees) *
                              eng::Affine::scale(90, 90) * eng::Affine::translate(-2048, -2048);
        canvas.renderer()->drawQuad(*big, quad(m, 4096, 4096));
        canvas.renderer()->end();
        EXPECT_EQ(canvas.renderer()->quadsDrawn(), 1u) << degrees;
        for (auto [x, y] : {std::pair{540, 960}, {0, 0}, {1079, 1919}, {1079, 0}, {0, 1919}})
            EXPECT_TRUE(same(canvas.pixel(x, y), kBlue)) << degrees << " at " << x << ", " << y;
    }
}

TEST(WindowMapping, StretchesEachAxisAndFlipsY) {
    struct Case {
        Vec2 pixel;
        eng::Size window;
        Vec2 design;
    };
    const Case cases[] = {
        {{0, 0}, {540, 960}, {0, 1024}},
        {{540, 960}, {540, 960}, {768, 0}},
        {{270, 480}, {540, 960}, {384, 512}},
        {{100, 100}, {1000, 500}, {76.8f, 819.2f}},  // a wide window stretches x more than y
    };
    for (const Case& c : cases) {
        Vec2 d = eng::windowToDesign(c.pixel, c.window, {768, 1024});
        EXPECT_NEAR(d.x, c.design.x, 1e-3) << c.pixel.x << ", " << c.pixel.y;
        EXPECT_NEAR(d.y, c.design.y, 1e-3) << c.pixel.x << ", " << c.pixel.y;
        Vec2 back = eng::designToWindow(d, c.window, {768, 1024});
        EXPECT_NEAR(back.x, c.pixel.x, 1e-3);
        EXPECT_NEAR(back.y, c.pixel.y, 1e-3);
    }
}

// A tenth of a second of silence as a WAV file.
void writeWav(const std::string& path) {
    const std::uint32_t rate = 22050, samples = rate / 10, bytes = samples * 2;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    auto u32 = [&](std::uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](std::uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fputs("RIFF", f);
    u32(36 + bytes);
    std::fputs("WAVEfmt ", f);
    u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    std::fputs("data", f);
    u32(bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(0);
    std::fclose(f);
}

// A folder of this process's own for quiet.wav: tests run as processes side by side, and one that
// rewrote a shared file while another loads it would make that one's sound fail.
std::string ownSoundFolder() {
    const std::string folder = ::testing::TempDir() + "/salon_sounds_" + std::to_string(getpid());
    std::filesystem::create_directories(folder);
    return folder;
}

TEST(SdlAudioMixer, IdsForEverySoundAndHarmlessStops) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::string folder = ownSoundFolder();
    writeWav(folder + "/quiet.wav");
    const std::string oldRoot = eng::resourceRoot();
    eng::setResourceRoot(folder);
    eng::SdlAudio audio;
    int looped = audio.play("quiet.wav", true, 0.5f);
    EXPECT_GT(looped, 0);
    audio.stop(looped);
    audio.stop(looped);  // twice: nothing left to stop
    std::set<int> ids{looped};
    for (int i = 0; i < 40; ++i)
        ids.insert(audio.play("no_such_sound.mp3", i % 2 == 0, 0.5f));  // more than channels
    EXPECT_EQ(ids.size(), 41u);
    EXPECT_GT(*ids.begin(), 0);
    audio.stop(0);
    audio.stop(*ids.begin());
    audio.stop(999999);
    audio.pauseAll();
    int later = audio.play("no_such_sound.mp3", false, 1);
    audio.resumeAll();
    audio.stopAll();
    audio.end();
    EXPECT_GT(audio.play("quiet.wav", false, 1), later);  // plays again after an end
    eng::setResourceRoot(oldRoot);
}

// Each sound plays at its own volume from its start, also on the channels added when every one was
// busy: the channel's volume is set before the sound goes to it.
TEST(SdlAudioMixer, EverySoundPlaysAtItsOwnVolume) {
    struct QuietRoot {  // the dummy driver, and a resource root holding quiet.wav for the test
        std::string saved = eng::resourceRoot();
        QuietRoot() {
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            const std::string folder = ownSoundFolder();
            writeWav(folder + "/quiet.wav");
            eng::setResourceRoot(folder);
        }
        ~QuietRoot() { eng::setResourceRoot(saved); }
    } root;
    eng::SdlAudio audio;
    for (int i = 0; i < 40; ++i) audio.play("quiet.wav", true, i % 2 == 0 ? 1.f : 0.f);
    int loud = 0, silent = 0;
    for (int ch = 0; ch < Mix_AllocateChannels(-1); ++ch) {
        if (!Mix_Playing(ch)) continue;
        const int v = Mix_Volume(ch, -1);
        loud += v == MIX_MAX_VOLUME;
        silent += v == 0;
    }
    EXPECT_EQ(loud, 20);
    EXPECT_EQ(silent, 20);
    audio.end();
}

}  // namespace
