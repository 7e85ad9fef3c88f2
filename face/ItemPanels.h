// The item panels of the finishing scenes (the make-up and the dress-up), their video lock and the
// video pop-up. One panel per category: "Dress_SidePanel.png" waits just off the right edge at
// (985, 550) and slides in to x 685; inside it a vertical scroll list of eight item buttons on their
// row backs. Items 3 to 8 can carry a video badge; tapping a locked item opens the video pop-up, whose
// yes unlocks the item for the rest of the process.
//
// How a scene uses it (all points are the scene layer's; categories and items count from 1):
//
//   class MakeUp : public ActivityScene {
//       ItemPanels panels_{ItemPanelStyle::MakeUp()};
//       void Build() override {
//           ...                                          // salon, character, face layers
//           panels_.Build(*this, [this](eng::Node* s, eng::TouchEventType t) { onButtonClicked(s, t); },
//                         [this](int c, eng::Sprite* panel) {   // right after each panel is added
//                             close_[c] = Pic(panel, "Cmn_PanelClose.png", {10, 505});
//                         });
//           ...                                          // tray tools, hand tools, progress panel
//           panels_.BuildPopup(*this);                   // last: dim backdrop and video pop-up
//       }
//       void onButtonClicked(eng::Node* sender, eng::TouchEventType type) {
//           panels_.ItemTouched(sender, type, [this](int c, int k) { Pick(c, k); });
//       }
//       bool onTouchBegan(eng::Touch& touch) override {
//           const eng::Vec2 p = convertToNodeSpace(touch.location);
//           if (!busy_ && panels_.ServePopup(p)) return true;   // the pop-up takes every touch
//           return ActivityScene::onTouchBegan(touch);
//       }
//       // opening category c:  panels_.SlideIn(c);            (current category, sliding flag, list
//       //                                                      enabled once in, for the make-up style)
//       // closing category c:  panels_.EnableList(c, false); panels_.SlideOut(c);
//   };
//
// ItemTouched does the shared item-tap steps: it acts only on the Ended event, only while no panel
// slides in (and, with the pick guard, not while it holds), finds the sender among the current
// category's eight buttons (an unknown sender or category 0 is ignored), opens the video pop-up for a
// badged item and otherwise calls the scene's pick with (category, item). The pending item is set to
// the item in both cases.
//
// While the dim backdrop's tag is not 0 the pop-up owns the scene's touches: tag 1 (opening or
// closing) ignores them, tag 2 (open) tests yes and then no in the pop-up's space. ServePopup answers
// whether it took the touch, so the scene's touch-began goes no further. The object must live as long
// as the scene (make it a member): the actions it runs call back into it.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/button.h"
#include "engine/geometry.h"
#include "engine/layer.h"
#include "engine/node.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"
#include "engine/widget.h"

// Which process-wide lock array a scene's items use.
enum class VideoLockTable {
    MakeUp,   // MVIDITEMLOCK[9 x category + item], the same for both characters
    Dressup,  // VIDITEMLOCK[45 x CHARNO + 9 x category + item]; any CHARNO but 1 is the girl
};

// The flag of (category, item) in that table (0 locked, 1 unlocked), or null outside the table's
// categories or items 1..8. The dress-up's reads CHARNO when called.
unsigned char* VideoLockFlag(VideoLockTable table, int category, int item);

// What differs between the two scenes' panels.
struct ItemPanelStyle {
    int categories = 4;
    std::string itemFormat;  // the item picture, "%d" and "%d" filled with (category, item)
    eng::Vec2 badgeOffset;   // the badge's place from its row back
    bool listsStartDisabled = false;
    bool enableListWhenIn = false;  // a panel's list is enabled when it has slid in
    double slideOutWait = 0;        // before a panel slides out
    bool slideOutSound = false;     // "exit_sfx.mp3" as the slide out starts
    bool popupTapSound = false;     // yes and no play "TapButton.mp3"
    bool rewardedVideo = false;     // yes asks the bridge for a rewarded video
    VideoLockTable locks = VideoLockTable::Dressup;

    // Five categories of "GMake_PIcon%d_%d.png", lists disabled until their panel is in, badge 10
    // left of and 20 below the row back, slide out after 0.5 s with its sound, yes and no with the
    // tap sound, MVIDITEMLOCK.
    static ItemPanelStyle MakeUp();
    // Four categories of "Dress_BPIcon%d_%d.png" (charNo 1) or "Dress_GPIcon%d_%d.png", lists always
    // enabled, badge on the row back, slide out at once, yes asks for a rewarded video, VIDITEMLOCK.
    static ItemPanelStyle Dressup(int charNo);
};

class ItemPanels {
  public:
    static constexpr int kMaxCategories = 5;
    static constexpr int kItems = 8;
    static constexpr int kFirstLockable = 3;  // items 1 and 2 are always free
    static constexpr eng::Vec2 kPanelOut{985, 550};
    static constexpr float kSlide = 300;  // in to x 685

    using ButtonHandler = std::function<void(eng::Node* sender, eng::TouchEventType type)>;
    using PanelHook = std::function<void(int category, eng::Sprite* panel)>;
    using Pick = std::function<void(int category, int item)>;

    explicit ItemPanels(ItemPanelStyle style);
    ItemPanels(const ItemPanels&) = delete;
    ItemPanels& operator=(const ItemPanels&) = delete;

    // ---- set-up -------------------------------------------------------------------------------
    // For each category in order: the panel on the scene (z 0), then `afterPanel`, then its list,
    // row backs, badges (shown for a locked item 3..8) and item buttons reporting to `handler`.
    void Build(eng::Layer& scene, ButtonHandler handler, const PanelHook& afterPanel = {});
    // The dim backdrop "BlackBg.png" (z 10, opacity 0, tag 0) and the video pop-up "WVidAdPopup.png"
    // (z 10, scale 0) with yes and no; the last thing of the scene's set-up.
    void BuildPopup(eng::Layer& scene);

    // ---- panels -------------------------------------------------------------------------------
    // Makes c current and sets the sliding flag; after 0.5 s the panel moves in by 300 in 0.5 s
    // (back ease-out), then the flag clears (the list is enabled where the style says) and `in` runs.
    void SlideIn(int c, std::function<void()> in = {});
    // After the style's wait (and with its sound) the panel moves out by 300 in 0.5 s (back ease-in);
    // then `out` runs.
    void SlideOut(int c, std::function<void()> out = {});
    void EnableList(int c, bool on);
    // The category's eight item buttons stop (or start again) taking touches.
    void SetItemsTouchable(int c, bool on);
    // The dress-up's pick guard: item taps are ignored while it is set.
    void SetPickGuard(bool on) { pickGuard_ = on; }
    bool pickGuard() const { return pickGuard_; }

    // ---- taps ---------------------------------------------------------------------------------
    // The shared item-tap steps (see the top of this file); `pick` is the scene's pick.
    void ItemTouched(eng::Node* sender, eng::TouchEventType type, const Pick& pick);
    // The pop-up's part of touch-began: true when the backdrop's tag is not 0 (the touch is the
    // pop-up's, served or ignored).
    bool ServePopup(eng::Vec2 layerPoint);
    bool PopupBusy() const;  // the backdrop's tag is not 0

    // ---- state --------------------------------------------------------------------------------
    const ItemPanelStyle& style() const { return style_; }
    int current() const { return current_; }  // 0 until a panel is called
    int pending() const { return pending_; }
    bool sliding() const { return sliding_; }
    bool IsLocked(int c, int k) const;  // its badge shows
    // ---- pictures (null outside 1..categories, 1..8) --------------------------------------------
    eng::Sprite* panel(int c) const;
    eng::ScrollView* list(int c) const;
    eng::Sprite* rowBack(int c, int k) const;
    eng::Sprite* badge(int c, int k) const;
    eng::Button* button(int c, int k) const;
    eng::Sprite* dimBackdrop() const { return dim_; }
    eng::Sprite* popup() const { return popup_; }
    eng::Sprite* yes() const { return yes_; }
    eng::Sprite* no() const { return no_; }

  private:
    struct Category {
        eng::Sprite* panel = nullptr;
        eng::ScrollView* list = nullptr;
        std::array<eng::Sprite*, kItems + 1> backs{};
        std::array<eng::Sprite*, kItems + 1> badges{};
        std::array<eng::Button*, kItems + 1> buttons{};
    };
    bool ValidCategory(int c) const { return c >= 1 && c <= style_.categories; }
    const Category* Cat(int c) const;
    void BuildCategory(eng::Layer& scene, int c, const ButtonHandler& handler, const PanelHook& afterPanel);
    void OpenPopup(int k);
    void AnswerPopup(bool yes);

    ItemPanelStyle style_;
    std::array<Category, kMaxCategories + 1> cats_{};
    eng::Layer* scene_ = nullptr;
    eng::Sprite* dim_ = nullptr;
    eng::Sprite* popup_ = nullptr;
    eng::Sprite* yes_ = nullptr;
    eng::Sprite* no_ = nullptr;
    int current_ = 0;
    int pending_ = 0;
    bool sliding_ = false;
    bool pickGuard_ = false;
};
