/*
 * Answers a picture's name with its size and placeholder look. The resolver is a function holding
 * a shared ResolverState: its first lookup reads the manifest, and each new name is also tried as
 * a PNG file, whose measured size overrides the listed one. Answers are remembered, including "no
 * such picture". Problems go to the error sink as text and the work carries on, so one bad line or
 * file does not spoil the rest.
 */
#include "engine/picture_source.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

#include "engine/resource_path.h"

// Only the header reader is needed; static keeps these symbols from meeting any other copy.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
// The library's own code trips a false uninitialised-value warning once inlined here.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <stb/stb_image.h>
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

namespace eng {

namespace {

bool isShape(const std::string& s) {
    for (const char* known : kPlaceholderShapes)
        if (s == known) return true;
    return false;
}

// Reads one whole number token, refusing trailing junk ("12px") and values out of [lo, hi].
bool readInt(const std::string& token, int lo, int hi, int& out) {
    // Six digits at most keeps the sum below far from int overflow. A sign is refused like any
    // other non-digit, and out is left untouched on failure.
    if (token.empty() || token.size() > 6) return false;
    int v = 0;
    for (char c : token) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < lo || v > hi) return false;
    out = v;
    return true;
}

// One manifest line without its comment; "" on success, else what is wrong with it.
std::string parseLine(const std::string& line, std::string& name, PictureInfo& info) {
    std::istringstream in(line);
    std::vector<std::string> f;
    for (std::string tok; in >> tok;) f.push_back(tok);
    // Fields are split at white space, so a name cannot contain a space. With seven fields alpha
    // stays 255.
    if (f.size() != 7 && f.size() != 8) return "expected NAME WIDTH HEIGHT SHAPE R G B [ALPHA]";
    int w = 0, h = 0, r = 0, g = 0, b = 0, a = 255;
    if (!readInt(f[1], 1, kLargestPicture, w) || !readInt(f[2], 1, kLargestPicture, h))
        return "bad size (each side 1.." + std::to_string(kLargestPicture) + ")";
    if (!isShape(f[3])) return "unknown shape \"" + f[3] + "\"";
    if (!readInt(f[4], 0, 255, r) || !readInt(f[5], 0, 255, g) || !readInt(f[6], 0, 255, b) ||
        (f.size() == 8 && !readInt(f[7], 0, 255, a)))
        return "bad colour";
    name = f[0];
    info = PictureInfo{};
    info.width = w;
    info.height = h;
    info.look.shape = f[3];
    // The casts lose nothing, since readInt has held each value to 0..255.
    info.look.color = Color4B{std::uint8_t(r), std::uint8_t(g), std::uint8_t(b), std::uint8_t(a)};
    return "";
}

// What every copy of one resolver shares: the sink, the manifest and the answers given so far.
struct ResolverState {
    PictureErrorSink error;
    bool loaded = false;
    std::map<std::string, PictureInfo> manifest;
    // An empty optional records a name that was looked up and not found, so the disk is not
    // searched for it again.
    std::map<std::string, std::optional<PictureInfo>> answers;

    std::optional<PictureInfo> resolve(const std::string& name) {
        auto known = answers.find(name);
        if (known != answers.end()) return known->second;
        if (!loaded) {
            // Set before reading, so a missing manifest is reported once and not for each new
            // name.
            loaded = true;
            manifest = readPictureManifest(resourceRoot() + "/pictures.manifest", error);
        }
        std::optional<PictureInfo> info;
        auto listed = manifest.find(name);
        if (listed != manifest.end()) info = listed->second;
        std::string path = resourcePath(name);
        if (!path.empty()) {
            // A PNG that cannot be read leaves the manifest's entry standing. If a name is listed
            // as 64 by 64 and its file measures 128 by 32, the answer is 128 by 32 with the listed
            // shape and colour.
            if (auto size = readPngSize(path, error)) {
                if (!info) info = PictureInfo{};
                info->width = size->first;
                info->height = size->second;
                info->fromFile = true;
                info->path = path;
            }
        }
        answers.emplace(name, info);
        return info;
    }
};

}  // namespace

std::map<std::string, PictureInfo> parsePictureManifest(const std::string& text, const std::string& file,
                                                        const PictureErrorSink& error) {
    std::map<std::string, PictureInfo> out;
    std::istringstream in(text);
    std::string line;
    // The count rises for blank and skipped lines too, so messages give the line number an editor
    // shows.
    for (int number = 1; std::getline(in, line); ++number) {
        // A hash cuts the line wherever it stands, so names cannot contain one.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        // The carriage return is in the set so that empty lines of files with Windows line ends
        // count as blank.
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::string name;
        PictureInfo info;
        std::string problem = parseLine(line, name, info);
        // The first entry wins; the later one is reported and dropped.
        if (problem.empty() && out.count(name)) problem = "\"" + name + "\" is listed twice";
        if (!problem.empty()) {
            if (error) error(file + ":" + std::to_string(number) + ": " + problem + "; line skipped");
            continue;
        }
        out.emplace(std::move(name), std::move(info));
    }
    return out;
}

std::map<std::string, PictureInfo> readPictureManifest(const std::string& path,
                                                       const PictureErrorSink& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) error(path + ": pictures manifest not found");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parsePictureManifest(text.str(), path, error);
}

// The bytes may be just the beginning of a file, because only the header is examined. The reason
// is written on failure alone, and why may be null.
std::optional<std::pair<int, int>> pngSizeOf(const unsigned char* bytes, std::size_t size, std::string* why) {
    int w = 0, h = 0, comp = 0;
    // The library takes an int length, so the size is capped at 1048576 before the conversion; the
    // header lies at the front and survives the cut. Empty input gives 0 and is refused before the
    // library is called.
    const int len = int(std::min<std::size_t>(size, 1 << 20));
    if (len <= 0 || !stbi_info_from_memory(bytes, len, &w, &h, &comp) || w <= 0 || h <= 0) {
        const char* reason = stbi_failure_reason();
        if (why) *why = std::string("not a readable PNG (") + (reason ? reason : "no size") + ")";
        return std::nullopt;
    }
    // The same limit a manifest line must meet, so both sources give sizes in one range.
    if (w > kLargestPicture || h > kLargestPicture) {
        if (why)
            *why = std::to_string(w) + " x " + std::to_string(h) + " pixels, larger than " +
                   std::to_string(kLargestPicture) + " a side";
        return std::nullopt;
    }
    return std::make_pair(w, h);
}

std::optional<std::pair<int, int>> readPngSize(const std::string& path, const PictureErrorSink& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) error(path + ": cannot open picture");
        return std::nullopt;
    }
    // The header is all stbi_info needs; a PNG's size sits in its first 33 bytes.
    std::vector<char> head(4096);
    // Pictures under 4096 bytes end the read early; gcount below passes on only the bytes that
    // were really read.
    in.read(head.data(), std::streamsize(head.size()));
    std::string why;
    auto size =
        pngSizeOf(reinterpret_cast<const unsigned char*>(head.data()), std::size_t(in.gcount()), &why);
    if (!size && error) error(path + ": " + why);
    return size;
}

PictureResolver makePictureResolver(PictureErrorSink error) {
    // Shared ownership lets the returned function be copied while all copies use one cache and
    // read the manifest once.
    auto state = std::make_shared<ResolverState>();
    state->error = std::move(error);
    return [state](const std::string& name) { return state->resolve(name); };
}

// Each call makes a resolver with its own empty cache, which will read the manifest for itself.
PictureResolver defaultPictureResolver() {
    return makePictureResolver([](const std::string& message) { std::cerr << "error: " << message << "\n"; });
}

}  // namespace eng
