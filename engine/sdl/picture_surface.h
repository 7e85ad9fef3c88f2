// Pictures as CPU surfaces for the SDL back end: a PNG loaded from its file, or a placeholder drawn from
// its look (a shape in its colour, with the picture's name on it, so a screenshot can be read).
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/texture.h"

namespace eng {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The label font at the sizes asked for; without the font file, labels are left out (one warning).
class LabelFont {
  public:
    explicit LabelFont(std::string path);
    ~LabelFont();
    LabelFont(const LabelFont&) = delete;
    LabelFont& operator=(const LabelFont&) = delete;
    TTF_Font* at(int points);

  private:
    std::string path_;
    bool ttfStarted_ = false;
    bool failed_ = false;
    std::map<int, TTF_Font*> fonts_;
};

// The largest side of a picture surface; bigger pictures are drawn scaled down.
constexpr int kMaxPictureSide = 4096;

// Files already warned about, so that each broken file is named once.
using WarnedFiles = std::set<std::string>;

// An ARGB8888 surface of the picture: its PNG when it has one that loads, else its placeholder (with
// one warning naming the file).
SurfacePtr makePictureSurface(const Texture& texture, LabelFont& font, WarnedFiles& warned);
// The placeholder alone: its shape at its size in its colour, with the name; unknown names get a small
// marked square.
SurfacePtr makePlaceholderSurface(const Texture& texture, LabelFont& font);

}  // namespace eng
