// The asset lists against each other, the resolver and the game's sources: every picture the
// manifest lists resolves, every particle and skeleton file the game names is present, and every
// asset name the game's code loads is known.
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/particle_file.h"
#include "engine/picture_source.h"
#include "engine/resource_path.h"
#include "engine/skeleton_data.h"

namespace {

namespace fs = std::filesystem;

// Both paths come from macros that the build must define as strings.
const std::string kResources = SALON_RESOURCES;
const std::string kSources = SALON_SOURCE_DIR;

// Binary mode keeps the bytes as they are on disk for the parsers. A file that can't be opened
// gives an empty string and no error, so callers have to check for an empty result themselves.
std::string readText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Non-comment lines of a list file, without trailing comments, with their line numbers.
std::vector<std::pair<int, std::string>> listLines(const std::string& text) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(text);
    std::string line;
    // n counts skipped lines too, so that a reported number matches the line in the file.
    for (int n = 1; std::getline(in, line); ++n) {
        // The cut is made at the first '#' anywhere in the line, so no entry can contain that
        // character.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string first, rest, w;
        if (!(words >> first)) continue;
        // Words are joined again with single spaces: "a.png   10  20  # note" becomes "a.png 10
        // 20". This also drops a carriage return at the end of the line.
        rest = first;
        while (words >> w) rest += " " + w;
        out.emplace_back(n, rest);
    }
    return out;
}

// "A{1..3}_{x,y}.png" -> A1_x.png, A1_y.png, A2_x.png, ...
void expandPattern(const std::string& pattern, std::vector<std::string>& out) {
    // Expands the first group and calls itself for the rest, so the leftmost group varies slowest.
    // A pattern without braces ends the recursion and is added as it is.
    auto open = pattern.find('{');
    if (open == std::string::npos) {
        out.push_back(pattern);
        return;
    }
    auto close = pattern.find('}', open);
    // ASSERT needs a function that returns void, which is why the names go out through a
    // parameter. On an unclosed brace the test fails and this call adds nothing.
    ASSERT_NE(close, std::string::npos) << pattern;
    std::string body = pattern.substr(open + 1, close - open - 1);
    std::vector<std::string> values;
    // Both ends of a range count: "1..3" gives 1, 2 and 3. Leading zeros are lost ("01..03" gives
    // the same three), a range running downwards gives no names, and std::stoi throws if an end
    // isn't a number.
    if (auto dots = body.find(".."); dots != std::string::npos) {
        int lo = std::stoi(body.substr(0, dots)), hi = std::stoi(body.substr(dots + 2));
        for (int i = lo; i <= hi; ++i) values.push_back(std::to_string(i));
    } else {
        // A comma list is taken as written. An empty group has no values, so the whole pattern
        // then yields no names.
        std::istringstream in(body);
        for (std::string v; std::getline(in, v, ',');) values.push_back(v);
    }
    for (const auto& v : values) expandPattern(pattern.substr(0, open) + v + pattern.substr(close + 1), out);
}

// The families file expanded, as the manifest would list it.
std::map<std::string, eng::PictureInfo> expandFamilies(std::vector<std::string>& problems) {
    // Filled as the lines are read, so a @kind line must stand above the lines that use it.
    std::map<std::string, eng::PlaceholderLook> kinds;
    std::map<std::string, eng::PictureInfo> out;
    for (const auto& [n, line] : listLines(readText(kResources + "/pictures.families"))) {
        std::istringstream in(line);
        std::vector<std::string> f;
        for (std::string w; in >> w;) f.push_back(w);
        std::string where = "pictures.families:" + std::to_string(n);
        // SHAPE R G B [A] from field `at` on
        auto lookAt = [&](std::size_t at) {
            // Reads up to f[at + 3] unchecked; the field counts tested before each call guarantee
            // those fields. Alpha is optional and defaults to 255.
            eng::PlaceholderLook look;
            look.shape = f[at];
            auto byte = [&](std::size_t i) { return std::uint8_t(std::stoi(f[i])); };
            look.color = {byte(at + 1), byte(at + 2), byte(at + 3),
                          f.size() > at + 4 ? byte(at + 4) : std::uint8_t(255)};
            return look;
        };
        // Six fields are "@kind", the kind's name, a shape and three colour values; a seventh is
        // alpha.
        if (f[0] == "@kind" && (f.size() == 6 || f.size() == 7)) {
            kinds[f[1]] = lookAt(2);
            continue;
        }
        eng::PlaceholderLook look;
        // Name, width, height, shape and three colour values make seven fields, and alpha makes
        // eight. A line with four fields names a kind in the last one instead.
        if (f.size() == 7 || f.size() == 8) {  // a look of its own
            look = lookAt(3);
        } else if (f.size() == 4 && kinds.count(f[3])) {
            look = kinds[f[3]];
        } else {
            // A malformed line or an unknown kind is noted and skipped, so a single run reports
            // every such line.
            problems.push_back(where + ": " + line);
            continue;
        }
        std::vector<std::string> names;
        expandPattern(f[0], names);
        for (const auto& name : names) {
            eng::PictureInfo info;
            info.width = std::stoi(f[1]);
            info.height = std::stoi(f[2]);
            info.look = look;
            // emplace leaves an existing entry alone: the first size and look for a name stay, and
            // the repeat is reported.
            if (!out.emplace(name, info).second) problems.push_back(where + ": " + name + " twice");
        }
    }
    return out;
}

// Reader errors are collected and not raised here, so each caller decides whether they fail its
// test.
std::map<std::string, eng::PictureInfo> readManifest(std::vector<std::string>& errors) {
    return eng::readPictureManifest(kResources + "/pictures.manifest",
                                    [&](const std::string& e) { errors.push_back(e); });
}

std::string joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += "  " + l + "\n";
    return out;
}

std::vector<std::string> namedAssets() {
    std::vector<std::string> out;
    // A missing list file looks the same as an empty one here.
    for (const auto& [n, line] : listLines(readText(kResources + "/asset_names.txt"))) out.push_back(line);
    return out;
}

TEST(AssetLists, TheManifestIsTheExpandedFamilies) {
    std::vector<std::string> problems, errors;
    auto families = expandFamilies(problems);
    auto manifest = readManifest(errors);
    EXPECT_TRUE(problems.empty()) << ::testing::PrintToString(problems);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
    // Two empty lists would agree with each other, so a minimum size is needed for the comparison
    // to mean anything.
    EXPECT_GT(manifest.size(), 100u);
    for (const auto& [name, want] : families) {
        auto got = manifest.find(name);
        if (got == manifest.end()) {
            ADD_FAILURE() << name << " is in pictures.families but not in pictures.manifest";
            // got is the end iterator here and must not be dereferenced below.
            continue;
        }
        EXPECT_EQ(got->second.width, want.width) << name;
        EXPECT_EQ(got->second.height, want.height) << name;
        EXPECT_EQ(got->second.look.shape, want.look.shape) << name;
        EXPECT_EQ(got->second.look.color, want.look.color) << name;
    }
    // The loop above finds names missing from the manifest; this one finds names that only the
    // manifest has.
    for (const auto& [name, info] : manifest)
        EXPECT_TRUE(families.count(name)) << name << " is in pictures.manifest but not in pictures.families";
}

TEST(AssetLists, EveryManifestPictureResolvesWithASize) {
    std::vector<std::string> errors;
    auto manifest = readManifest(errors);
    auto resolve = eng::makePictureResolver([&](const std::string& e) { errors.push_back(e); });
    for (const auto& [name, listed] : manifest) {
        auto info = resolve(name);
        // ASSERT and not EXPECT, because info is dereferenced next; the test ends at the first
        // name that doesn't resolve.
        ASSERT_TRUE(info) << name;
        EXPECT_GT(info->width, 0) << name;
        EXPECT_GT(info->height, 0) << name;
    }
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);
}

TEST(AssetLists, EveryNamedParticleAndSkeletonFileIsPresent) {
    auto names = namedAssets();
    EXPECT_FALSE(names.empty());
    std::vector<std::string> missing;
    // An empty path means the file wasn't found. All such names are gathered first, so one failure
    // lists them together.
    for (const auto& name : names)
        if (eng::resourcePath(name).empty()) missing.push_back(name);
    EXPECT_TRUE(missing.empty()) << "missing under resources/:\n" << joined(missing);
}

// The pictures the particle files and skeleton atlases name are known too (a file not yet present
// is left to the test above).
TEST(AssetLists, EveryPictureTheEffectFilesNameResolves) {
    std::vector<std::string> errors, unknown;
    auto resolve = eng::makePictureResolver([&](const std::string& e) { errors.push_back(e); });
    for (const auto& name : namedAssets()) {
        std::string path = eng::resourcePath(name);
        if (path.empty()) continue;
        std::vector<std::string> pictures;
        if (name.ends_with(".plist")) {
            auto settings = eng::loadParticleSettings(name);
            if (!settings) {
                unknown.push_back(name + ": unreadable");
                continue;
            }
            // Settings without a texture file name leave nothing to look up.
            if (!settings->textureFileName.empty()) pictures.push_back(settings->textureFileName);
        } else if (name.ends_with(".atlas")) {
            std::string text = readText(path);
            std::string why;
            auto atlas = eng::parseAtlas(text.data(), text.size(), &why);
            if (!atlas) {
                unknown.push_back(name + ": " + why);
                continue;
            }
            for (const auto& page : atlas->pages) {
                pictures.push_back(page.name);
                // Regions are given in the page's pixels, so a picture of another size would be
                // cut in the wrong places even though its name resolves. A page without a width in
                // the atlas has nothing to compare with.
                auto info = resolve(page.name);  // regions are cut from the page at the atlas's size
                if (info && page.width > 0 && (info->width != page.width || info->height != page.height))
                    unknown.push_back(name + ": \"" + page.name + "\" is " + std::to_string(info->width) +
                                      " x " + std::to_string(info->height) + ", the atlas says " +
                                      std::to_string(page.width) + " x " + std::to_string(page.height));
            }
        }
        // Names that are neither .plist nor .atlas reach this loop with an empty list.
        for (const auto& picture : pictures)
            if (!resolve(picture)) unknown.push_back(name + " names \"" + picture + "\"");
    }
    EXPECT_TRUE(unknown.empty()) << "pictures neither in pictures.manifest nor under resources/:\n"
                                 << joined(unknown);
    EXPECT_TRUE(errors.empty()) << joined(errors);
}

// ---- the game's own sources -----------------------------------------------------------------

struct Literal {
    std::string file;
    // The line on which the literal opens, counted from 1.
    int line = 0;
    std::string text;
};

// String literals of a C++ source, outside comments.
std::vector<Literal> stringLiterals(const fs::path& file) {
    std::string src = readText(file);
    std::vector<Literal> out;
    int line = 1;
    // Each branch leaves i on the last character of what it consumed, because the loop's own ++i
    // then moves past it.
    for (std::size_t i = 0; i < src.size(); ++i) {
        char c = src[i];
        if (c == '\n') {
            ++line;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '/') {
            while (i < src.size() && src[i] != '\n') ++i;
            // Steps back so that the main loop meets the newline and counts it.
            --i;
        } else if (c == '/' && i + 1 < src.size() && src[i + 1] == '*') {
            // Newlines inside the comment are consumed here, so they have to be counted here too.
            // The loop stops on the '*', and the ++i after it moves to the '/'.
            for (i += 2; i + 1 < src.size() && !(src[i] == '*' && src[i + 1] == '/'); ++i)
                if (src[i] == '\n') ++line;
            ++i;
        } else if (c == '\'') {
            // Character literals are skipped so that '"' doesn't open a string; stepping over the
            // character after a backslash keeps '\'' from ending early.
            for (++i; i < src.size() && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
        } else if (c == '"') {
            Literal lit{fs::relative(file, kSources).string(), line, ""};
            for (++i; i < src.size() && src[i] != '"'; ++i) {
                // Drops the backslash and keeps the next character as it is, so an escaped quote
                // doesn't end the literal. Escapes aren't translated: \n comes out as the letter
                // n.
                if (src[i] == '\\' && i + 1 < src.size()) ++i;
                lit.text += src[i];
            }
            out.push_back(lit);
        }
    }
    return out;
}

// The name must be longer than its extension, so a bare ".png" in the sources isn't taken for an
// asset. The comparison is case-sensitive.
bool namesAsset(const std::string& s) {
    for (const char* ext : {".png", ".plist", ".json", ".atlas"})
        if (s.size() > std::strlen(ext) &&
            s.compare(s.size() - std::strlen(ext), std::string::npos, ext) == 0)
            return true;
    return false;
}

// A printf pattern ("FSpa_Ptool%d.png", "%s.json") as a regular expression over file names.
std::regex patternRegex(const std::string& pattern) {
    std::string re;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        char c = pattern[i];
        if (c == '%') {
            // Skips a width such as the 02 in "%02d"; the result accepts any number of digits, not
            // just that width.
            std::size_t j = i + 1;
            while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) ++j;
            if (j < pattern.size() && (pattern[j] == 'd' || pattern[j] == 'i')) {
                re += "[0-9]+";
                // i now stands on the conversion letter, and the loop's ++i passes it. A '%' with
                // any other conversion falls through and is matched literally.
                i = j;
                continue;
            }
            if (j < pattern.size() && pattern[j] == 's') {
                re += "[^/]+";
                i = j;
                continue;
            }
        }
        // Without the escape, the dot in ".png" would match any character.
        if (std::strchr(".^$|()[]{}*+?\\", c)) re += '\\';
        re += c;
    }
    return std::regex(re);
}

TEST(AssetLists, EveryAssetTheGameLoadsIsKnown) {
    std::vector<std::string> errors;
    std::set<std::string> known;
    for (const auto& [name, info] : readManifest(errors)) known.insert(name);
    for (const auto& name : namedAssets()) known.insert(name);
    std::error_code ec;
    // With the error code, a directory that can't be opened yields no entries and no exception.
    // Only the bare file name is stored, without its folder.
    for (const auto& entry : fs::recursive_directory_iterator(kResources, ec))
        if (entry.is_regular_file()) known.insert(entry.path().filename().string());

    std::vector<std::string> unknown;
    int scanned = 0;
    for (const char* layer : {"shell", "face", "hair"}) {
        fs::path dir = fs::path(kSources) / layer;
        // A layer without a folder is skipped; the count of scanned names at the end catches the
        // case where nothing was found at all.
        if (!fs::exists(dir)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
            for (const auto& lit : stringLiterals(entry.path())) {
                if (!namesAsset(lit.text)) continue;
                ++scanned;
                bool found = known.count(lit.text) > 0;
                if (!found && lit.text.find('%') != std::string::npos) {
                    std::regex re = patternRegex(lit.text);
                    // One matching name is enough: "FSpa_Ptool%d.png" passes if a single numbered
                    // picture of that family is known, so gaps in a family don't show up here.
                    for (const auto& name : known)
                        if (std::regex_match(name, re)) {
                            found = true;
                            break;
                        }
                }
                if (!found)
                    unknown.push_back(lit.file + ":" + std::to_string(lit.line) + " \"" + lit.text + "\"");
            }
        }
    }
    EXPECT_TRUE(unknown.empty()) << unknown.size() << " asset names the game loads are neither in "
                                 << "pictures.manifest nor under resources/:\n"
                                 << joined(unknown);
    // With a wrong source path the list of unknown names would be empty as well, and the test
    // would pass without having checked anything.
    EXPECT_GT(scanned, 0) << "no asset names found under " << kSources;
}

TEST(AssetLists, ThePatternMatcherTakesPrintfFamilies) {
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // The last three must fail: %d needs at least one digit, it doesn't take the "_1" after the 5,
    // and the dot doesn't match an x.
    const Case cases[] = {
        {"FSpa_Ptool%d.png", "FSpa_Ptool10.png", true},
        {"HColor_Stl%dClr%d_%d.png", "HColor_Stl11Clr5_2.png", true},
        {"PC_Particle%i.plist", "PC_Particle3.plist", true},
        {"%s.json", "QX_190721_boy.json", true},
        {"FSpa_Ptool%d.png", "FSpa_Ptool.png", false},
        {"FSpa_Ptool%d.png", "FSpa_Ptool5_1.png", false},
        {"Cmn_BoyHair%d.png", "Cmn_BoyHair1xpng", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::regex_match(std::string(c.name), patternRegex(c.pattern)), c.match)
            << c.pattern << " vs " << c.name;
}

}  // namespace
