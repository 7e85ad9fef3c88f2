#include "face/MakeUp.h"

#include "engine/strf.h"
#include "shell/ButtonFeedback.h"

using namespace eng;
using namespace makeup;

namespace {

constexpr Vec2 kCharacterAt{377, 228};
constexpr int kDimmed = 180;  // a close button whose category is not finished
constexpr int kFull = 255;
constexpr int kPerMove = 4;      // opacity a rubbing move adds
constexpr int kFillAbove = 244;  // above this the next move fills the layer

// Node tags that mark a picture's state (kTagUnset, 0, where it is not so): a tray tool already
// called, a close button pressed, a face layer full, the progress panel in for the category, the
// eyeballs coloured.
constexpr int kTagUnset = 0;
constexpr int kTagCalled = 1;
constexpr int kTagPressed = 1;
constexpr int kTagFull = 1;
constexpr int kTagPanelIn = 1;
constexpr int kTagColoured = 1;

}  // namespace

MakeUp::MakeUp() : ActivityScene("MakeUp"), panels_(ItemPanelStyle::MakeUp()) {}

Sprite* MakeUp::faceLayer(int c, int side) const {
    if (c < 1 || c > kRubbed || side < 1 || side > 2) return nullptr;
    return layers_[c][side];
}

// ---- layout -----------------------------------------------------------------------------------------

void MakeUp::Build() {
    MakeBackground();
    MakeWallClock();
    MakeChairAndTable();
    MakeFace();
    StartBreathing();
    DoEyeblink();

    panels_.Build(
        *this, [this](Node* sender, TouchEventType type) { onButtonClicked(sender, type); },
        [this](int c, Sprite* panel) {
            close_[c] = Pic(panel, "Cmn_PanelClose.png", {10, 505});
            close_[c]->setOpacity(kDimmed);
        });
    MakeTools();
    MakeProgressPanel();
    panels_.BuildPopup(*this);

    SetPickUpOrder({kBlush, kLips, kEyeShadow, kEyeliner});
    SetMoveOrder({kBlush, kLips, kEyeShadow, kEyeliner});
    // No start hint: the first tray tool waits for a tap.
}

void MakeUp::MakeFace() {
    ch_ = {};
    ch_.body = Pic(this, "Cmn_GirlChar.png", kCharacterAt);
    ch_.body->setAnchorPoint({0.5f, 0.05f});
    Sprite* g = ch_.body;
    auto empty = [this, g](const char* file, Vec2 at) {
        Sprite* s = Pic(g, file, at);
        s->setOpacity(0);
        return s;
    };
    ch_.whites = PicCentred(g, "Cmn_GirlWE.png", -1);
    ch_.eyeballs = Pic(g, "Cmn_GirlEyeball.png", {213, 398}, -1);
    openLid_[1] = empty(strf(kOpenLidLeftFormat, 1).c_str(), {215, 399});
    openLid_[2] = empty(strf(kOpenLidRightFormat, 1).c_str(), {215, 399});
    ch_.eyeLine = Pic(g, "Cmn_GirlEline.png", {213, 399});
    layers_[kEyeliner][1] = empty("GMake_Eline1.png", {213, 399});
    layers_[kEyeliner][2] = empty("GMake_Eline1.png", {213, 399});
    layers_[kEyeliner][2]->setFlippedX(true);
    ch_.eyelashes = Pic(g, "Cmn_GirlEyelash.png", {213, 399});
    ch_.closedEyes = Pic(g, "Cmn_GirlCloseEye.png", {213, 399});
    ch_.closedEyes->setVisible(false);
    ch_.eyebrows = Pic(g, "Cmn_GirlEyeBrow.png", {212, 429});
    ch_.lips = Pic(g, "Cmn_GirlLips.png", {213, 314});
    layers_[kLips][1] = empty("GMake_Flips1.png", {213, 314});
    ch_.hair = Pic(g, "HairStyle1.png", {211, 328}, 1);  // always this hair: no earlier choice is read
    ch_.backHair = Pic(g, "Cmn_GirlHairBck0.png", {211, 328}, -2);
    ch_.backHair->setVisible(false);
    layers_[kBlush][1] = empty("GMake_BlushL1.png", {212, 346});
    layers_[kBlush][2] = empty("GMake_BlushR1.png", {212, 346});
    layers_[kEyeShadow][1] = empty("GMake_EShadCL1.png", {213, 399});
    layers_[kEyeShadow][2] = empty("GMake_EShadCR1.png", {213, 399});
}

void MakeUp::MakeTools() {
    for (int c = 1; c <= kCategories; ++c) {
        const Category& cat = CategoryOf(c);
        const Vec2 waiting = c == kBlush ? cat.traySlot : cat.traySlot - Vec2{0, kTraySink};
        trays_[c] = Pic(this, cat.trayFile, waiting, 1);
    }
    for (int c = 1; c <= kRubbed; ++c) {
        const Category& cat = CategoryOf(c);
        Tool& t = tools_[c];
        // The brush waits hidden at its rest point; the other applicators off the right edge.
        const Vec2 waiting = c == kBlush ? cat.handRest : cat.handRest + Vec2{kHandSlide, 0};
        t.hand = Pic(this, cat.handFile, waiting, 1);
        t.hand->setAnchorPoint({0.5f, 0.3f});
        t.hand->setRotation(cat.restTurn);
        t.home = cat.handRest;  // a fixed rest point, so a retake during the flight home cannot move it
        t.probeOffset = cat.probeOffset;
        t.hidesTray = false;
    }
    tools_[kBlush].hand->setVisible(false);
}

// ---- the eyes ---------------------------------------------------------------------------------------

void MakeUp::ShowClosedLids(bool on) {
    layers_[kEyeShadow][1]->setVisible(on);
    layers_[kEyeShadow][2]->setVisible(on);
}

// The closed-lid shadows blink along with the closed eye.
void MakeUp::OnBlink(bool shut) {
    ShowClosedLids(shut);
}

// ---- touches ----------------------------------------------------------------------------------------

bool MakeUp::onTouchBegan(Touch& touch) {
    const Vec2 p = convertToNodeSpace(touch.location);
    if (busy_) return true;
    if (panels_.ServePopup(p)) return true;  // the video pop-up takes every touch while it is up
    return ActivityScene::onTouchBegan(touch);
}

bool MakeUp::PickUp(int n, Vec2 p) {
    Tool& t = tools_[n];
    if (!Hit(t.hand, p)) return false;
    TakeTool(n, t, p);
    if (n == kEyeShadow) {
        ShowClosedLids(true);
        CloseEyes();
    }
    t.hand->runAction(RotateTo(0.2, CategoryOf(n).takenTurn));
    return true;
}

void MakeUp::PickUpNothing(Vec2 p) {
    for (int c = 1; c <= kCategories; ++c) {
        Sprite* b = close_[c];
        if (!Hit(b, p)) continue;
        if (c == panels_.current() && b->tag() != kTagPressed && b->opacity() == kFull) {
            CloseCategory(c);
            return;
        }
    }
    for (int c = 1; c <= kCategories; ++c) {
        if (!Hit(trays_[c], p) || trays_[c]->tag() == kTagCalled) continue;
        OpenCategory(c);
        return;
    }
}

void MakeUp::onButtonClicked(Node* sender, TouchEventType type) {
    panels_.ItemTouched(sender, type, [this](int c, int k) { Pick(c, k); });
}

// ---- calling a category and picking a colour --------------------------------------------------------

void MakeUp::OpenCategory(int c) {
    trays_[c]->setTag(kTagCalled);
    Play("TapButton.mp3");
    trays_[c]->runAction(Sequence({ScaleTo(0.2, 0.9f), ScaleTo(0.2, 1)}));
    panels_.SlideIn(c);  // its list is enabled once the panel is in
}

void MakeUp::Pick(int c, int k) {
    if (c == kBlush)
        PickBlush(k);
    else if (c == kEyeballs)
        PickEyeballs(k);
    else
        PickRubbed(c, k);
}

// A new colour over a finished or started one: the close button dims, the list rests 0.2 s, the bar
// runs back to 0 % and the hint goes until the step is armed again.
void MakeUp::ClearForNewColour(int c) {
    Sprite* b = close_[c];
    b->setOpacity(kDimmed);
    b->stopAllActions();
    b->setScale(1);
    panels_.EnableList(c, false);
    After(0.2, [this, c] { panels_.EnableList(c, true); });
    bar_->runAction(ProgressTo(0.2, 0));
    ClearHint();
}

void MakeUp::PickBlush(int k) {
    Play("PItemSel.mp3");
    trays_[kBlush]->setTexture(kPickedBlushTray);
    tools_[kBlush].hand->setVisible(true);
    tools_[kBlush].hand->setTexture(strf(CategoryOf(kBlush).handFormat, k));
    ClearForNewColour(kBlush);
    sidesDone_ = 0;
    for (int side = 1; side <= 2; ++side) {
        Sprite* layer = layers_[kBlush][side];
        layer->setOpacity(0);
        layer->setTag(kTagUnset);
        layer->setTexture(strf(side == 1 ? LeftLayerFormat(kBlush) : RightLayerFormat(kBlush), k));
    }
    if (panel_->tag() != kTagPanelIn) {
        panel_->setTag(kTagPanelIn);
        PanelIn();
    }
    After(0.2, [this] { ShowIndication(kBlush); });
}

void MakeUp::PickRubbed(int c, int k) {
    const Category& cat = CategoryOf(c);
    Play("PItemSel.mp3");
    if (cat.handFormat) tools_[c].hand->setTexture(strf(cat.handFormat, k));
    for (int side = 1; side <= cat.sides; ++side)
        layers_[c][side]->setTexture(strf(side == 1 ? LeftLayerFormat(c) : RightLayerFormat(c), k));
    if (c == kEyeShadow) {
        openLid_[1]->setTexture(strf(kOpenLidLeftFormat, k));
        openLid_[2]->setTexture(strf(kOpenLidRightFormat, k));
    }
    // The progress panel's tag tells the first pick of the category: it is unset again once the last
    // category was closed.
    if (panel_->tag() != kTagPanelIn) {
        SlideHandIn(c);
        return;
    }
    for (int side = 1; side <= cat.sides; ++side) {
        layers_[c][side]->setOpacity(0);
        layers_[c][side]->setTag(kTagUnset);
    }
    if (c == kEyeShadow) {
        openLid_[1]->setOpacity(0);
        openLid_[2]->setOpacity(0);
    }
    ClearForNewColour(c);
    if (cat.sides == 2) sidesDone_ = 0;
    After(0.2, [this, c] { ShowIndication(c); });
}

// The first pick of the lips, eye shadow or eyeliner: the panel drops in and the applicator slides in
// from the right edge; the step is armed when it has arrived.
void MakeUp::SlideHandIn(int c) {
    panels_.EnableList(c, false);
    panel_->setTag(kTagPanelIn);
    PanelIn();
    tools_[c].hand->runAction(Sequence({EaseBackOut(MoveBy(0.5, {-kHandSlide, 0})), Call([this, c] {
                                            panels_.EnableList(c, true);
                                            ShowIndication(c);
                                        })}));
}

void MakeUp::PickEyeballs(int k) {
    Sprite* eyes = ch_.eyeballs;
    if (eyes->tag() != kTagColoured) {
        eyes->setTag(kTagColoured);
        close_[kEyeballs]->setOpacity(kFull);
        Pulse(close_[kEyeballs]);
    }
    Burst(CategoryOf(kEyeballs).burst);
    eyes->setTexture(strf(kEyeballFormat, k));
    panels_.EnableList(kEyeballs, false);
    After(0.2, [this] { panels_.EnableList(kEyeballs, true); });
}

// ---- arming and rubbing -----------------------------------------------------------------------------

void MakeUp::ShowIndication(int n) {
    if (n < 1 || n > kRubbed) return;
    const Category& cat = CategoryOf(n);
    for (int side = 1; side <= cat.sides; ++side) PlaceMarker(side, cat.markers[side - 1]);
    const Vec2 from = tools_[n].hand->position();
    if (layers_[n][1]->tag() != kTagFull)
        DragHint(from, rubMarker(1)->position());
    else if (cat.sides == 2 && layers_[n][2]->tag() != kTagFull)
        DragHint(from, rubMarker(2)->position());
    Arm(n);
}

void MakeUp::Move(int n, Vec2 p) {
    FollowFinger(tools_[n], p);
    if (n == kLips)
        RubLips();
    else
        RubSides(n);
}

void MakeUp::RubSides(int n) {
    const Category& cat = CategoryOf(n);
    for (int side = 1; side <= 2; ++side) {
        Sprite* layer = layers_[n][side];
        if (layer->tag() == kTagFull || !Meets(probe_, rubMarker(side))) continue;
        Sprite* open = n == kEyeShadow ? openLid_[side] : nullptr;  // fills along with the closed lid
        if (layer->opacity() <= kFillAbove) {
            layer->setOpacity(layer->opacity() + kPerMove);
            if (open) open->setOpacity(open->opacity() + kPerMove);
            AddProgress(cat.barPerMove);
            continue;
        }
        layer->setOpacity(kFull);
        if (open) open->setOpacity(kFull);
        layer->setTag(kTagFull);
        if (++sidesDone_ < 2) continue;
        sidesDone_ = 0;
        SetState(n, kStepDone);
        Burst(cat.burst);
        if (n == kEyeShadow) DoEyeblink();
        EndRub(n);
        return;
    }
}

void MakeUp::RubLips() {
    Sprite* layer = layers_[kLips][1];
    if (layer->tag() == kTagFull || !Meets(probe_, rubMarker(1))) return;
    if (layer->opacity() <= kFillAbove) {
        layer->setOpacity(layer->opacity() + kPerMove);
        AddProgress(CategoryOf(kLips).barPerMove);
        return;
    }
    layer->setOpacity(kFull);
    layer->setTag(kTagFull);
    SetState(kLips, kStepDone);
    Burst(rubMarker(1)->position());
    EndRub(kLips);
}

// The step stays done: another colour of the category resets and re-arms it, or the close button,
// live now, ends the category.
void MakeUp::EndRub(int n) {
    SetProgress(100);
    close_[n]->setOpacity(kFull);
    Pulse(close_[n]);
    Tool& t = tools_[n];
    t.hand->runAction(Spawn({RotateTo(0.2, CategoryOf(n).restTurn), MoveTo(0.5, t.home)}));
}

void MakeUp::Pulse(Sprite* button) {
    button->runAction(RepeatForever(Sequence({ScaleTo(0.2, 1.1f), ScaleTo(0.2, 1)})));
}

void MakeUp::Release(int n) {
    SetState(n, kStepReleased);
    if (n == kEyeShadow) DoEyeblink();
    panels_.EnableList(n, false);
    Tool& t = tools_[n];
    t.hand->runAction(
        Sequence({Spawn({RotateTo(0.2, CategoryOf(n).restTurn), MoveTo(0.3, t.home)}), Call([this, n] {
                      panels_.EnableList(n, true);
                      After(0, [this, n] { ShowIndication(n); });
                  })}));
}

// ---- closing a category -----------------------------------------------------------------------------

void MakeUp::CloseCategory(int c) {
    Sprite* b = close_[c];
    Play("TapButton.mp3");
    b->setTag(kTagPressed);
    b->stopAllActions();
    b->runAction(PressBounce());
    panels_.EnableList(c, false);
    panels_.SlideOut(c);

    auto sink = [] { return Sequence({Delay(0.5), EaseBackIn(MoveBy(0.5, {0, -kTraySink}))}); };
    trays_[c]->runAction(sink());
    if (c == kEyeballs) {
        // The eyeball colour never brought the progress panel in, so it stays where it is.
        After(2, [this] { Celebrate(); });
        return;
    }
    panel_->runAction(Sequence({Delay(0.5), EaseBackIn(MoveBy(0.5, {0, 300})), Call([this] {
                                    SetProgress(0);
                                    panel_->setTag(kTagUnset);
                                })}));
    if (c == kBlush)
        tools_[kBlush].hand->runAction(sink());  // the brush goes down with its tray
    else
        tools_[c].hand->runAction(Sequence({Delay(0.5), EaseBackIn(MoveBy(0.5, {kHandSlide, 0}))}));
    RisePage({trays_[c + 1]}, 1.5, 0, {});
}
