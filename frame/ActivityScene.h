// The activity-scene frame: everything the thirteen activity scenes (and, in part, the dress-up) share.
//
// How a scene uses it:
//   class BoyThing : public ActivityScene {
//   public:
//       static eng::ScenePtr createScene() { return MakeScene<BoyThing>("BoyThing"); }
//       BoyThing() : ActivityScene("BoyThing") {}
//       void ShowIndication(int n) override;            // arms step n: target, markers, hint, state 0
//   protected:
//       void Build() override;                          // background, salon, character, own pictures,
//                                                       // SetPickUpOrder/SetMoveOrder, first After(...)
//       bool PickUp(int n, eng::Vec2 p) override;       // the first armed step of the pick-up order
//       void Move(int n, eng::Vec2 p) override;         // the step in hand (or an armed finger step)
//       void Release(int n) override;                   // finger lifted while step n is in hand
//   };
//
// init() runs the common scene set-up (listeners, squeeze, banner fit), locks the fifty step states,
// tags the layer 1000, makes the probe, the target area and the rub markers, the top row (Level,
// more-games, Next), and then calls Build(). Everything the scene makes it keeps as plain pointers;
// the node tree owns it. All points are in the layer's space (the design space of the scene's Part)
// unless a name says otherwise. One-shot timed callbacks run on the background picture (After), so
// they live exactly as long as the scene.
//
// Step states are indexed 1..50 (tool steps from 1, tap/choice/finger steps from 31).
//
// Parts of the frame with a file of their own: the choice pop-up (ChoicePopup, the scene's choice_),
// the water drops (WaterDrops.h) and the mixing corner (MixingBowl.h).
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"
#include "engine/input.h"
#include "engine/layer.h"
#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/sprite.h"
#include "face/ActivityTable.h"
#include "frame/ChoicePopup.h"
#include "shell/GeneratorClass2.h"
#include "shell/SceneMaker.h"
#include "shell/SceneRequest.h"

// Step states.
constexpr int kStepLocked = 1000;  // not come up yet
constexpr int kStepArmed = 0;      // hint showing; tool may be taken, spot tapped, finger rubbed
constexpr int kStepInHand = 1;     // the player holds the step's tool
constexpr int kStepDone = 2;       // finished, or its fixed animation runs
constexpr int kStepReleased = 10;  // finger lifted early; the tool is on its way home

// kParked (where a node out of play waits) comes from the toolkit header.

// Action tags the frame uses on hand tools (E16).
constexpr int kTagPlacing = 7001;  // a hand tool's placing move (a patch or pad flying to the face)
constexpr int kTagRestore = 7002;  // a pending picture restore (the tweezer's pluck frame)

enum class Who { Boy, Girl };

// The customer and the face pictures of the frame. Pointers a character does not have stay null
// (the boy has no eye line or back hair, the girl no beard).
struct Character {
    eng::Sprite* body = nullptr;
    eng::Sprite* whites = nullptr;
    eng::Sprite* eyeballs = nullptr;
    eng::Sprite* eyeLine = nullptr;
    eng::Sprite* eyelashes = nullptr;
    eng::Sprite* closedEyes = nullptr;
    eng::Sprite* eyebrows = nullptr;
    eng::Sprite* lips = nullptr;
    eng::Sprite* hair = nullptr;
    eng::Sprite* backHair = nullptr;
    eng::Sprite* beard = nullptr;
};

// A tool: its resting picture in the tray and the hand picture that follows the finger.
struct Tool {
    eng::Sprite* tray = nullptr;  // may be null for finger or spot steps
    eng::Sprite* hand = nullptr;
    eng::Vec2 home;         // the tray slot the hand flies back to
    eng::Vec2 handOffset;   // hand at finger + handOffset
    eng::Vec2 probeOffset;  // probe at finger + probeOffset
    float probeScale = 1;
    bool closesEyes = false;                   // a tool used near the eyes closes them while in hand
    bool hidesTray = true;                     // taking it hides the tray picture
    eng::ParticleEffect* particles = nullptr;  // restarted at pick-up, stopped at the end
    std::string loopSound;                     // played looping from pick-up ("" for none)
    std::function<void()> placingEnd;          // end of a running placing move, done at once on a retake (F4)
};

class ActivityScene : public eng::Layer {
  public:
    static constexpr int kSteps = 50;
    static constexpr int kMarkers = 20;

    explicit ActivityScene(std::string className);
    ~ActivityScene() override;

    // The frame's set-up, then Build(). False only when the engine's layer set-up fails.
    bool init() override;

    // Makes a T, runs its set-up and answers it, or null when the set-up fails.
    template <class T>
    static std::unique_ptr<T> MakeLayer() {
        return CreateSceneLayer<T>();
    }
    // A new engine scene named after the class, holding a new T as its only child.
    template <class T>
    static eng::ScenePtr MakeScene(const char* className) {
        return ::MakeScene<T>(className);
    }

    // Touch and key handlers, bound by init() to the swallowing one-by-one listener and the key
    // listener. The began handler always answers true.
    virtual bool onTouchBegan(eng::Touch& touch);
    virtual void onTouchMoved(eng::Touch& touch);
    virtual void onTouchEnded(eng::Touch& touch);
    virtual void onKeyReleased(int keyCode);

    // Arms step n (the scene's table): target area, markers, hint, and state 0 last.
    virtual void ShowIndication(int n) = 0;
    // Starts the eye-blink loop (eyes open, then closed 0.4 s in every 2.2 s), whoever calls it: the
    // scene at set-up, or the frame reopening the eyes when a tool goes home. Each time the loop
    // opens or shuts the eyes it tells OnBlink.
    void DoEyeblink();

    // Read-only views for hosts and tests.
    int StepStateCount() const { return kSteps; }
    int StepState(int n) const;  // 1..50; 0 is unused and outside answers kStepLocked
    const std::string& className() const { return className_; }
    const ActivityInfo* info() const { return info_; }
    bool busy() const { return busy_; }
    bool leaving() const { return leaving_; }
    int stepCount() const { return stepCount_; }
    eng::Sprite* targetArea() const { return target_; }
    eng::Sprite* probe() const { return probe_; }
    eng::Sprite* rubMarker(int i) const;  // 1..20
    eng::Sprite* background() const { return bg_; }
    eng::Sprite* levelButton() const { return levelBtn_; }
    eng::Sprite* nextButton() const { return nextBtn_; }
    eng::Sprite* moreGamesButton() const { return moreBtn_; }
    eng::Sprite* dimBackdrop() const { return dim_; }
    eng::Sprite* timerClock() const { return clock_; }
    eng::Sprite* progressPanel() const { return panel_; }
    eng::ProgressBar* progressBar() const { return bar_; }
    eng::Sprite* popupFrame() const { return choice_.frame(); }
    eng::Sprite* popupBox(int i) const { return choice_.box(i); }  // 1..n
    const Character& character() const { return ch_; }
    eng::Sprite* hourHand() const { return hourHand_; }
    eng::Sprite* secondsHand() const { return secondsHand_; }
    eng::Sprite* waterDrop(int i) const;  // 1..10
    int loopSoundId() const { return loopId_; }
    bool rubSoundOn() const { return rubSound_; }

    // The hour hand's start angle: h x 30 + m / 2 (integer), with 13..23 less 12.
    static int HourHandStart(int hour, int minute);

    // Hosts that trace a run (and tests) see every step-state change as it is made, in order, with
    // the scene it belongs to; one observer for the process, none by default.
    using StepObserver = std::function<void(const ActivityScene& scene, int n, int state)>;
    static void SetStepObserver(StepObserver observer);

  protected:
    // ---- what the scene supplies -------------------------------------------------------------
    virtual void Build() = 0;
    // Called for the first armed step of the pick-up order only; answers whether it was hit.
    virtual bool PickUp(int n, eng::Vec2 p) = 0;
    virtual void Move(int n, eng::Vec2 p) {}
    virtual void Release(int n) {}
    // A touch that found no armed step in the pick-up order.
    virtual void PickUpNothing(eng::Vec2 p) {}
    // The blink loop has just shut (true) or opened (false) the eyes: pictures of the scene's own
    // that belong to the closed eyes follow it here.
    virtual void OnBlink(bool shut) {}
    // Extra writes of a Next tap (the hair spas set CSCENENO to 1 through the level order already).
    virtual void OnNextTapped() {}

    // The fixed orders: steps tested at a touch-began; drag steps looked for in hand at a move or
    // end; finger steps handled while armed, after the drag steps.
    void SetPickUpOrder(std::vector<int> order) { pickUpOrder_ = std::move(order); }
    void SetMoveOrder(std::vector<int> order) { moveOrder_ = std::move(order); }
    void SetFingerSteps(std::vector<int> steps) { fingerSteps_ = std::move(steps); }

    // ---- step states ------------------------------------------------------------------------
    int State(int n) const { return StepState(n); }
    void SetState(int n, int state);
    void Arm(int n) { SetState(n, kStepArmed); }

    // ---- pictures and points ----------------------------------------------------------------
    eng::Sprite* Pic(eng::Node* parent, const std::string& file, eng::Vec2 at, int z = 0, float scale = 1);
    eng::Sprite* PicCentred(eng::Node* parent, const std::string& file, int z = 0);
    static void Park(eng::Node* n) { n->setPosition(kParked); }
    // A point of node's own space, or a node's position, in the layer's space.
    eng::Vec2 ToLayer(const eng::Node* node, eng::Vec2 local) const;
    eng::Vec2 ScenePoint(const eng::Node* n) const;
    // A layer point in the space of a node's parent (where its bounding box lives).
    eng::Vec2 InParentOf(const eng::Node* n, eng::Vec2 layerPoint) const;
    // The node's bounding box mapped into the layer's space.
    eng::Rect SceneBox(const eng::Node* n) const;
    // The touch test: the layer point lies in the node's bounding box (in its parent's space).
    bool Hit(const eng::Node* n, eng::Vec2 layerPoint) const;
    bool Meets(const eng::Node* a, const eng::Node* b) const;
    bool MeetsRect(const eng::Node* a, const eng::Rect& r) const;
    // Does the node meet any of rub markers 1..count?
    bool MeetsAnyMarker(const eng::Node* n, int count) const;
    // One move of the probe over rub markers 1..count: each marker it meets runs `grow` while `gauge`
    // is below `full`; the first marker met once it is not ends the pass. Answers whether it ended so.
    bool RubMarkersUntil(int count, const eng::Sprite* gauge, int full, const std::function<void()>& grow);
    // A w x h box whose lower-left corner is 2 left of and 2 below the node's scene point.
    eng::Rect PointBox(const eng::Node* n, float w = 5, float h = 5) const;
    // Opacity moved by delta, kept within 0..255.
    static void AddOpacity(eng::Sprite* s, int delta) {
        s->setOpacity(std::clamp(s->opacity() + delta, 0, 255));
    }

    // ---- hit boxes ---------------------------------------------------------------------------
    // Arming sets the target's scale explicitly where a scene changes it (3 at set-up; (5, 4) or 1
    // in some scenes), so a scale that persists into later steps is deliberate.
    void PlaceTarget(eng::Vec2 p) { target_->setPosition(p); }
    void PlaceTarget(eng::Vec2 p, float sx, float sy) {
        target_->setPosition(p);
        target_->setScale(sx, sy);
    }
    // A drag step's arming: the target area at `at` and a drag hint to it from the tool's tray
    // picture (or from `from`, a picture standing in for the tray).
    void ArmDragTo(eng::Vec2 at, const eng::Node* from) {
        PlaceTarget(at);
        DragHint(from->position(), at);
    }
    void ArmDragTo(eng::Vec2 at, const Tool& t) { ArmDragTo(at, t.tray); }
    void ArmDragTo(eng::Vec2 at, float sx, float sy, const Tool& t) {
        PlaceTarget(at, sx, sy);
        DragHint(t.tray->position(), at);
    }
    void PlaceProbe(eng::Vec2 p, float scale) {
        probe_->setPosition(p);
        probe_->setScale(scale);
    }
    void PlaceMarker(int i, eng::Vec2 p, float scale = 1) { PlaceMarker(i, p, scale, scale); }
    void PlaceMarker(int i, eng::Vec2 p, float sx, float sy);
    void ParkMarkers();

    // ---- timed callbacks, sounds, hints, bursts -----------------------------------------------
    void After(double seconds, std::function<void()> fn);
    int Play(const std::string& file, bool loop = false);  // at volume MUSIC
    void StartLoop(const std::string& file);               // keeps its id as the loop-sound id
    void StopLoop();                                       // stops it and clears the rub-sound flag
    void StopLoopSound();                                  // stops it, leaving the rub-sound flag
    void StartRubSound(const std::string& file);           // once per pick-up (rub-sound flag)
    // One move of the finger rub over gel blobs, blob i (from 1) over rub marker i; the probe goes to
    // the finger at scale 1. Each blob not yet rubbed in (tag 1) that the probe meets clears the hint
    // and starts "CreamRubSnd.mp3"; above opacity 10 it thins by `thin`, adds `progress` and runs
    // `thinned`, else it goes to 0, is tagged 1, bursts at its marker and counts in stepCount_.
    // Answers whether every blob is counted (the caller resets the count).
    bool RubGelBlobs(const std::vector<eng::Sprite*>& blobs, eng::Vec2 finger, int thin, float progress,
                     const std::function<void()>& thinned = {});
    void DragHint(eng::Vec2 from, eng::Vec2 to, double delay = 0);
    void TapHint(eng::Vec2 at, double delay = 0);
    void RubHint(eng::Vec2 at, float half = 20);  // a stroke from at - half to at + half
    void ClearHint();
    // A spot step's tap: when the layer point hits `spot`, "TapButton.mp3", the hint cleared and step
    // n done; answers whether it hit.
    bool TapStep(int n, const eng::Node* spot, eng::Vec2 p);
    void Burst(eng::Vec2 at, eng::Node* parent = nullptr);  // with the cheer

    // ---- tools --------------------------------------------------------------------------------
    // Takes a tool: finishes a running placing move (F4), stops its actions (F1), plays
    // "TapButton.mp3", clears the hint, state 1, hides the tray picture, puts the hand at the finger,
    // closes the eyes, restarts the particles and the loop sound.
    void TakeTool(int n, Tool& t, eng::Vec2 finger);
    // TakeTool when the finger hits the tool's tray picture (none never hits); answers whether it did.
    bool TakeFromTray(int n, Tool& t, eng::Vec2 finger);
    // Hand at finger + handOffset, probe at finger + probeOffset at the tool's probe scale.
    void FollowFinger(const Tool& t, eng::Vec2 finger);
    // Hand to its home in `seconds`, parked, tray shown, then `then`.
    void GoHome(Tool& t, std::function<void()> then = {}, double seconds = 0.5);
    // Runs a placing move on the hand (tagged), whose `end` also runs at once if the tool is retaken.
    void RunPlacing(Tool& t, eng::ActionPtr move, std::function<void()> end);
    // The common released-early return: state 10, particles and loop stopped, eyes reopened when
    // `openEyes`, home, `atHome` (a resting picture put back), then ShowIndication(n) through a 0 s
    // callback.
    void ReleaseTool(int n, Tool& t, bool openEyes, double seconds = 0.5, std::function<void()> atHome = {});
    // The common end of a drag step: state 2, step count 0, eyes reopened when the tool closed them,
    // particles and loop stopped.
    void FinishTool(int n, Tool& t);
    void CloseEyes();  // stops the blink with the eyes shown closed
    void StopParticles(Tool& t);
    // A finger lifted while finger step n is armed: the loop sound stops, the step takes `state`
    // (the scene's choice of done or released), the hint clears, and 0.1 s later the step is armed
    // again, which restarts its hint.
    void RearmFinger(int n, int state);

    // ---- tray pages ---------------------------------------------------------------------------
    // Later tray pages wait this far below their slots; a page sinks and rises by it.
    static constexpr float kBelow = 500;
    static eng::Vec2 Below(eng::Vec2 slot) { return {slot.x, slot.y - kBelow}; }
    // Each tool waits `wait`, the first plays "exit_sfx.mp3", and sinks 500 in 0.5 s (back ease-in).
    void SinkPage(const std::vector<eng::Node*>& tools, double wait);
    // Each tool waits `wait`, the first plays "entry_sfx.mp3", and rises 500 in 0.5 s (back
    // ease-out); when the last has risen, `armed` is called after `armDelay`.
    void RisePage(const std::vector<eng::Node*>& tools, double wait, double armDelay,
                  std::function<void()> armed);
    // The last tray page sinks after 1 s (SinkPage); at 2 s the end-of-level celebration.
    void SinkAndCelebrate(const std::vector<eng::Node*>& tools);

    // ---- salon, character, clocks, panels ------------------------------------------------------
    eng::Sprite* MakeBackground(const std::string& file = "Cmn_SalonBg.png");
    void MakeWallClock();      // face at (384, 820) on local time
    void MakeChairAndTable();  // chair z 0 and table z 1 at (384, 512)
    // A fresh character's body at `at` with anchor (0.5, 0.05) and its face (whites to lips, no hair
    // or beard), for scenes that give it their own hair; answers the body. `beforeClosedEyes` lets a
    // scene put a picture just before the closed eyes (the girl's dark circles).
    eng::Sprite* MakeBodyAndFace(Who who, eng::Vec2 at,
                                 const std::function<void(eng::Sprite* body)>& beforeClosedEyes = {});
    // The frame's character: MakeBodyAndFace, then the plain hair (and the boy's beard, the girl's hidden
    // back hair).
    Character& MakeCharacter(Who who, eng::Vec2 at,
                             const std::function<void(eng::Sprite* body)>& beforeClosedEyes = {});
    void StartBreathing();
    void MakeDimBackdrop();
    void MakeTimerClock();
    // 5.7 s: dim in, clock in, tick (`atTick` runs as it starts), clock out at 5.5 s, then `parked`
    // as the backdrop starts fading out.
    void RunTimerClock(std::function<void()> atTick, std::function<void()> parked);
    void ResetTimerHands();
    void MakeProgressPanel();
    void PanelIn();
    // The progress panel comes in after 0.5 s and step n is armed at 1.1 s.
    void PanelInThenArm(int n);
    void PanelOut();
    void SetProgress(float percent);
    void AddProgress(float percent);
    float Progress() const;
    // Water drops on `parent` at its own points (z 1, opacity 0, hidden), with their twinkle.
    void MakeWaterDrops(eng::Node* parent, const std::vector<eng::Vec2>& points);
    // The ten drops on the customer's face (waterdrops::kFacePoints) on the layer.
    void MakeFaceDrops();
    int WaterDropCount() const { return int(drops_.size()); }

    // ---- end and leaving --------------------------------------------------------------------
    void Celebrate();
    // Is this scene the running one and not leaving (F3)?
    bool IsActive() const;
    // Marks the scene as leaving and busy (a hand-over, a setting switch): the Level bounce's end
    // then does nothing.
    void BeginLeaving();
    // Scene requests, dropped (the scene not even made) when this scene is no longer active.
    void ReplaceScene(const SceneMaker& make, float fadeSeconds);
    void PushAdPopup();

    // ---- frame state (the scene may read and set these) ------------------------------------------
    bool busy_ = false;
    int stepCount_ = 0;
    eng::Size visibleSize_;
    Character ch_;
    eng::Sprite* bg_ = nullptr;
    eng::Sprite* target_ = nullptr;
    eng::Sprite* probe_ = nullptr;
    std::array<eng::Sprite*, kMarkers + 1> markers_{};  // 1..20
    eng::Sprite* levelBtn_ = nullptr;
    eng::Sprite* nextBtn_ = nullptr;
    eng::Sprite* moreBtn_ = nullptr;
    eng::Sprite* chair_ = nullptr;
    eng::Sprite* table_ = nullptr;
    eng::Sprite* clockFace_ = nullptr;
    eng::Sprite* hourHand_ = nullptr;
    eng::Sprite* secondsHand_ = nullptr;
    eng::Sprite* dim_ = nullptr;
    eng::Sprite* clock_ = nullptr;
    eng::Sprite* clockSmall_ = nullptr;
    eng::Sprite* clockBig_ = nullptr;
    eng::Sprite* panel_ = nullptr;
    eng::ProgressBar* bar_ = nullptr;
    ChoicePopup choice_{*this};
    std::vector<eng::Sprite*> drops_;  // drop k at [k - 1]

  private:
    friend class ChoicePopup;  // builds on the frame's pictures, sounds, hints and step states

    void BindInput();
    void MakeHitBoxes();
    void MakeTopRow();
    bool TopRowTouch(eng::Vec2 p);
    void Bounce(eng::Node* n, std::function<void()> then);
    int FindInHand() const;

    std::string className_;
    const ActivityInfo* info_ = nullptr;
    std::array<int, kSteps + 1> states_{};
    std::vector<int> pickUpOrder_, moveOrder_, fingerSteps_;
    int loopId_ = 0;
    bool loopOn_ = false;  // loopId_ still plays as far as the frame knows: only then is it stopped
    bool rubSound_ = false;
    bool leaving_ = false;
};
