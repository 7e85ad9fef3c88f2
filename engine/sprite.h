// A picture from a file. Its content size is the picture's size (one picture pixel is one design unit).
#pragma once

#include <memory>
#include <string>

#include "engine/node.h"
#include "engine/texture.h"

namespace eng {

class Sprite : public Node {
  public:
    static std::unique_ptr<Sprite> create(const std::string& file);
    // Changes the picture; the content size follows, everything else is kept.
    void setTexture(const std::string& file);
    const std::string& file() const { return file_; }
    const Texture* texture() const { return texture_.get(); }
    void draw(Renderer& renderer, const Affine& world) override;

  private:
    std::string file_;
    std::shared_ptr<Texture> texture_;
};

}  // namespace eng
