// The picture resolver: PNG headers first, the manifest second, and one error per bad file or line.
#include "engine/picture_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/resource_path.h"

namespace {

namespace fs = std::filesystem;

// A 3 x 2 RGB PNG: signature and IHDR are all a size reader needs.
const unsigned char kPng3x2[] = {0x89, 'P',  'N',  'G',  0x0D, 0x0A, 0x1A, 0x0A, 0x00, 0x00, 0x00, 0x0D,
                                 'I',  'H',  'D',  'R',  0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02,
                                 0x08, 0x02, 0x00, 0x00, 0x00, 0x12, 0x16, 0xF1, 0x4D, 0x00, 0x00, 0x00,
                                 0x00, 'I',  'E',  'N',  'D',  0xAE, 0x42, 0x60, 0x82};

// The stream is a temporary, so it is flushed and closed at the end of the statement and the file
// is complete before a resolver opens it. Binary mode keeps the bytes as given, which a PNG
// signature with its line-end bytes needs.
void writeFile(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A throw-away resource root; the real one comes back afterwards.
class PictureResolverRoot : public ::testing::Test {
  protected:
    // The directory carries the test's name so that different tests do not share files. It is
    // removed before it is made, since a run that broke off may have left pictures behind that
    // would change what resolves.
    void SetUp() override {
        saved_ = eng::resourceRoot();
        dir_ = fs::temp_directory_path() /
               ("salon_pictures_" +
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        eng::setResourceRoot(dir_.string());
    }
    // The root goes back before the directory is deleted, so it does not point at a directory that
    // is gone.
    void TearDown() override {
        eng::setResourceRoot(saved_);
        fs::remove_all(dir_);
    }
    // The callback holds this fixture, so a resolver must not be asked after the test ends. The
    // tests write their manifest before calling this, so it makes no difference whether it is read
    // on creation or at the first question.
    eng::PictureResolver resolver() {
        return eng::makePictureResolver([this](const std::string& m) { errors.push_back(m); });
    }
    fs::path dir_;
    std::vector<std::string> errors;

  private:
    std::string saved_;
};

// A line is a name, width, height, shape and three colour values, with a fourth for opacity that
// counts as 255 when left out. Comments, blank lines, leading blanks, tabs and a carriage return
// at the end must all pass without an error.
TEST(PictureManifestParse, ReadsNamesSizesShapesAndColours) {
    std::vector<std::string> errors;
    auto m = eng::parsePictureManifest(
        "# shell\n"
        "MS_Bg.png 768 1286 rect 90 140 200\n"
        "\n"
        "   CloseNormal.png\t40 40 round 0 0 0   # the probe\n"
        "Facial_Pop.png 654 878 frame 255 255 255\r\n"
        "Cmn_GirlHair0.png 430 640 hair 115 70 40 140\n",
        "pictures.manifest", [&](const std::string& e) { errors.push_back(e); });
    EXPECT_TRUE(errors.empty());
    // The count is asserted before the lookups because operator[] on a map adds an empty entry for
    // a missing name instead of failing.
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m["MS_Bg.png"].width, 768);
    EXPECT_EQ(m["MS_Bg.png"].height, 1286);
    EXPECT_EQ(m["MS_Bg.png"].look.shape, "rect");
    EXPECT_EQ(m["MS_Bg.png"].look.color, (eng::Color4B{90, 140, 200, 255}));
    EXPECT_EQ(m["CloseNormal.png"].look.shape, "round");
    EXPECT_EQ(m["Facial_Pop.png"].look.shape, "frame");
    EXPECT_FALSE(m["Facial_Pop.png"].fromFile);
    EXPECT_EQ(m["Cmn_GirlHair0.png"].look.shape, "hair");
    EXPECT_EQ(m["Cmn_GirlHair0.png"].look.color, (eng::Color4B{115, 70, 40, 140}));
}

// The bad line is always the second, after a good one. That pins the reported line number to 2 and
// shows that one bad line neither loses the entry before it nor enters the map half read.
TEST(PictureManifestParse, EachBadLineGivesOneErrorWithFileAndLineAndIsSkipped) {
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"A.png 10 10 rect 1 2", "too few fields"},
        {"A.png 10 10 rect 1 2 3 4 5", "too many fields"},
        {"A.png 10 10 ring 1 2 3 256", "opacity out of range"},
        {"A.png 0 10 rect 1 2 3", "zero width"},
        {"A.png 10 -5 rect 1 2 3", "negative height"},
        {"A.png 10px 10 rect 1 2 3", "junk after a number"},
        {"A.png 10 10 star 1 2 3", "unknown shape"},
        {"A.png 10 10 rect 1 2 256", "colour out of range"},
        {"A.png 99999999999 10 rect 1 2 3", "size that does not fit"},
        {"A.png 100000 100000 rect 1 2 3", "size past the largest picture"},
        {"A.png 10 4097 rect 1 2 3", "height past the largest picture"},
    };
    for (const auto& [line, why] : bad) {
        std::vector<std::string> errors;
        auto m = eng::parsePictureManifest("Good.png 5 6 text 1 2 3\n" + line + "\n", "fix.manifest",
                                           [&](const std::string& e) { errors.push_back(e); });
        EXPECT_EQ(m.size(), 1u) << why;
        EXPECT_EQ(m.count("Good.png"), 1u) << why;
        ASSERT_EQ(errors.size(), 1u) << why;
        EXPECT_NE(errors[0].find("fix.manifest:2"), std::string::npos) << why << ": " << errors[0];
    }
}

// The second line would make the picture 3 x 4; the width of 1 shows that it was dropped and did
// not overwrite the first.
TEST(PictureManifestParse, ARepeatedNameKeepsTheFirstAndIsReported) {
    std::vector<std::string> errors;
    auto m = eng::parsePictureManifest("A.png 1 2 rect 0 0 0\nA.png 3 4 rect 0 0 0\n", "f",
                                       [&](const std::string& e) { errors.push_back(e); });
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("f:2"), std::string::npos);
    EXPECT_EQ(m["A.png"].width, 1);
}

TEST_F(PictureResolverRoot, ManifestSizeWhenThereIsNoPng) {
    writeFile(dir_ / "pictures.manifest", "Cmn_Bg.png 768 1286 rect 10 20 30\n");
    auto resolve = resolver();
    auto info = resolve("Cmn_Bg.png");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 768);
    EXPECT_EQ(info->height, 1286);
    EXPECT_FALSE(info->fromFile);
    EXPECT_EQ(info->look.color, (eng::Color4B{10, 20, 30, 255}));
    // A name that is in neither place is an empty answer and not an error, which leaves it to the
    // caller to decide what a missing picture means.
    EXPECT_FALSE(resolve("Nowhere.png"));
    EXPECT_TRUE(errors.empty());
}

// Size and look come from different places: 3 x 2 from the PNG's header, in place of the listed
// 100 x 100, and the ellipse from the manifest. The two files also show that both the pictures
// directory and the root itself are searched.
TEST_F(PictureResolverRoot, APngWinsOverTheManifestAndKeepsTheLook) {
    writeFile(dir_ / "pictures.manifest", "Real.png 100 100 ellipse 1 2 3\n");
    writeFile(dir_ / "pictures" / "Real.png",
              std::string(reinterpret_cast<const char*>(kPng3x2), sizeof kPng3x2));
    writeFile(dir_ / "Unlisted.png", std::string(reinterpret_cast<const char*>(kPng3x2), sizeof kPng3x2));
    auto resolve = resolver();
    auto info = resolve("Real.png");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 3);
    EXPECT_EQ(info->height, 2);
    EXPECT_TRUE(info->fromFile);
    EXPECT_EQ(fs::path(info->path), dir_ / "pictures" / "Real.png");
    EXPECT_EQ(info->look.shape, "ellipse");
    auto unlisted = resolve("Unlisted.png");
    ASSERT_TRUE(unlisted);
    EXPECT_EQ(unlisted->width, 3);
    EXPECT_TRUE(unlisted->fromFile);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PictureResolverRoot, AMalformedPngGivesOneErrorAndFallsBackToTheManifest) {
    writeFile(dir_ / "pictures.manifest", "Broken.png 50 60 rect 0 0 0\n");
    writeFile(dir_ / "pictures" / "Broken.png", "this is not a picture");
    // Twelve bytes are the full eight-byte signature and the length of the first chunk, so the
    // file passes as a PNG but ends before its width and height.
    std::string truncated(reinterpret_cast<const char*>(kPng3x2), 12);
    writeFile(dir_ / "pictures" / "Cut.png", truncated);
    writeFile(dir_ / "pictures" / "Empty.png", "");
    auto resolve = resolver();
    for (int i = 0; i < 3; ++i) {  // asked again and again, reported once
        auto info = resolve("Broken.png");
        ASSERT_TRUE(info);
        EXPECT_EQ(info->width, 50);
        EXPECT_EQ(info->height, 60);
        EXPECT_FALSE(info->fromFile);
    }
    // Three questions about one bad file leave a single error, so the resolver has to remember
    // what it reported. A bad file that is not in the manifest is reported as well, but has no
    // size to fall back on.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Broken.png"), std::string::npos) << errors[0];
    EXPECT_FALSE(resolve("Cut.png"));  // not listed either: unknown, left to the cache's warning
    EXPECT_FALSE(resolve("Empty.png"));
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[1].find("Cut.png"), std::string::npos);
    EXPECT_NE(errors[2].find("Empty.png"), std::string::npos);
}

TEST_F(PictureResolverRoot, APngPastTheLargestPictureIsRefusedForTheManifestsEntry) {
    writeFile(dir_ / "pictures.manifest", "Vast.png 40 30 rect 0 0 0\n");
    std::string vast(reinterpret_cast<const char*>(kPng3x2), sizeof kPng3x2);
    // Width is the four big-endian bytes after the signature (8), the chunk's length (4) and its
    // type (4), so it starts at byte 16. 00 01 00 00 is 65536, and the height after it stays 2.
    vast[16] = 0x00, vast[17] = 0x01, vast[18] = 0x00, vast[19] = 0x00;  // 65536 wide
    writeFile(dir_ / "pictures" / "Vast.png", vast);
    auto info = resolver()("Vast.png");
    ASSERT_TRUE(info);
    EXPECT_EQ(info->width, 40);
    EXPECT_FALSE(info->fromFile);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Vast.png: 65536 x 2 pixels, larger than 4096"), std::string::npos) << errors[0];
}

// The question that succeeds stands between two that fail, so the single error shows that the
// missing manifest is not looked for and reported anew on each miss.
TEST_F(PictureResolverRoot, AMissingManifestIsOneErrorAndPngsStillResolve) {
    writeFile(dir_ / "A.png", std::string(reinterpret_cast<const char*>(kPng3x2), sizeof kPng3x2));
    auto resolve = resolver();
    EXPECT_FALSE(resolve("B.png"));
    EXPECT_TRUE(resolve("A.png"));
    EXPECT_FALSE(resolve("C.png"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("pictures.manifest"), std::string::npos);
}

TEST_F(PictureResolverRoot, AMalformedManifestLineIsReportedOnceAcrossManyQuestions) {
    writeFile(dir_ / "pictures.manifest",
              "A.png 1 1 rect 0 0 0\nB.png one 1 rect 0 0 0\nC.png 2 2 text 0 0 0\n");
    auto resolve = resolver();
    EXPECT_TRUE(resolve("A.png"));
    EXPECT_FALSE(resolve("B.png"));
    EXPECT_TRUE(resolve("C.png"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("pictures.manifest:2"), std::string::npos) << errors[0];
}

TEST_F(PictureResolverRoot, TheTextureCacheTakesItsSizesFromTheResolver) {
    writeFile(dir_ / "pictures.manifest", "Cmn_Tool.png 120 300 round 5 5 5\n");
    eng::TextureCache cache;
    cache.setResolver(resolver());
    auto tex = cache.get("Cmn_Tool.png");
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width, 120);
    EXPECT_EQ(tex->height, 300);
    // The flag tells a resolved picture from the placeholder the cache hands out for a name that
    // nobody knows.
    EXPECT_TRUE(tex->known);
    EXPECT_EQ(tex->look.shape, "round");
}

}  // namespace
