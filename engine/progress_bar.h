// A progress bar made from a picture: the bar type shows the part of the picture given by the
// percentage along the change rate, grown from the midpoint (a midpoint on an edge grows from it).
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace eng {

class ProgressBar : public Node {
  public:
    enum class Type { Radial, Bar };
    static std::unique_ptr<ProgressBar> create(const std::string& file);
    void setType(Type t) { type_ = t; }
    Type type() const { return type_; }
    void setMidpoint(Vec2 m) { midpoint_ = m; }
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 r) { rate_ = r; }
    Vec2 barChangeRate() const { return rate_; }
    void setPercentage(float p);  // clamped to 0..100
    float percentage() const { return percentage_; }
    // The shown part of the picture in normalised picture coordinates.
    Rect visibleFraction() const;
    const std::string& file() const { return file_; }
    const Texture* texture() const { return texture_.get(); }
    void draw(Renderer& renderer, const Affine& world) override;

  private:
    std::string file_;
    std::shared_ptr<Texture> texture_;
    Type type_ = Type::Radial;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

}  // namespace eng
