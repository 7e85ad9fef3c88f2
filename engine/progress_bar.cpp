#include "engine/progress_bar.h"

#include <algorithm>

#include "engine/renderer.h"
#include "engine/stage.h"

namespace eng {

namespace {

struct Span {
    float start, length;
};

// The shown span on one axis: its length grows with the percentage along the rate, centred on the
// midpoint and pushed back inside the picture, so a midpoint on an edge grows from that edge.
Span barSpan(float midpoint, float rate, float percentage) {
    const float r = std::clamp(rate, 0.0f, 1.0f);
    const float length = (1 - r) + r * percentage / 100;
    float start = std::clamp(midpoint, 0.0f, 1.0f) - length / 2;
    start = std::clamp(start, 0.0f, 1 - length);
    return {start, length};
}

}  // namespace

std::unique_ptr<ProgressBar> ProgressBar::create(const std::string& file) {
    auto bar = std::make_unique<ProgressBar>();
    bar->file_ = file;
    if (Stage::exists()) bar->texture_ = Stage::get().textures().get(file);
    if (bar->texture_) bar->setContentSize(bar->texture_->size());
    bar->setAnchorPoint({0.5f, 0.5f});
    return bar;
}

void ProgressBar::setPercentage(float p) {
    // Written as a negated test so that NaN lands on 0.
    if (!(p > 0)) p = 0;
    percentage_ = std::min(p, 100.0f);
}

Rect ProgressBar::visibleFraction() const {
    if (type_ == Type::Radial) {
        // Radial sweeps are not drawn as wedges: the picture shows whole once any progress is made.
        return percentage_ > 0 ? Rect(0, 0, 1, 1) : Rect();
    }
    const Span x = barSpan(midpoint_.x, rate_.x, percentage_);
    const Span y = barSpan(midpoint_.y, rate_.y, percentage_);
    return Rect(x.start, y.start, x.length, y.length);
}

void ProgressBar::draw(Renderer& renderer, const Affine& world) {
    const Rect f = visibleFraction();
    if (!texture_ || f.empty()) return;
    const Size s = contentSize();
    const Rect local(f.minX() * s.width, f.minY() * s.height, f.size.width * s.width,
                     f.size.height * s.height);
    const Color3B tint = color();
    drawPicture(renderer, *texture_, world, local, f,
                Color4B{tint.r, tint.g, tint.b, static_cast<unsigned char>(opacity())});
}

}  // namespace eng
