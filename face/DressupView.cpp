#include "face/DressupView.h"

#include "engine/random.h"
#include "engine/stage.h"
#include "engine/strf.h"
#include "shell/ButtonFeedback.h"
#include "shell/GameState.h"
#include "shell/LevelScreen.h"

using namespace eng;

namespace {

constexpr int kTagNextIn = 1;  // the Next button's node tag once it has come in

// Per character and category: the slot formats of one item, whether slot 0 is a default piece, and
// where a pick bursts.
struct DressCategory {
    std::vector<const char*> slots;
    bool defaultPiece;
    Vec2 burst;
};

const std::array<DressCategory, DressupView::kCategories + 1>& Table(int charNo) {
    static const std::array<DressCategory, DressupView::kCategories + 1> boy{{
        {},
        {{"Pent_%d"}, true, {318, 347}},                            // trousers
        {{"Tisart_%d", "L_s_t_%d", "R_s_t_%d"}, true, {316, 604}},  // shirt with its left and right parts
        {{"Shose_%d"}, false, {311, 167}},                          // shoes
        {{"G_%d"}, false, {319, 798}},                              // glasses
    }};
    static const std::array<DressCategory, DressupView::kCategories + 1> girl{{
        {},
        {{"Dress_%d"}, true, {316, 565}},           // dress
        {{"breslet_%d"}, false, {419, 517}},        // bracelet
        {{"L_s_%d", "R_s_%d"}, false, {312, 201}},  // left and right shoe
        {{"goggle_%d"}, false, {324, 784}},         // goggles
    }};
    return charNo == 1 ? boy : girl;  // any other value is the girl
}

constexpr std::array<Vec2, DressupView::kCategories + 1> kIconAt{
    {{}, {110, -10}, {290, -10}, {470, -10}, {650, -10}}};

}  // namespace

DressupView::DressupView()
    : ActivityScene("DressupView"), charNo_(CHARNO), panels_(ItemPanelStyle::Dressup(CHARNO)) {}

std::vector<std::string> DressupView::ItemSlots(int charNo, int c, int n) {
    std::vector<std::string> names;
    if (c < 1 || c > kCategories) return names;
    for (const char* f : Table(charNo)[c].slots) names.push_back(strf(f, n));
    return names;
}

bool DressupView::HasDefaultPiece(int charNo, int c) {
    return c >= 1 && c <= kCategories && Table(charNo)[c].defaultPiece;
}

Vec2 DressupView::BurstPoint(int charNo, int c) {
    return c >= 1 && c <= kCategories ? Table(charNo)[c].burst : Vec2{};
}

// ---- set-up ---------------------------------------------------------------------------------------

void DressupView::Build() {
    MakeBackground("Dress_Bg.png");
    carpet_ = Pic(this, "Dress_carpet.png", {323, 133});
    for (int k = 1; k <= kCategories; ++k)
        icons_[k] =
            Pic(this, strf(charNo_ == 1 ? "Dress_BtmIconB%d.png" : "Dress_BtmIconG%d.png", k), kIconAt[k]);

    skeleton_ = Gen.GetSkeletonAnimation(this, 1, charNo_ == 1 ? "QX_190721_boy" : "QX_190721_girl",
                                         {312, 127}, "Idle_eb");
    StartIdleVariety();
    for (int c = 1; c <= kCategories; ++c)
        for (int n = 1; n <= ItemPanels::kItems; ++n) SetItemAlpha(c, n, 0);

    panels_.Build(*this, [this](Node* sender, TouchEventType type) { onButtonClicked(sender, type); });
    panels_.BuildPopup(*this);
}

void DressupView::StartIdleVariety() {
    const int last = charNo_ == 1 ? 4 : 5;
    Skeleton* s = skeleton_;
    auto play = Call([s, last] {
        s->setAnimation(1, strf("Random_%d", eng::random().intInRange(1, last)), false);
        s->addAnimation(1, "Idle_eb", true, 0);
    });
    skeleton_->runAction(RepeatForever(Sequence({Delay(1), play, Delay(3)})));
}

void DressupView::SetItemAlpha(int c, int n, float alpha) {
    for (const std::string& name : ItemSlots(charNo_, c, n))
        if (SkeletonSlot* slot = skeleton_->findSlot(name))
            slot->color.a = alpha;  // a missing slot is skipped
}

// ---- touches --------------------------------------------------------------------------------------

bool DressupView::onTouchBegan(Touch& touch) {
    const Vec2 p = convertToNodeSpace(touch.location);
    if (busy_) return true;
    if (panels_.ServePopup(p)) return true;
    // The top-row buttons lie apart, so Next may be tested before the frame's more-games and Level.
    if (Hit(nextBtn_, p)) {
        LeaveToLevelScreen();
        return true;
    }
    return ActivityScene::onTouchBegan(touch);
}

void DressupView::PickUpNothing(Vec2 p) {
    if (panels_.sliding()) return;
    for (int k = 1; k <= kCategories; ++k) {
        if (!Hit(icons_[k], p)) continue;
        if (k != panels_.current()) CallCategory(k);
        return;
    }
}

void DressupView::CallCategory(int k) {
    icons_[k]->runAction(ShortPress());
    if (const int open = panels_.current()) {
        // The list current by the time the old panel is out (the new one) opens at its top.
        panels_.SlideOut(open, [this] {
            if (ScrollView* list = panels_.list(panels_.current())) list->jumpToTop();
        });
    }
    panels_.SlideIn(k);
}

void DressupView::onButtonClicked(Node* sender, TouchEventType type) {
    panels_.ItemTouched(sender, type, [this](int c, int k) { Pick(c, k); });
}

// ---- a pick ---------------------------------------------------------------------------------------

void DressupView::Pick(int c, int k) {
    panels_.SetPickGuard(true);
    panels_.SetItemsTouchable(c, false);
    After(0.5, [this, c] {
        panels_.SetPickGuard(false);
        panels_.SetItemsTouchable(c, true);
    });

    for (int n = HasDefaultPiece(charNo_, c) ? 0 : 1; n <= ItemPanels::kItems; ++n) SetItemAlpha(c, n, 0);
    SetItemAlpha(c, k, 1);
    Burst(BurstPoint(charNo_, c));
    BringNextIn();
}

// Next comes in once, with the first pick; its node tag remembers that it has.
void DressupView::BringNextIn() {
    if (nextBtn_->tag() == kTagNextIn) return;
    nextBtn_->setTag(kTagNextIn);
    const float rowY = 950.0f + float(BtnPosI5);
    nextBtn_->setPosition({850, rowY});
    nextBtn_->runAction(Sequence(
        {EaseBackOut(MoveTo(0.3, {700, rowY})), RepeatForever(Sequence({PressBounce(), Delay(1)}))}));
}

void DressupView::LeaveToLevelScreen() {
    Play("UITap1.mp3");
    BeginLeaving();  // busy until the scene is gone; LEVEL stays as it is
    panels_.EnableList(panels_.current(), false);
    nextBtn_->stopAllActions();
    nextBtn_->runAction(
        Sequence({PressBounce(), Call([this] { ReplaceScene(&LevelScreen::createScene, 0.5f); })}));
}
