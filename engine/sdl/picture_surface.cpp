#include "engine/sdl/picture_surface.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/sdl/label_font_file.h"

namespace eng {

namespace {

constexpr int kBasePoints = 24;

SurfacePtr newSurface(int w, int h) {
    SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    if (s) SDL_FillRect(s.get(), nullptr, 0);
    return s;
}

std::uint32_t argb(Color4B c) {
    return (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
}

Color4B darker(Color4B c) {
    return {std::uint8_t(c.r * 3 / 5), std::uint8_t(c.g * 3 / 5), std::uint8_t(c.b * 3 / 5), 255};
}

// A shape is painted a row at a time: for each row, the runs of pixels it covers, each run filled at
// once. A run is found from the shape's outline worked out for the row and then checked, pixel by
// pixel, only at its two ends against the shape's own test of a pixel centre (u, v relative to 0..1,
// v down), so that exactly the pixels that pass the test are painted, at a few tests a row.

// Pixels x0 .. x1 - 1 of a row.
struct Span {
    int x0 = 0, x1 = 0;
};
// The runs of a row, left to right, apart from each other.
using Spans = std::vector<Span>;

// The row being painted: its index, the v of its pixel centres, and the picture's size.
struct Row {
    int w, h, y;
    double v;
};

double columnU(int x, int w) {
    return (x + 0.5) / w;
}

// The pixels of a shape, row by row: `runs` puts the row's runs into `out` (which comes empty).
class Region {
  public:
    using Runs = std::function<void(const Row&, Spans& out)>;
    explicit Region(Runs runs) : runs_(std::move(runs)) {}
    void runs(const Row& row, Spans& out) const { runs_(row, out); }

  private:
    Runs runs_;
};

// Sorts runs and joins those that touch or overlap.
void normalise(Spans& s) {
    std::sort(s.begin(), s.end(), [](Span a, Span b) { return a.x0 < b.x0; });
    std::size_t n = 0;
    for (Span r : s) {
        if (r.x1 <= r.x0) continue;
        if (n > 0 && r.x0 <= s[n - 1].x1)
            s[n - 1].x1 = std::max(s[n - 1].x1, r.x1);
        else
            s[n++] = r;
    }
    s.resize(n);
}

// The pixels in both, in either, in the first but not the second.
Region operator&(const Region& a, const Region& b) {
    return Region([a, b, sa = Spans{}, sb = Spans{}](const Row& row, Spans& out) mutable {
        sa.clear(), sb.clear();
        a.runs(row, sa);
        if (sa.empty()) return;
        b.runs(row, sb);
        std::size_t j = 0;
        for (Span r : sa)
            for (std::size_t k = j; k < sb.size() && sb[k].x0 < r.x1; ++k) {
                if (sb[k].x1 <= r.x0) {
                    j = k + 1;
                    continue;
                }
                out.push_back({std::max(r.x0, sb[k].x0), std::min(r.x1, sb[k].x1)});
            }
    });
}

Region operator|(const Region& a, const Region& b) {
    return Region([a, b](const Row& row, Spans& out) {
        a.runs(row, out);
        b.runs(row, out);
        normalise(out);
    });
}

Region operator-(const Region& a, const Region& b) {
    return Region([a, b, sa = Spans{}, sb = Spans{}](const Row& row, Spans& out) mutable {
        sa.clear(), sb.clear();
        a.runs(row, sa);
        if (sa.empty()) return;
        b.runs(row, sb);
        std::size_t j = 0;
        for (Span r : sa) {
            int x = r.x0;
            while (j < sb.size() && sb[j].x1 <= x) ++j;
            for (std::size_t k = j; k < sb.size() && sb[k].x0 < r.x1; ++k) {
                if (sb[k].x0 > x) out.push_back({x, sb[k].x0});
                x = std::max(x, sb[k].x1);
            }
            if (x < r.x1) out.push_back({x, r.x1});
        }
    });
}

Region whole() {
    return Region([](const Row& row, Spans& out) { out.push_back({0, row.w}); });
}

// Whole rows, where rowInside(v) holds.
Region rowsWhere(std::function<bool(double v)> rowInside) {
    return Region([rowInside](const Row& row, Spans& out) {
        if (rowInside(row.v)) out.push_back({0, row.w});
    });
}

// Whole columns, where columnInside(u) holds (tested once a column, on the first row).
Region columnsWhere(std::function<bool(double u)> columnInside) {
    return Region([columnInside, w = -1, cols = Spans{}](const Row& row, Spans& out) mutable {
        if (w != row.w) {
            w = row.w;
            cols.clear();
            for (int x = 0; x < w; ++x)
                if (columnInside(columnU(x, w))) cols.push_back({x, x + 1});
            normalise(cols);
        }
        out.insert(out.end(), cols.begin(), cols.end());
    });
}

// Any pixel where inside(u, v) holds, each pixel tested: for small pictures and shapes with no outline
// worked out.
Region pixelsWhere(std::function<bool(double u, double v)> inside) {
    return Region([inside](const Row& row, Spans& out) {
        for (int x = 0; x < row.w; ++x)
            if (inside(columnU(x, row.w), row.v)) out.push_back({x, x + 1});
        normalise(out);
    });
}

// The one run of a row where inside(x) holds, for a shape that covers a single run of every row
// (an ellipse, a rounded rectangle) and, where it covers any pixel of the row, covers one of those
// next to column `middle`. `from` and `to` are where its outline puts the ends (pixel centres); only
// the pixels near them are tested.
template <class Inside>
void oneRun(const Row& row, Inside inside, double middle, double from, double to, Spans& out) {
    const int last = row.w - 1;
    auto column = [&](double x) { return int(std::clamp(x, -1.0, double(row.w))); };
    int seed = -1;
    const int m = std::clamp(column(std::floor(middle)), 0, last);
    for (int c : {m, m + 1, m - 1, m + 2})
        if (c >= 0 && c <= last && inside(c)) {
            seed = c;
            break;
        }
    if (seed < 0) {
        // Too small for the outline to say where its middle lies: test every pixel.
        if (row.w <= 16)
            for (int x = 0; x <= last; ++x)
                if (inside(x)) {
                    seed = x;
                    break;
                }
        if (seed < 0) return;
    }
    int a = std::clamp(column(std::ceil(from)), 0, seed);
    if (inside(a))
        while (a > 0 && inside(a - 1)) --a;
    else
        while (!inside(a)) ++a;
    int b = std::clamp(column(std::floor(to)), seed, last);
    if (inside(b))
        while (b < last && inside(b + 1)) ++b;
    else
        while (!inside(b)) --b;
    out.push_back({a, b + 1});
}

// Paints the region's pixels in one colour.
void paint(SDL_Surface* s, Color4B color, const Region& region) {
    const std::uint32_t value = argb(color);
    Spans runs;
    for (int y = 0; y < s->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        runs.clear();
        region.runs({s->w, s->h, y, (y + 0.5) / s->h}, runs);
        for (Span r : runs) std::fill(row + r.x0, row + r.x1, value);
    }
}

// A shape given only by its pixel test, each pixel tested (slow on large pictures: give it runs).
void paint(SDL_Surface* s, Color4B color, std::function<bool(double u, double v)> inside) {
    paint(s, color, pixelsWhere(std::move(inside)));
}

// An ellipse in the box (cu, cv) +- (ru, rv) of the unit picture, grown (or shrunk) by `by` of it.
struct Oval {
    double cu, cv, ru, rv;
    bool in(double u, double v, double byU = 0, double byV = 0) const {
        double a = ru + byU, b = rv + byV;
        if (a <= 0 || b <= 0) return false;
        double du = (u - cu) / a, dv = (v - cv) / b;
        return du * du + dv * dv <= 1;
    }
    Region area(double byU = 0, double byV = 0) const {
        return Region([o = *this, byU, byV](const Row& row, Spans& out) {
            const double a = o.ru + byU, b = o.rv + byV;
            if (a <= 0 || b <= 0) return;
            const double dv = (row.v - o.cv) / b;
            const double half = dv * dv < 1 ? a * std::sqrt(1 - dv * dv) : 0;
            auto inside = [&](int x) { return o.in(columnU(x, row.w), row.v, byU, byV); };
            oneRun(row, inside, o.cu * row.w - 0.5, (o.cu - half) * row.w - 0.5, (o.cu + half) * row.w - 0.5,
                   out);
        });
    }
};

constexpr Oval kWhole{0.5, 0.5, 0.5, 0.5};
constexpr Oval kLeftHalf{0.25, 0.5, 0.22, 0.46};
constexpr Oval kRightHalf{0.75, 0.5, 0.22, 0.46};

// Rounded rectangle with a corner radius of a quarter of the shorter side, inset by `inset` pixels.
bool inRoundRect(double u, double v, int w, int h, int inset) {
    double x = u * w - inset, y = v * h - inset, iw = w - 2.0 * inset, ih = h - 2.0 * inset;
    if (x < 0 || y < 0 || x > iw || y > ih) return false;
    double r = std::min(iw, ih) / 4.0;
    double cx = std::clamp(x, r, iw - r), cy = std::clamp(y, r, ih - r);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

Region roundRect(int inset) {
    return Region([inset](const Row& row, Spans& out) {
        auto inside = [&](int x) { return inRoundRect(columnU(x, row.w), row.v, row.w, row.h, inset); };
        // Its straight sides as the outline: the corners' rows are found by the tests at the ends.
        oneRun(row, inside, (row.w - 1) / 2.0, inset - 0.5, row.w - inset - 0.5, out);
    });
}

bool onBorder(double u, double v, double tu, double tv) {
    return u < tu || v < tv || u > 1 - tu || v > 1 - tv;
}

Region border(double tu, double tv) {
    return rowsWhere([tv](double v) { return v < tv || v > 1 - tv; }) |
           columnsWhere([tu](double u) { return u < tu || u > 1 - tu; });
}

struct Pens {
    Color4B fill, line;
    double eu, ev;  // the outline's thickness, relative to the picture's width and height
};

// Fill where `area` holds, then the outline where `area` holds but not shrunk by the outline.
void paintOvals(SDL_Surface* s, const Pens& p, std::initializer_list<Oval> ovals, bool filled,
                const std::optional<Region>& keep = {}) {
    auto inAny = [&](double by) {
        std::optional<Region> any;
        for (const Oval& o : ovals) {
            Region one = o.area(-by * p.eu, -by * p.ev);
            any = any ? *any | one : one;
        }
        return keep ? *any & *keep : *any;
    };
    if (filled) paint(s, p.fill, inAny(0));
    paint(s, p.line, inAny(0) - inAny(1));
}

// The same with `keep` given by its pixel test, each pixel tested.
[[maybe_unused]] void paintOvals(SDL_Surface* s, const Pens& p, std::initializer_list<Oval> ovals,
                                 bool filled, std::function<bool(double u, double v)> keep) {
    paintOvals(s, p, ovals, filled, pixelsWhere(std::move(keep)));
}

// A few small discs, at the same spots in every picture of the look.
void paintDots(SDL_Surface* s, const Pens& p) {
    constexpr double spots[][2] = {{0.2, 0.3},   {0.5, 0.18}, {0.8, 0.35},
                                   {0.32, 0.72}, {0.7, 0.78}, {0.5, 0.5}};
    const double r = 0.13 * std::min(s->w, s->h);
    for (const auto& at : spots) {
        Oval o{at[0], at[1], r / s->w, r / s->h};
        paintOvals(s, p, {o}, true);
    }
}

// A roller on a hair-sized picture: a short rounded bar at one of six spots down the hair's sides
// (three on the left, top to bottom, then three on the right), so six rollers read as six.
bool paintRoller(SDL_Surface* s, Color4B fill, const std::string& shape) {
    if (shape.size() != 7 || shape.compare(0, 6, "roller") != 0 || shape[6] < '1' || shape[6] > '6')
        return false;
    constexpr double spots[6][2] = {{0.28, 0.33}, {0.24, 0.47}, {0.22, 0.61},
                                    {0.68, 0.32}, {0.73, 0.47}, {0.72, 0.61}};
    const auto& at = spots[shape[6] - '1'];
    const Oval bar{at[0], at[1], 0.11, 0.045};
    const Pens fine{fill, darker(fill), 3.0 / s->w, 3.0 / s->h};  // a hair-sized outline would fill it
    paintOvals(s, fine, {bar}, true);
    return true;
}

// The level board's small girl: her eyes (or the lids above them) on a picture of her whole size.
bool paintSmallEyes(SDL_Surface* s, Color4B fill, const std::string& shape) {
    if (shape != "smalleyes" && shape != "smalllids") return false;
    const bool lids = shape == "smalllids";
    const double v = lids ? 0.245 : 0.27, ru = lids ? 0.075 : 0.07, rv = lids ? 0.025 : 0.03;
    const Pens fine{fill, darker(fill), 2.0 / s->w, 2.0 / s->h};
    paintOvals(s, fine, {Oval{0.4, v, ru, rv}, Oval{0.6, v, ru, rv}}, true);
    return true;
}

// Two discs as tall as the picture, at the middles of its halves.
void paintPupils(SDL_Surface* s, const Pens& p) {
    const double r = 0.5 * std::min(s->h, s->w / 2);
    paintOvals(s, p, {Oval{0.25, 0.5, r / s->w, r / s->h}, Oval{0.75, 0.5, r / s->w, r / s->h}}, true);
}

void paintShape(SDL_Surface* s, const PlaceholderLook& look) {
    const int w = s->w, h = s->h;
    const int edge = std::max(1, std::min(w, h) / 24);
    const int stroke = std::max(2, std::min(w, h) / 14);
    const Pens thin{look.color, darker(look.color), double(edge) / w, double(edge) / h};
    const Pens bold{look.color, darker(look.color), double(stroke) / w, double(stroke) / h};
    const std::string& shape = look.shape;
    if (shape == "text") return;  // the label alone
    if (shape == "frame") {
        const int thick = std::clamp(std::min(w, h) / 12, 2, 12);  // furniture frames stay thin
        Color4B line = look.color;
        line.a = 255;
        paint(s, line, border(double(thick) / w, double(thick) / h));
        return;
    }
    if (shape == "ellipse") return paintOvals(s, thin, {kWhole}, true);
    if (shape == "face") {
        // A customer: the eyes, which lie behind the face picture, show through two openings.
        paintOvals(s, thin, {kWhole}, true);
        const Oval holes[] = {{0.39, 0.5, 0.1, 0.04}, {0.61, 0.5, 0.1, 0.04}};
        paint(s, {0, 0, 0, 0}, holes[0].area() | holes[1].area());
        return;
    }
    if (shape == "ring") return paintOvals(s, bold, {kWhole}, false);
    if (shape == "eyes") return paintOvals(s, thin, {kLeftHalf, kRightHalf}, true);
    if (shape == "ring2") return paintOvals(s, bold, {kLeftHalf, kRightHalf}, false);
    if (shape == "left") return paintOvals(s, thin, {kLeftHalf}, true);
    if (shape == "right") return paintOvals(s, thin, {kRightHalf}, true);
    if (shape == "lidleft" || shape == "lidright") {
        const Oval& o = shape == "lidleft" ? kLeftHalf : kRightHalf;
        return paintOvals(s, thin, {o}, true, rowsWhere([](double v) { return v < 0.5; }));
    }
    if (shape == "pupils") return paintPupils(s, thin);
    if (shape == "dots") return paintDots(s, thin);
    if (paintRoller(s, look.color, shape)) return;
    if (paintSmallEyes(s, look.color, shape)) return;
    if (shape == "hair") {
        // The hair around a face: a band over the forehead and locks down the sides, the face free.
        paintOvals(s, bold, {kWhole}, true,
                   rowsWhere([](double v) { return v < 0.3; }) |
                       columnsWhere([](double u) { return std::abs(u - 0.5) > 0.27; }));
        return paintOvals(s, bold, {kWhole}, false);
    }
    if (shape == "lineleft")  // a thick line along the upper lid, wider than the lashes drawn over it
        return paintOvals(s, thin, {kLeftHalf}, true, rowsWhere([](double v) { return v < 0.3; }));
    if (shape == "beard") {
        // A beard around the chin: the bottom of the ellipse, the mouth and cheeks above it free.
        const Region chin = rowsWhere([](double v) { return v > 0.6; });
        paintOvals(s, bold, {kWhole}, true, chin);
        paintOvals(s, bold, {kWhole}, false, chin);
        paint(s, bold.line,
              rowsWhere([&](double v) { return v > 0.6 && v <= 0.6 + bold.ev; }) & kWhole.area());
        return;
    }
    if (shape == "longhair") {
        // Long hair: all of it but an opening for the face, so it also lies beside and below the chin.
        const Oval face{0.5, 0.45, 0.26, 0.17};
        paintOvals(s, bold, {kWhole}, true, whole() - face.area());
        return paintOvals(s, bold, {kWhole}, false);
    }
    if (shape == "band" || shape == "bandright") {
        // A cap over the forehead: the top of the ellipse, closed by a line.
        constexpr Oval kRightPart{0.65, 0.5, 0.35, 0.5};
        const Oval& cap = shape == "band" ? kWhole : kRightPart;
        const double cut = 0.45;
        paintOvals(s, bold, {cap}, true, rowsWhere([&](double v) { return v < cut; }));
        paint(s, bold.line, rowsWhere([&](double v) { return v < cut && v >= cut - bold.ev; }) & cap.area());
        return;
    }
    if (shape == "round") {
        paint(s, thin.line, roundRect(0));
        paint(s, thin.fill, roundRect(edge));
        return;
    }
    paint(s, thin.line, whole());
    paint(s, thin.fill, whole() - border(thin.eu, thin.ev));
}

// Where a look's name is written: in the middle, along the top (outlines, whose middle shows what lies
// below), or nowhere (face features, which are too small to carry it).
enum class LabelAt { Middle, Top, None };

LabelAt labelPlace(const std::string& shape, int w = 0, int h = 0) {
    if (shape == "frame" || shape == "ring" || shape == "hair" || shape == "longhair" || shape == "band" ||
        shape == "bandright" || shape == "beard")
        return LabelAt::Top;
    // rollers (six on one spot) and the small eyes carry no label
    if (shape.compare(0, 6, "roller") == 0 || shape.compare(0, 5, "small") == 0) return LabelAt::None;
    // A large picture (a customer, a background) keeps its middle for what is drawn on it.
    if (shape != "text" && w >= 250 && h >= 250) return LabelAt::Top;
    if (shape == "eyes" || shape == "ring2" || shape == "pupils" || shape == "left" || shape == "right" ||
        shape == "lidleft" || shape == "lidright" || shape == "lineleft" || shape == "dots")
        return LabelAt::None;
    return LabelAt::Middle;
}

// Black on light colours, white on dark ones; a text placeholder writes in its own colour.
SDL_Color labelColor(const PlaceholderLook& look) {
    if (look.shape == "text" || look.shape == "frame" || look.shape == "ring")
        return {look.color.r, look.color.g, look.color.b, 255};
    int luma = (look.color.r * 299 + look.color.g * 587 + look.color.b * 114) / 1000;
    return luma > 140 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
}

std::string labelText(const std::string& name) {
    std::string text = name;
    if (text.size() > 4 && text.compare(text.size() - 4, 4, ".png") == 0) text.resize(text.size() - 4);
    return text;
}

void writeLabel(SDL_Surface* s, const Texture& texture, LabelFont& font) {
    std::string text = labelText(texture.name);
    const LabelAt place = labelPlace(texture.look.shape, s->w, s->h);
    if (text.empty() || s->w < 12 || s->h < 8 || place == LabelAt::None) return;
    TTF_Font* base = font.at(kBasePoints);
    int tw = 0, th = 0;
    if (!base || TTF_SizeUTF8(base, text.c_str(), &tw, &th) != 0 || tw <= 0 || th <= 0) return;
    double fit = std::min({0.9 * s->w / tw, (place == LabelAt::Top ? 0.08 : 0.4) * s->h / th, 2.5});
    TTF_Font* f = font.at(std::clamp(int(kBasePoints * fit), 6, 60));
    if (!f) return;
    SurfacePtr label(TTF_RenderUTF8_Blended(f, text.c_str(), labelColor(texture.look)));
    if (!label) return;
    const int top = place == LabelAt::Top ? std::max(4, s->h / 10) : (s->h - label->h) / 2;
    SDL_Rect at{(s->w - label->w) / 2, top, label->w, label->h};
    SDL_SetSurfaceBlendMode(label.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(label.get(), nullptr, s, &at);
}

// A small square in magenta with a black cross: a name nobody knows.
void paintUnknown(SDL_Surface* s) {
    const int w = s->w, h = s->h;
    paint(s, {255, 0, 255, 255}, whole());
    paint(s, {0, 0, 0, 255}, [&](double u, double v) {
        double band = 1.5 / std::max(1, std::min(w, h));
        return onBorder(u, v, 1.0 / w, 1.0 / h) || std::abs(u - v) < band || std::abs(u + v - 1) < band;
    });
}

SurfacePtr loadPng(const Texture& texture, WarnedFiles& warned) {
    SurfacePtr raw(IMG_Load(texture.path.c_str()));
    if (!raw) {
        if (warned.insert(texture.path).second)
            std::fprintf(stderr, "warning: picture %s does not load (%s); drawing its placeholder\n",
                         texture.path.c_str(), IMG_GetError());
        return nullptr;
    }
    return SurfacePtr(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

}  // namespace

LabelFont::LabelFont(std::string path) : path_(std::move(path)) {}

LabelFont::~LabelFont() {
    for (auto& [points, f] : fonts_) TTF_CloseFont(f);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* LabelFont::at(int points) {
    if (failed_) return nullptr;
    if (auto it = fonts_.find(points); it != fonts_.end()) return it->second;
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            failed_ = true;
            std::fprintf(stderr, "warning: no font engine (%s); placeholders have no labels\n",
                         TTF_GetError());
            return nullptr;
        }
        ttfStarted_ = true;
    }
    if (path_.empty()) {
        failed_ = true;
        std::fprintf(stderr,
                     "warning: no label font at %s (SALON_FONT names another); placeholders have no labels\n",
                     labelFontPlaces().c_str());
        return nullptr;
    }
    TTF_Font* f = TTF_OpenFont(path_.c_str(), points);
    if (!f) {
        failed_ = true;
        std::fprintf(stderr, "warning: font %s does not open (%s); placeholders have no labels\n",
                     path_.c_str(), TTF_GetError());
        return nullptr;
    }
    fonts_[points] = f;
    return f;
}

SurfacePtr makePlaceholderSurface(const Texture& texture, LabelFont& font) {
    int w = std::clamp(texture.width, 1, kMaxPictureSide), h = std::clamp(texture.height, 1, kMaxPictureSide);
    SurfacePtr s = newSurface(w, h);
    if (!s) return s;
    if (!texture.known) {
        paintUnknown(s.get());
        return s;
    }
    paintShape(s.get(), texture.look);
    writeLabel(s.get(), texture, font);
    return s;
}

SurfacePtr makePictureSurface(const Texture& texture, LabelFont& font, WarnedFiles& warned) {
    if (texture.fromFile && !texture.path.empty()) {
        if (SurfacePtr png = loadPng(texture, warned)) {
            if (png->w <= kMaxPictureSide && png->h <= kMaxPictureSide) return png;
            if (warned.insert(texture.path).second)
                std::fprintf(stderr,
                             "warning: picture %s is larger than %d pixels; drawing its placeholder\n",
                             texture.path.c_str(), kMaxPictureSide);
        }
    }
    return makePlaceholderSurface(texture, font);
}

}  // namespace eng
