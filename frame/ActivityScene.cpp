/*
 * Drives an activity through a table of step states that touches, timed callbacks and tool
 * animations read and change. A new touch goes to the top row first, then to the first armed step
 * of the pick-up order; moves and the lift go to the step in hand, or failing that to an armed
 * finger step. A tool taken with TakeTool either goes back through ReleaseTool, which has its step
 * armed again, or ends in FinishTool. busy_ holds off new touches and the back key, and leaving_
 * marks a scene that is being replaced. Pictures must be made before the methods that move them
 * run, the background and character first.
 */
#include "frame/ActivityScene.h"

#include <utility>

#include "engine/audio.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "engine/strf.h"
#include "frame/WaterDrops.h"
#include "shell/AdPopup.h"
#include "shell/AppShell.h"
#include "shell/ButtonFeedback.h"
#include "shell/GameState.h"
#include "shell/LevelOrder.h"
#include "shell/LoadingScreen.h"
#include "shell/ZORADS.h"

using namespace eng;

// className_ is declared before info_, so the lookup reads the stored name and not the parameter
// that was just moved from.
ActivityScene::ActivityScene(std::string className)
    : className_(std::move(className)), info_(FindActivity(className_)) {
    states_.fill(kStepLocked);
}

ActivityScene::~ActivityScene() = default;

bool ActivityScene::init() {
    if (!AppShell::SetUpScene(this, visibleSize_, AppShell::HandlersOf(this))) return false;

    // Hit boxes and top row come before Build, because a scene's Build may already place the
    // target or markers or schedule a step that does.
    states_.fill(kStepLocked);
    setTag(kLayerTag);
    MakeHitBoxes();
    MakeTopRow();
    Build();
    return true;
}

// ---- read-only views ------------------------------------------------------------------------------

int ActivityScene::StepState(int n) const {
    // The array has 51 entries with index 0 unused, so a step number indexes it directly.
    if (n < 1 || n > kSteps) return kStepLocked;
    return states_[n];
}

namespace {
// A static inside a function is built at its first use, so an observer can be set even while other
// globals are still being constructed.
ActivityScene::StepObserver& stepObserver() {
    static ActivityScene::StepObserver observer;
    return observer;
}
}  // namespace

void ActivityScene::SetStepObserver(StepObserver observer) {
    stepObserver() = std::move(observer);
}

void ActivityScene::SetState(int n, int state) {
    // Writing the state a step already has is dropped here, so the observer hears real changes
    // only. It is called after the write and therefore reads the new state from the scene.
    if (n < 1 || n > kSteps || states_[n] == state) return;
    states_[n] = state;
    if (const auto& observe = stepObserver()) observe(*this, n, state);
}

// Null both for a number outside 1 to 20 and in a scene that made no markers; Meets and
// PlaceMarker accept that null.
Sprite* ActivityScene::rubMarker(int i) const {
    return i >= 1 && i <= kMarkers ? markers_[i] : nullptr;
}

Sprite* ActivityScene::waterDrop(int i) const {
    return i >= 1 && i <= int(drops_.size()) ? drops_[i - 1] : nullptr;
}

// ---- set-up ---------------------------------------------------------------------------------------

void ActivityScene::MakeHitBoxes() {
    // These sprites serve as boxes for overlap tests. At z -200 they lie beneath the background,
    // which is at z 0.
    probe_ = Pic(this, "CloseNormal.png", kParked, -200, 1);
    target_ = Pic(this, "CloseNormal.png", {384, 375}, -200, 3);
    // An activity missing from the table still gets its markers; they are left out only when its
    // entry says it has none.
    if (info_ && !info_->rubMarkers) return;
    for (int i = 1; i <= kMarkers; ++i) markers_[i] = Pic(this, "CloseNormal.png", kParked, -200, 1);
}

void ActivityScene::MakeTopRow() {
    const float rowY = 950.0f + float(BtnPosI5);
    levelBtn_ = Pic(this, "UI_Level.png", {70, rowY}, 8);
    moreBtn_ = Pic(this, "UI_MoreGames.png", {190, rowY}, 8);
    if (ISMoreGame) {
        // The jump lasts 1 s and the three scalings 0.9 s together, so with the 1.5 s pause the
        // button stirs every 2.5 s.
        auto idle = Spawn({JumpBy(1, {0, 0}, 5, 2),
                           Sequence({ScaleTo(0.3, 0.9f, 1), ScaleTo(0.3, 1, 0.9f), ScaleTo(0.3, 1)})});
        moreBtn_->runAction(RepeatForever(Sequence({idle, Delay(1.5)})));
    } else {
        Park(moreBtn_);
    }
    // Next waits parked, out of reach of the touch test, until Celebrate brings it in.
    nextBtn_ = Pic(this, "UI_Next.png", kParked, 8);
}

// ---- touches and keys -----------------------------------------------------------------------------

bool ActivityScene::onTouchBegan(Touch& touch) {
    const Vec2 p = convertToNodeSpace(touch.location);
    // A touch during busy_ is swallowed, yet moves and lifts are not tested for it, so a tool
    // already in hand keeps following and can still be released.
    if (busy_) return true;
    if (TopRowTouch(p)) return true;
    for (int n : pickUpOrder_) {
        if (State(n) != kStepArmed) continue;
        PickUp(n, p);  // the first armed step is the only candidate, hit or miss
        return true;
    }
    PickUpNothing(p);
    return true;
}

bool ActivityScene::TopRowTouch(Vec2 p) {
    if (Hit(moreBtn_, p) && moreBtn_->opacity() == kUnlockedOpacity) {
        // The opacity doubles as the button's lock: it leaves its unlocked value here and returns
        // to 255 only after the press bounce, so a second tap in between fails the test above.
        moreBtn_->setOpacity(253);
        ZORADS::ShowMoreGames();
        moreBtn_->runAction(Sequence({PressBounce(), FadeTo(0, 255)}));
        Play("UITap1.mp3");
        return true;
    }
    if (Hit(levelBtn_, p)) {
        Play("UITap1.mp3");
        // Holds off touches and the back key during the bounce. The flag is cleared before the
        // pop-up is pushed, so this scene answers touches again once it is back on top.
        busy_ = true;
        Bounce(levelBtn_, [this] {
            if (leaving_ || !IsActive()) return;  // the scene is on its way out
            busy_ = false;
            PushAdPopup();
        });
        return true;
    }
    if (Hit(nextBtn_, p)) {
        Play("UITap1.mp3");
        busy_ = true;
        // From here IsActive answers false and busy_ stays set, so a second tap cannot write the
        // level twice. The globals are written before the loading scene is made; with no entry for
        // this class they keep their values.
        leaving_ = true;
        if (const auto write = NextWriteOf(className_, IsHairWash)) {
            LEVEL = write->level;
            if (write->resetsCSceneNo) CSCENENO = 1;
        }
        // Ends the endless pulse that Celebrate started, so that the bounce leading to the scene
        // change runs alone.
        nextBtn_->stopAllActions();
        Bounce(nextBtn_, [this] { ReplaceSceneFrom(this, &LoadingScreen::createScene, 0.5f); });
        return true;
    }
    return false;
}

void ActivityScene::Bounce(Node* n, std::function<void()> then) {
    n->runAction(Sequence({PressBounce(), Call(std::move(then))}));
}

// Steps count from 1, which leaves 0 free to mean that nothing is held. Should two steps be in
// hand, the earlier one in the move order wins.
int ActivityScene::FindInHand() const {
    for (int n : moveOrder_)
        if (State(n) == kStepInHand) return n;
    return 0;
}

void ActivityScene::onTouchMoved(Touch& touch) {
    const Vec2 p = convertToNodeSpace(touch.location);
    if (int n = FindInHand()) {
        Move(n, p);
        return;
    }
    // Reached only with no tool in hand. Just the first armed finger step gets the move, so the
    // order given to SetFingerSteps decides between several.
    for (int n : fingerSteps_) {
        if (State(n) != kStepArmed) continue;
        Move(n, p);
        return;
    }
}

void ActivityScene::onTouchEnded(Touch& touch) {
    if (int n = FindInHand()) {
        Release(n);
        return;
    }
    for (int n : fingerSteps_) {
        if (State(n) != kStepArmed) continue;
        Release(n);
        return;
    }
}

void ActivityScene::onKeyReleased(int keyCode) {
    if (keyCode != kKeyBack || busy_) return;
    PushAdPopup();
}

// ---- pictures and points ----------------------------------------------------------------------------

Sprite* ActivityScene::Pic(Node* parent, const std::string& file, Vec2 at, int z, float scale) {
    return Gen.GetSprite(parent, scale, file, at, z);
}

Sprite* ActivityScene::PicCentred(Node* parent, const std::string& file, int z) {
    return Gen.GetSprite(parent, 1, file, Gen.GetCenter(parent), z);
}

// Goes through world space, so it holds for any depth of nesting and for a layer that is itself
// scaled or shifted.
Vec2 ActivityScene::ToLayer(const Node* node, Vec2 local) const {
    if (node == this) return local;
    return convertToNodeSpace(node->convertToWorldSpace(local));
}

Vec2 ActivityScene::ScenePoint(const Node* n) const {
    return n->parent() ? ToLayer(n->parent(), n->position()) : n->position();
}

Vec2 ActivityScene::InParentOf(const Node* n, Vec2 layerPoint) const {
    const Node* parent = n->parent();
    if (!parent || parent == this) return layerPoint;
    return parent->convertToNodeSpace(convertToWorldSpace(layerPoint));
}

// A bounding box is given in the parent's space and already contains the node's own scale and
// position. Hence the parent's transform is applied, not the node's, which would count them twice.
Rect ActivityScene::SceneBox(const Node* n) const {
    const Node* parent = n->parent();
    if (!parent || parent == this) return n->boundingBox();
    const Affine toLayer = worldToNodeTransform() * parent->nodeToWorldTransform();
    return toLayer.applyRect(n->boundingBox());
}

// Only the box counts: a hidden or transparent node is still hit. A tray picture hidden by
// TakeTool is therefore kept from being taken again by its step's state, not by this test.
bool ActivityScene::Hit(const Node* n, Vec2 layerPoint) const {
    return n && n->boundingBox().contains(InParentOf(n, layerPoint));
}

bool ActivityScene::Meets(const Node* a, const Node* b) const {
    return a && b && SceneBox(a).intersects(SceneBox(b));
}

bool ActivityScene::MeetsAnyMarker(const Node* n, int count) const {
    for (int i = 1; i <= count; ++i)
        if (Meets(rubMarker(i), n)) return true;
    return false;
}

bool ActivityScene::RubMarkersUntil(int count, const Sprite* gauge, int full,
                                    const std::function<void()>& grow) {
    for (int i = 1; i <= count; ++i) {
        if (!Meets(rubMarker(i), probe_)) continue;
        // The gauge is read again for each marker, as grow may have raised it. With full at 255,
        // the gauge at 250 and grow adding 5, a probe over two markers grows on the first and
        // answers true on the second; over one marker it answers true on the next move.
        if (gauge->opacity() >= full) return true;
        grow();
    }
    return false;
}

// For a point at (100, 100) and the default size of 5, the box runs from 98 to 103 both ways.
Rect ActivityScene::PointBox(const Node* n, float w, float h) const {
    const Vec2 p = ScenePoint(n);
    return Rect(p.x - 2, p.y - 2, w, h);
}

void ActivityScene::PlaceMarker(int i, Vec2 p, float sx, float sy) {
    if (Sprite* m = rubMarker(i)) {
        m->setPosition(p);
        m->setScale(sx, sy);
    }
}

// ---- timed callbacks, sounds, hints, bursts -------------------------------------------------------------

void ActivityScene::After(double seconds, std::function<void()> fn) {
    // Without a background yet, the layer itself carries the callback. Calling stopAllActions on
    // the host would drop every callback still waiting on it. The cast gives both branches one
    // pointer type.
    Node* host = bg_ ? static_cast<Node*>(bg_) : this;
    host->runAction(Sequence({Delay(seconds), Call(std::move(fn))}));
}

int ActivityScene::Play(const std::string& file, bool loop) {
    return eng::audio().play(file, loop, MUSIC);
}

// The id of an earlier loop is overwritten, so that loop has to be stopped before a new one
// starts.
void ActivityScene::StartLoop(const std::string& file) {
    loopId_ = Play(file, true);
    loopOn_ = true;
}

// A tool with no loop sound of its own stops nothing: the last loop may have ended long ago.
void ActivityScene::StopLoopSound() {
    if (loopOn_) eng::audio().stop(loopId_);
    loopOn_ = false;
}

void ActivityScene::StopLoop() {
    StopLoopSound();
    rubSound_ = false;
}

void ActivityScene::StartRubSound(const std::string& file) {
    // Rubbing calls this on every move; the flag lets only the first one start the loop, until
    // StopLoop clears it.
    if (rubSound_) return;
    rubSound_ = true;
    StartLoop(file);
}

void ActivityScene::DragHint(Vec2 from, Vec2 to, double delay) {
    Gen.SetMoveInstruction(this, from, to, float(delay));
}

void ActivityScene::TapHint(Vec2 at, double delay) {
    Gen.SetScaleInstruction(this, at, float(delay));
}

// With the default half of 20, a hint at x 300 strokes from 280 to 320 at the same height.
void ActivityScene::RubHint(Vec2 at, float half) {
    Gen.SetMoveInstruction(this, {at.x - half, at.y}, {at.x + half, at.y}, 0);
}

void ActivityScene::ClearHint() {
    Gen.ClearInstruction(this);
}

bool ActivityScene::TapStep(int n, const Node* spot, Vec2 p) {
    if (!Hit(spot, p)) return false;
    Play("TapButton.mp3");
    ClearHint();
    SetState(n, kStepDone);
    return true;
}

void ActivityScene::Burst(Vec2 at, Node* parent) {
    Gen.PlayCompPar(parent ? parent : this, at, true);
}

// ---- tools ------------------------------------------------------------------------------------------

bool ActivityScene::TakeFromTray(int n, Tool& t, Vec2 finger) {
    if (!Hit(t.tray, finger)) return false;
    TakeTool(n, t, finger);
    return true;
}

void ActivityScene::TakeTool(int n, Tool& t, Vec2 finger) {
    if (t.hand->getActionByTag(kTagPlacing)) {
        // A retake during the placing move finishes the placing at once.
        t.hand->stopActionByTag(kTagPlacing);
        // Emptying the member before the call makes the end run once only, and lets it start
        // another placing without losing that one's end. Any state the end gives step n is
        // replaced by the in-hand state below.
        auto end = std::exchange(t.placingEnd, {});
        if (end) end();
    }
    t.hand->stopAllActions();  // a tool still flying home must not drift under the finger
    Play("TapButton.mp3");
    ClearHint();
    SetState(n, kStepInHand);
    if (t.tray && t.hidesTray) t.tray->setVisible(false);
    t.hand->setPosition(finger + t.handOffset);
    if (t.closesEyes) CloseEyes();
    if (t.particles) {
        t.particles->setVisible(true);
        t.particles->resetSystem();
    }
    if (!t.loopSound.empty()) StartLoop(t.loopSound);
}

void ActivityScene::FollowFinger(const Tool& t, Vec2 finger) {
    t.hand->setPosition(finger + t.handOffset);
    // The probe is offset from the finger, not from the hand picture, so changing handOffset does
    // not move the spot that rubs.
    PlaceProbe(finger + t.probeOffset, t.probeScale);
}

void ActivityScene::GoHome(Tool& t, std::function<void()> then, double seconds) {
    // The callback keeps a pointer to the tool, which must outlive the flight, so pass a member of
    // the scene and not a local. If the hand's actions are stopped on the way, the tray picture is
    // not shown and then does not run.
    Tool* tool = &t;
    t.hand->runAction(Sequence({MoveTo(seconds, t.home), Call([tool, then = std::move(then)] {
                                    Park(tool->hand);
                                    if (tool->tray) tool->tray->setVisible(true);
                                    if (then) then();
                                })}));
}

// The end has two ways to run, at the close of the move or from TakeTool. Both empty placingEnd
// first, so whichever comes first is the only one.
void ActivityScene::RunPlacing(Tool& t, ActionPtr move, std::function<void()> end) {
    Tool* tool = &t;
    t.placingEnd = std::move(end);
    t.hand->runAction(Tagged(Sequence({std::move(move), Call([tool] {
                                           Park(tool->hand);
                                           auto e = std::exchange(tool->placingEnd, {});
                                           if (e) e();
                                       })}),
                             kTagPlacing));
}

void ActivityScene::ReleaseTool(int n, Tool& t, bool openEyes, double seconds, std::function<void()> atHome) {
    // Leaving the in-hand state first stops further moves from reaching the tool, and the step
    // cannot be picked up until ShowIndication arms it after the flight.
    SetState(n, kStepReleased);
    StopParticles(t);
    StopLoop();
    if (openEyes) DoEyeblink();
    GoHome(
        t,
        [this, n, atHome = std::move(atHome)] {
            if (atHome) atHome();
            After(0, [this, n] { ShowIndication(n); });
        },
        seconds);
}

// The hand stays where it is; sending it home or running a placing move is up to the caller.
// Clearing the count lets the next rubbing step start from 0.
void ActivityScene::FinishTool(int n, Tool& t) {
    SetState(n, kStepDone);
    workDone_ = 0;
    if (t.closesEyes) DoEyeblink();
    StopParticles(t);
    StopLoop();
}

void ActivityScene::StopParticles(Tool& t) {
    if (t.particles) t.particles->stopSystem();
}

void ActivityScene::CloseEyes() {
    if (!ch_.closedEyes) return;
    // The blink loop runs on the closed-eyes picture, so stopping that picture's actions ends it.
    // OnBlink is not called here.
    ch_.closedEyes->stopAllActions();
    ch_.closedEyes->setVisible(true);
    if (ch_.eyelashes) ch_.eyelashes->setVisible(false);
}

void ActivityScene::DoEyeblink() {
    Sprite* lashes = ch_.eyelashes;
    Sprite* closed = ch_.closedEyes;
    // A blink needs both pictures; with either one missing nothing changes.
    if (!lashes || !closed) return;
    closed->stopAllActions();  // one loop at a time, whoever calls
    lashes->setVisible(true);
    closed->setVisible(false);
    OnBlink(false);
    // Measured from the start, the eyes shut at 0.5 s, open at 0.9 s and the round ends at 2.2 s,
    // which leaves them open for 1.8 s between blinks.
    auto blink = Sequence({Delay(0.5), Call([this, lashes] {
                               lashes->setVisible(false);
                               OnBlink(true);
                           }),
                           Show(), Delay(0.4), Call([this, lashes] {
                               lashes->setVisible(true);
                               OnBlink(false);
                           }),
                           Hide(), Delay(1.3)});
    closed->runAction(Repeat(blink, kRepeatEndless));
}

void ActivityScene::RearmFinger(int n, int state) {
    StopLoop();
    SetState(n, state);
    ClearHint();
    After(0.1, [this, n] { ShowIndication(n); });
}

// ---- gel rub -------------------------------------------------------------------------------------------

bool ActivityScene::RubGelBlobs(const std::vector<Sprite*>& blobs, Vec2 finger, int thin, float progress,
                                const std::function<void()>& thinned) {
    PlaceProbe(finger, 1);
    const int n = int(blobs.size());
    // The loop stops as soon as the count covers all blobs. An empty list answers true at once.
    for (int i = 1; i <= n && workDone_ < n; ++i) {
        Sprite* blob = blobs[i - 1];
        if (blob->tag() == kTagRubbedIn || !Meets(rubMarker(i), probe_)) continue;
        ClearHint();
        StartRubSound("CreamRubSnd.mp3");
        // With thin at 20, a blob at 255 stands at 15 after twelve moves, is clamped to 0 by the
        // thirteenth and is counted by the fourteenth. The tag then keeps it from being counted
        // again.
        if (blob->opacity() > 10) {
            AddOpacity(blob, -thin);
            AddProgress(progress);
            if (thinned) thinned();
            continue;
        }
        blob->setOpacity(0);
        blob->setTag(kTagRubbedIn);
        Burst(rubMarker(i)->position());
        ++workDone_;
    }
    return workDone_ >= n;
}

// ---- tray pages ---------------------------------------------------------------------------------------

void ActivityScene::SinkPage(const std::vector<Node*>& tools, double wait) {
    for (std::size_t i = 0; i < tools.size(); ++i) {
        // Only the first tool plays the sound, so a page makes it once however many tools it has;
        // an empty page makes none.
        const bool first = i == 0;
        tools[i]->runAction(Sequence({Delay(wait), Call([this, first] {
                                          if (first) Play("exit_sfx.mp3");
                                      }),
                                      EaseBackIn(MoveBy(0.5, {0, -kBelow}))}));
    }
}

void ActivityScene::RisePage(const std::vector<Node*>& tools, double wait, double armDelay,
                             std::function<void()> armed) {
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const bool first = i == 0;
        // All tools move in step, so the last one's callback stands for the page. With wait 1 and
        // armDelay 0.2, armed runs at 1.7 s; for an empty list it never runs. The move is
        // relative, so the tools must start exactly kBelow under their slots.
        const bool last = i + 1 == tools.size();
        tools[i]->runAction(
            Sequence({Delay(wait), Call([this, first] {
                          if (first) Play("entry_sfx.mp3");
                      }),
                      EaseBackOut(MoveBy(0.5, {0, kBelow})), Call([this, last, armDelay, armed] {
                          if (last && armed) After(armDelay, armed);
                      })}));
    }
}

void ActivityScene::SinkAndCelebrate(const std::vector<Node*>& tools) {
    SinkPage(tools, 1);
    // The page is down at 1.5 s, half a second before the celebration.
    After(2, [this] { Celebrate(); });
}

// ---- salon and character ----------------------------------------------------------------------------

Sprite* ActivityScene::MakeBackground(const std::string& file) {
    bg_ = Pic(this, file, {384, 512});
    return bg_;
}

void ActivityScene::MakeChairAndTable() {
    chair_ = Pic(this, "Cmn_Salonchair.png", {384, 512}, 0);
    table_ = Pic(this, "Cmn_SalonTable.png", {384, 512}, 1);
}

Sprite* ActivityScene::MakeBodyAndFace(Who who, Vec2 at,
                                       const std::function<void(Sprite* body)>& beforeClosedEyes) {
    // Clears the pointers of any earlier character, so that pictures the new one lacks read as
    // null.
    ch_ = {};
    if (who == Who::Boy) {
        ch_.body = Pic(this, "Cmn_BoyChar.png", at);
        // The anchor near the lower edge keeps the bottom of the body almost still while
        // StartBreathing scales its height.
        ch_.body->setAnchorPoint({0.5f, 0.05f});
        Sprite* b = ch_.body;
        ch_.whites = PicCentred(b, "Cmn_BoyWE.png");
        ch_.eyeballs = Pic(b, "Cmn_BoyEyeball.png", {231, 376});
        ch_.eyelashes = PicCentred(b, "Cmn_Eyelash.png");
        // Called at this point so that the scene's picture joins the body ahead of the closed
        // eyes.
        if (beforeClosedEyes) beforeClosedEyes(b);
        ch_.closedEyes = PicCentred(b, "Cmn_EyeClose.png");
        ch_.closedEyes->setVisible(false);
        ch_.eyebrows = Pic(b, "Cmn_EyeBrow.png", {231, 406});
        ch_.lips = Pic(b, "Cmn_Lips.png", {231, 280});
    } else {
        ch_.body = Pic(this, "Cmn_GirlChar.png", at);
        ch_.body->setAnchorPoint({0.5f, 0.05f});
        Sprite* g = ch_.body;
        ch_.whites = PicCentred(g, "Cmn_GirlWE.png", -1);
        ch_.eyeballs = Pic(g, "Cmn_GirlEyeball.png", {213, 398}, -1);
        ch_.eyeLine = Pic(g, "Cmn_GirlEline.png", {213, 399});
        ch_.eyelashes = Pic(g, "Cmn_GirlEyelash.png", {213, 400});
        if (beforeClosedEyes) beforeClosedEyes(g);
        ch_.closedEyes = Pic(g, "Cmn_GirlCloseEye.png", {213, 399});
        ch_.closedEyes->setVisible(false);
        ch_.eyebrows = Pic(g, "Cmn_GirlEyeBrow.png", {212, 429});
        ch_.lips = Pic(g, "Cmn_GirlLips.png", {213, 314});
    }
    return ch_.body;
}

Character& ActivityScene::MakeCharacter(Who who, Vec2 at,
                                        const std::function<void(Sprite* body)>& beforeClosedEyes) {
    Sprite* body = MakeBodyAndFace(who, at, beforeClosedEyes);
    if (who == Who::Boy) {
        ch_.hair = Pic(body, "Cmn_BoyHair0.png", {228, 450}, 1);
        ch_.beard = Pic(body, "Cmn_BoyBeard0.png", {231, 261}, 1);
    } else {
        ch_.hair = Pic(body, "Cmn_GirlHair0.png", {211, 328}, 1);
        // At z -2 the back hair lies below the whites and eyeballs, which are at -1.
        ch_.backHair = Pic(body, "Cmn_GirlHairBck0.png", {211, 328}, -2);
        ch_.backHair->setVisible(false);
    }
    return ch_;
}

void ActivityScene::StartBreathing() {
    if (!ch_.body) return;
    // The scale targets are absolute: a body given another size would be pulled back to about 1.
    ch_.body->runAction(Repeat(Sequence({ScaleTo(0.8, 1, 0.995f), ScaleTo(0.8, 1, 1)}), kRepeatEndless));
}

// ---- dim backdrop, progress panel, drops ----------------------------------------------------------

void ActivityScene::MakeDimBackdrop() {
    // z 10 puts the backdrop over the top row at 8; with opacity 0 it stays unseen until something
    // fades it in.
    dim_ = Pic(this, "BlackBg.png", {384, 512}, 10);
    dim_->setOpacity(0);
    dim_->setTag(0);
}

void ActivityScene::MakeProgressPanel() {
    // Made 300 above its working height of 1070. PanelIn and PanelOut move it by that distance
    // relative to where it is, so they have to alternate.
    panel_ = Pic(this, "Cmn_ProBck.png", {500, 1370}, 0);
    bar_ = Gen.GetHorizontalProgress(panel_, 1, "Cmn_ProBar.png", {246, 52});
}

void ActivityScene::PanelIn() {
    Play("entry_sfx.mp3");
    panel_->runAction(EaseBackOut(MoveBy(0.5, {0, -300})));
}

void ActivityScene::PanelInThenArm(int n) {
    After(0.5, [this] { PanelIn(); });
    // The panel starts at 0.5 s and needs 0.5 s to come in, so the step is armed 0.1 s after it
    // has settled.
    After(1.1, [this, n] { ShowIndication(n); });
}

void ActivityScene::PanelOut() {
    // Fills the bar even if the rubbing ended a little short of 100. It is emptied only once the
    // panel is out, ready for the next step.
    SetProgress(100);
    Play("exit_sfx.mp3");
    panel_->runAction(Sequence({EaseBackIn(MoveBy(0.5, {0, 300})), Call([this] { SetProgress(0); })}));
}

void ActivityScene::SetProgress(float percent) {
    if (bar_) bar_->setPercentage(percent);
}

void ActivityScene::AddProgress(float percent) {
    if (bar_) bar_->setPercentage(bar_->percentage() + percent);
}

float ActivityScene::Progress() const {
    return bar_ ? bar_->percentage() : 0;
}

void ActivityScene::MakeWaterDrops(Node* parent, const std::vector<Vec2>& points) {
    // Forgets the pointers only; sprites made earlier stay with their parent.
    drops_.clear();
    for (std::size_t i = 0; i < points.size(); ++i) {
        waterdrops::Draws draws;
        drops_.push_back(waterdrops::Make(parent, points[i], int(i) + 1, draws));
    }
}

void ActivityScene::MakeFaceDrops() {
    MakeWaterDrops(this, {waterdrops::kFacePoints.begin(), waterdrops::kFacePoints.end()});
}

// ---- end and leaving --------------------------------------------------------------------------------

void ActivityScene::Celebrate() {
    const float rowY = 950.0f + float(BtnPosI5);
    // Leaving the parked point is all that makes Next tappable, as the touch test looks at its box
    // alone. It enters from the right at 850, stops at 700 after 0.3 s and then pulses until
    // tapped.
    nextBtn_->runAction(Sequence({Place({850, rowY}), EaseBackOut(MoveTo(0.3, {700, rowY})),
                                  Repeat(Sequence({PressBounce(), Delay(1)}), kRepeatEndless)}));
    Play(eng::random().intInRange(1, 2) == 1 ? "vac_snd_8.mp3" : "vac_snd_9.mp3");
    Play("Level Complete particle.mp3");
    for (int i = 1; i <= 3; ++i) {
        auto fx = ParticleEffect::create(strf("PC_Particle%i.plist", i));
        fx->setPosition({384, 512});
        addChild(std::move(fx), 500);
    }
}

bool ActivityScene::IsActive() const {
    return !leaving_ && IsSceneActive(this);
}

// Nothing in the frame clears leaving_ again, so call this only when the scene is certain to be
// replaced.
void ActivityScene::BeginLeaving() {
    leaving_ = true;
    busy_ = true;
}

void ActivityScene::ReplaceScene(const SceneMaker& make, float fadeSeconds) {
    ReplaceSceneFrom(this, make, fadeSeconds);
}

void ActivityScene::PushAdPopup() {
    PushSceneFrom(this, &AdPopup::createScene);
}
