// A horizontal page view: pages side by side, clipped to the view, with a dot indicator. A horizontal
// drag past a small threshold scrolls the pages (and cancels a child button's tap); on release it
// snaps to the nearest page, or the next one on a fling.
#pragma once

#include <memory>
#include <vector>

#include "engine/layout.h"

namespace eng {

class PageView : public Layout {
  public:
    static std::unique_ptr<PageView> create();
    void addPage(std::unique_ptr<Layout> page);
    std::size_t pageCount() const;
    Layout* page(std::size_t i) const;
    void setCurrentPage(std::size_t i);               // at once
    void scrollToPage(std::size_t i, float seconds);  // animated; becomes the current page
    std::size_t currentPage() const { return current_; }
    float scrollOffset() const { return offset_; }  // x of the pages' strip (0 shows page 0)

    void setIndicatorEnabled(bool on) { indicator_ = on; }
    // The indicator's place relative to its default (centred, near the bottom edge).
    void setIndicatorOffset(Vec2 offset) { indicatorOffset_ = offset; }
    void setIndicatorColors(Color3B dots, Color3B current) {
        dotColor_ = dots;
        currentDotColor_ = current;
    }
    Vec2 indicatorDotPosition(std::size_t i) const;  // in the view's space

    void setContentSize(Size s) override;  // the view's size, which every page takes
    void step(double dt) override;
    void draw(Renderer& renderer, const Affine& world) override;
    void visit(Renderer& renderer,
               const Affine& parentWorld) override;  // the indicator lies outside the clip

  protected:
    bool onTouchBegan(Touch& touch) override;
    void onTouchMoved(Touch& touch) override;
    void onTouchEnded(Touch& touch) override;
    bool onDescendantTouch(TouchPhase phase, Widget& holder, Touch& touch) override;

  private:
    void layoutPages();
    void setOffset(float x);
    void beginDrag(const Touch& touch);
    void dragTo(const Touch& touch, Widget* holder);
    void endDrag(const Touch& touch);
    std::size_t snapTarget(float moved, double seconds) const;
    void drawIndicator(Renderer& renderer, const Affine& world) const;
    bool tracking_ = false;
    float dragOriginX_ = 0;
    std::size_t pageAtDrag_ = 0;
    double clock_ = 0, dragStartClock_ = 0;
    std::vector<Layout*> pages_;
    Node* strip_ = nullptr;
    std::size_t current_ = 0;
    float offset_ = 0;
    bool indicator_ = false;
    Vec2 indicatorOffset_;
    Color3B dotColor_{0, 0, 0}, currentDotColor_{255, 255, 255};
    bool dragging_ = false;
    Vec2 touchStart_;
    float offsetAtTouch_ = 0;
    double scrollFrom_ = 0, scrollTo_ = 0, scrollTime_ = 0, scrollDuration_ = 0;
    bool scrolling_ = false;
};

}  // namespace eng
