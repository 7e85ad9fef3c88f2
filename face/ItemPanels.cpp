/*
 * Runs the side panels of item buttons and the pop-up that unlocks items. Each category has a
 * sliding panel with a scrolling list; SlideIn makes it current, and ItemTouched looks for the
 * tapped button in that list. An item without a visible badge goes to the caller's pick callback,
 * while a badged one opens the pop-up, whose touches come through ServePopup. Answering yes hides
 * the badge and writes the shared lock table, so a later Build finds the item unlocked. BuildPopup
 * must have run before a locked item can be opened.
 */
#include "face/ItemPanels.h"

#include <utility>

#include "engine/action.h"
#include "engine/audio.h"
#include "engine/stage.h"
#include "engine/strf.h"
#include "shell/ButtonFeedback.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "shell/ZORADS.h"

using namespace eng;

namespace {

constexpr Size kListSize{150, 450};
constexpr Size kListInner{150, 1200};
constexpr Vec2 kListAt{12, 30};
constexpr float kRowX = 75;
// Row k sits at 1125 - 150 * (k - 1): row 1 at 1125, row 2 at 975, and row 8 at 75, half a row
// above the bottom.
constexpr float kFirstRowY = 1125;  // inner height less 75
constexpr float kRowSpacing = 150;
constexpr Vec2 kYesAt{140, 100};
constexpr Vec2 kNoAt{320, 100};
// The pop-up's state is kept in the tag of dim_ and runs closed, moving, open, moving, closed.
// Only the open state accepts an answer.
constexpr int kPopupClosed = 0;
constexpr int kPopupMoving = 1;
constexpr int kPopupOpen = 2;

int Play(const char* file) {
    return eng::audio().play(file, false, MUSIC);
}

}  // namespace

// Returns a pointer into the table so that callers can both read and set the flag, or null when
// the category or item is out of range. A flag of 0 means locked.
unsigned char* VideoLockFlag(VideoLockTable table, int category, int item) {
    if (item < 1 || item > ItemPanels::kItems) return nullptr;
    if (table == VideoLockTable::MakeUp) {
        if (category < 1 || category > 5) return nullptr;
        // Each category takes nine slots: category 2, item 3 is entry 21.
        return &MVIDITEMLOCK[9 * category + item];
    }
    if (category < 1 || category > 4) return nullptr;
    const int who = CHARNO == 1 ? 1 : 2;  // any other value is the girl, as at the loading screen
    // Each character has a block of 45: the girl's category 1, item 4 is 90 + 9 + 4 = 103. The
    // boy's category 4 starts at 81 and the girl's block at 90, so items must stay below 9.
    return &VIDITEMLOCK[45 * who + 9 * category + item];
}

// The lists start disabled here and SlideIn enables them, so the two list settings must be changed
// together.
ItemPanelStyle ItemPanelStyle::MakeUp() {
    return {
        .categories = 5,
        .itemFormat = "GMake_PIcon%d_%d.png",
        .badgeOffset = {-10, -20},
        .listsStartDisabled = true,
        .enableListWhenIn = true,
        .slideOutWait = 0.5,
        .slideOutSound = true,
        .popupTapSound = true,
        .rewardedVideo = false,
        .locks = VideoLockTable::MakeUp,
    };
}

// The icons follow charNo, while the locks follow CHARNO whenever they are read, so both must name
// the same character.
ItemPanelStyle ItemPanelStyle::Dressup(int charNo) {
    return {
        .categories = 4,
        .itemFormat = charNo == 1 ? "Dress_BPIcon%d_%d.png" : "Dress_GPIcon%d_%d.png",
        .badgeOffset = {0, 0},
        .listsStartDisabled = false,
        .enableListWhenIn = false,
        .slideOutWait = 0,
        .slideOutSound = false,
        .popupTapSound = false,
        .rewardedVideo = true,
        .locks = VideoLockTable::Dressup,
    };
}

// The clamp keeps the loops over categories inside cats_, whatever the style asks for.
ItemPanels::ItemPanels(ItemPanelStyle style) : style_(std::move(style)) {
    if (style_.categories < 1) style_.categories = 1;
    if (style_.categories > kMaxCategories) style_.categories = kMaxCategories;
}

// ---- set-up -------------------------------------------------------------------------------------------

void ItemPanels::Build(Layer& scene, ButtonHandler handler, const PanelHook& afterPanel) {
    scene_ = &scene;
    for (int c = 1; c <= style_.categories; ++c) BuildCategory(scene, c, handler, afterPanel);
}

void ItemPanels::BuildCategory(Layer& scene, int c, const ButtonHandler& handler,
                               const PanelHook& afterPanel) {
    Category& cat = cats_[c];
    cat.panel = Gen.GetSprite(&scene, 1, "Dress_SidePanel.png", kPanelOut);
    // The hook runs before the list is added, so it finds the panel without its list.
    if (afterPanel) afterPanel(c, cat.panel);

    auto list = ScrollView::create();
    list->setContentSize(kListSize);
    list->setInnerContainerSize(kListInner);
    list->setPosition(kListAt);
    list->setScrollBarEnabled(false);
    // Row 1 is at the top of the inner area, so the list must start there; both sizes have to be
    // set first.
    list->jumpToTop();
    if (style_.listsStartDisabled) list->setEnabled(false);
    cat.list = cat.panel->addChild(std::move(list));

    for (int k = 1; k <= kItems; ++k) {
        const Vec2 at{kRowX, kFirstRowY - kRowSpacing * float(k - 1)};
        cat.backs[k] = Gen.GetSprite(cat.list, 1, "Dress_PBackIcon.png", at);
        cat.badges[k] = Gen.GetSprite(cat.list, 1, "videoadbtn.png", at + style_.badgeOffset, 1);
        const unsigned char* flag = VideoLockFlag(style_.locks, c, k);
        // From here on the badge's visibility is the lock: ItemTouched and IsLocked read it and
        // not the table. Items below kFirstLockable never show one.
        cat.badges[k]->setVisible(k >= kFirstLockable && flag && *flag == 0);
    }
    for (int k = 1; k <= kItems; ++k) {
        auto b = Button::create(strf(style_.itemFormat.c_str(), c, k), "", "");
        b->setPosition(cat.backs[k]->position());
        b->addTouchEventListener(handler);
        cat.buttons[k] = cat.list->addChild(std::move(b), 0);
    }
}

void ItemPanels::BuildPopup(Layer& scene) {
    scene_ = &scene;
    dim_ = Gen.GetSprite(&scene, 1, "BlackBg.png", {384, 512}, 10);
    dim_->setOpacity(0);
    dim_->setTag(kPopupClosed);
    popup_ = Gen.GetSprite(&scene, 0, "WVidAdPopup.png", {384, 512}, 10);
    // The buttons are children of the pop-up, so they grow and shrink with it and their boxes are
    // in its space.
    yes_ = Gen.GetSprite(popup_, 1, "WVidAdPopBtnY.png", kYesAt);
    no_ = Gen.GetSprite(popup_, 1, "WVidAdPopBtnN.png", kNoAt);
}

// ---- panels -------------------------------------------------------------------------------------------

void ItemPanels::SlideIn(int c, std::function<void()> in) {
    const Category* cat = Cat(c);
    if (!cat) return;
    // The category becomes current at once, but sliding_ holds back taps until the panel has
    // arrived a second later.
    current_ = c;
    sliding_ = true;
    // The move is relative, so each slide in needs a slide out before the next, or the panel ends
    // up another kSlide further along.
    cat->panel->runAction(
        Sequence({Delay(0.5), EaseBackOut(MoveBy(0.5, {-kSlide, 0})), Call([this, c, in = std::move(in)] {
                      sliding_ = false;
                      if (style_.enableListWhenIn) EnableList(c, true);
                      if (in) in();
                  })}));
}

void ItemPanels::SlideOut(int c, std::function<void()> out) {
    const Category* cat = Cat(c);
    if (!cat) return;
    // Make-up waits half a second and plays the sound; dress-up leaves at once in silence.
    const bool sound = style_.slideOutSound;
    cat->panel->runAction(Sequence({Delay(style_.slideOutWait), Call([sound] {
                                        if (sound) Play("exit_sfx.mp3");
                                    }),
                                    EaseBackIn(MoveBy(0.5, {kSlide, 0})), Call([out = std::move(out)] {
                                        if (out) out();
                                    })}));
}

void ItemPanels::EnableList(int c, bool on) {
    if (const Category* cat = Cat(c)) cat->list->setEnabled(on);
}

void ItemPanels::SetItemsTouchable(int c, bool on) {
    const Category* cat = Cat(c);
    if (!cat) return;
    for (int k = 1; k <= kItems; ++k) cat->buttons[k]->setTouchEnabled(on);
}

// ---- taps ---------------------------------------------------------------------------------------------

void ItemPanels::ItemTouched(Node* sender, TouchEventType type, const Pick& pick) {
    if (type != TouchEventType::Ended || sliding_ || pickGuard_) return;
    const Category* cat = Cat(current_);
    if (!cat || !sender) return;  // no panel called yet
    int k = 0;
    // Only the current category's buttons are compared, and 0 stands for not found since items
    // count from 1.
    for (int i = 1; i <= kItems && k == 0; ++i)
        if (cat->buttons[i] == sender) k = i;
    if (k == 0) return;  // a button of another list
    pending_ = k;
    // A locked item does not reach pick, even after a yes: the player must tap it again once the
    // badge is gone.
    if (cat->badges[k]->isVisible()) {
        OpenPopup(k);
        return;
    }
    if (pick) pick(current_, k);
}

bool ItemPanels::PopupBusy() const {
    return dim_ && dim_->tag() != kPopupClosed;
}

// Returns true whenever the pop-up is not closed, also while it moves or when the tap misses both
// buttons, so the caller can tell that the touch is used up.
bool ItemPanels::ServePopup(Vec2 layerPoint) {
    if (!PopupBusy()) return false;
    if (dim_->tag() != kPopupOpen) return true;
    // The point goes from layer to world to pop-up space, because the button boxes are measured
    // there.
    const Vec2 q = popup_->convertToNodeSpace(scene_->convertToWorldSpace(layerPoint));
    if (yes_->boundingBox().contains(q))
        AnswerPopup(true);
    else if (no_->boundingBox().contains(q))
        AnswerPopup(false);
    return true;
}

void ItemPanels::OpenPopup(int k) {
    if (!dim_) return;
    // Set before the animation starts, so touches in the 0.6 seconds until it is open are
    // swallowed but not answered.
    dim_->setTag(kPopupMoving);
    pending_ = k;
    dim_->runAction(FadeIn(0.2));
    EnableList(current_, false);
    popup_->runAction(Sequence({Delay(0.1), Call([] { Play("ZoomIn.mp3"); }), EaseBackOut(ScaleTo(0.5, 1)),
                                Call([this] { dim_->setTag(kPopupOpen); })}));
}

void ItemPanels::AnswerPopup(bool yes) {
    Sprite* pressed = yes ? yes_ : no_;
    if (style_.popupTapSound) Play("TapButton.mp3");
    pressed->runAction(ShortPress());
    if (yes && style_.rewardedVideo) ZORADS::ShowRewardedVideo();  // nothing awaited: the item unlocks anyway

    // Leaving the open state at once stops a second tap from answering again. The category and
    // item are copied so that the closing step unlocks the item that was asked about.
    dim_->setTag(kPopupMoving);
    const int c = current_;
    const int k = pending_;
    // Runs last for both answers: the list becomes usable again either way, but only a yes hides
    // the badge and sets the flag.
    auto closed = [this, c, k, yes] {
        dim_->setTag(kPopupClosed);
        EnableList(c, true);
        if (!yes) return;
        if (Sprite* b = badge(c, k)) b->setVisible(false);
        if (unsigned char* flag = VideoLockFlag(style_.locks, c, k)) *flag = 1;
    };
    auto fadeOut = Call([this] { dim_->runAction(FadeOut(0.1)); });
    std::vector<ActionPtr> steps{Delay(0.25), Call([] { Play("ZoomOut.mp3"); }), EaseBackIn(ScaleTo(0.5, 0)),
                                 std::move(fadeOut)};
    // A yes waits out the 0.1 second fade, so the item unlocks after 0.85 seconds; a no finishes
    // after 0.75.
    if (yes) steps.push_back(Delay(0.1));
    steps.push_back(Call(std::move(closed)));
    popup_->runAction(Sequence(std::move(steps)));
}

// ---- state and pictures ----------------------------------------------------------------------------------

bool ItemPanels::IsLocked(int c, int k) const {
    const Sprite* b = badge(c, k);
    return b && b->isVisible();
}

// Gives null for a number out of range and also for a category not built yet, so the callers need
// only one test.
const ItemPanels::Category* ItemPanels::Cat(int c) const {
    if (!ValidCategory(c) || !cats_[c].panel) return nullptr;
    return &cats_[c];
}

Sprite* ItemPanels::panel(int c) const {
    const Category* cat = Cat(c);
    return cat ? cat->panel : nullptr;
}

ScrollView* ItemPanels::list(int c) const {
    const Category* cat = Cat(c);
    return cat ? cat->list : nullptr;
}

Sprite* ItemPanels::rowBack(int c, int k) const {
    const Category* cat = Cat(c);
    return cat && k >= 1 && k <= kItems ? cat->backs[k] : nullptr;
}

// Null for an invalid category or row, which IsLocked then reports as not locked.
Sprite* ItemPanels::badge(int c, int k) const {
    const Category* cat = Cat(c);
    return cat && k >= 1 && k <= kItems ? cat->badges[k] : nullptr;
}

Button* ItemPanels::button(int c, int k) const {
    const Category* cat = Cat(c);
    return cat && k >= 1 && k <= kItems ? cat->buttons[k] : nullptr;
}
