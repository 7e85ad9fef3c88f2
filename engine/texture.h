// Pictures by file name. A picture's size comes from its PNG in resources/ when there is one, else from
// the pictures manifest; an unknown name gets one warning and a small marked placeholder. Textures are
// shared by the sprites that show them; purging drops those no sprite uses.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace eng {

// How a placeholder (a picture with no PNG) is drawn: a shape in a colour (its alpha the fill's
// opacity; outlines stay solid), with the name written on it where it does not hide what lies below.
// clang-format off
//   rect, round, ellipse   filled shapes          frame, ring    a rectangle's or an ellipse's outline
//   text                   the name alone         band           an ellipse's top part (a cap)
//   hair                   an outline with a band over the top and locks down the sides, the middle free
//   longhair               an outline filled but for an opening where the face lies
//   beard                  an outline with the bottom filled, the mouth free
//   eyes, ring2            two ellipses side by side, filled or outlined
//   pupils                 two discs              left, right    an ellipse in that half (a cheek, an eye)
//   lidleft, lidright      the top of that half's ellipse (an eyelid)
//   lineleft               a thick line along the top of the left half's ellipse (flipped, the right one)
//   face                   a filled ellipse with openings where the eyes (drawn behind it) lie
//   dots                   a few small discs scattered over the picture
//   roller1 .. roller6     one small roller at that one of six spots on the long hair's sides
//   bandright              a band in the picture's right part, its left part empty (a hot cap that is
//                          placed left of the head it covers)
//   smalleyes, smalllids   on a character-sized picture, two small eyes (or the lids above them) where
//                          the level board's small girl has hers
inline constexpr const char* kPlaceholderShapes[] = {
    "rect", "round", "ellipse", "frame", "text", "ring", "band", "hair", "longhair", "beard", "eyes", "ring2",
    "pupils", "left", "right", "lidleft", "lidright", "lineleft", "face", "dots",
    "roller1", "roller2", "roller3", "roller4", "roller5", "roller6", "bandright", "smalleyes", "smalllids"};
// clang-format on
struct PlaceholderLook {
    std::string shape = "rect";
    Color4B color{200, 200, 200, 255};
};

struct Texture {
    std::string name;
    int width = 0, height = 0;
    bool fromFile = false;  // a real PNG under resources/ (pixels may be loaded by a back end)
    std::string path;       // its path when fromFile
    bool known = true;      // false: the name is in neither resources/ nor the manifest
    PlaceholderLook look;
    std::shared_ptr<void> backendData;  // a back end's own texture object, created lazily
    Size size() const { return {float(width), float(height)}; }
};

// Where picture sizes come from: the pictures manifest and the PNG headers under resources/.
struct PictureInfo {
    int width = 0, height = 0;
    bool fromFile = false;
    std::string path;
    PlaceholderLook look;
};
using PictureResolver = std::function<std::optional<PictureInfo>(const std::string& name)>;

class TextureCache {
  public:
    std::shared_ptr<Texture> get(const std::string& name);
    void setResolver(PictureResolver resolver) { resolver_ = std::move(resolver); }
    // Fixture sizes for tests; they win over the resolver.
    void define(const std::string& name, int width, int height);
    // Drops the cached pictures that no node uses any more; returns how many were dropped.
    std::size_t purgeUnused();
    std::size_t cachedCount() const { return cache_.size(); }
    // Every cached picture that some node still shows or holds, so that a back end can make its
    // pixels before the first frame that draws it.
    void forEachInUse(const std::function<void(const Texture&)>& visit) const;
    const std::set<std::string>& missing() const { return missing_; }  // names warned about

  private:
    std::map<std::string, std::shared_ptr<Texture>> cache_;
    std::map<std::string, std::pair<int, int>> defined_;
    std::set<std::string> missing_;
    PictureResolver resolver_;
};

}  // namespace eng
