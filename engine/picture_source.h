// The pictures the game names: sizes from real PNGs under resources/ when present, else from the
// pictures manifest (resources/pictures.manifest), with the look of each placeholder.
//
// Manifest format, one picture a line, '#' starts a comment:
//     NAME WIDTH HEIGHT SHAPE R G B [ALPHA]
// SHAPE is one of kPlaceholderShapes (engine/texture.h); R G B and ALPHA are 0..255, ALPHA (the
// fill's opacity) 255 when left out; WIDTH and HEIGHT are 1..kLargestPicture (so are a PNG's, else it
// is refused and the manifest's entry stands).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/texture.h"

namespace eng {

// The largest side of a picture, in the manifest or in a PNG: no screen of the game needs more.
constexpr int kLargestPicture = 4096;

// Receives one message per problem found (a bad manifest line, a malformed PNG).
using PictureErrorSink = std::function<void(const std::string& message)>;

// Parses manifest text; `file` names it in errors. A malformed or repeated line gives one error
// naming the file and line and is skipped.
std::map<std::string, PictureInfo> parsePictureManifest(const std::string& text, const std::string& file,
                                                        const PictureErrorSink& error);
// Reads and parses a manifest file; a missing file gives one error naming it and an empty list.
std::map<std::string, PictureInfo> readPictureManifest(const std::string& path,
                                                       const PictureErrorSink& error);

// Width and height from the first bytes of a PNG; nothing (and why) for bytes that are no PNG or a
// PNG larger than kLargestPicture a side.
std::optional<std::pair<int, int>> pngSizeOf(const unsigned char* bytes, std::size_t size, std::string* why);
// Width and height from a PNG's header; a missing or malformed file gives one error naming it.
std::optional<std::pair<int, int>> readPngSize(const std::string& path, const PictureErrorSink& error);

// A resolver over the resource root (eng::resourceRoot() at its first question): a PNG found by
// resourcePath() gives the size, else the manifest at ROOT/pictures.manifest, which is read once.
// Each name is resolved once, so a bad file is reported once.
PictureResolver makePictureResolver(PictureErrorSink error);

// The resolver the stage installs into its texture cache; errors go to stderr.
PictureResolver defaultPictureResolver();

}  // namespace eng
