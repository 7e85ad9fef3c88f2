#include "hair/BoyHairStyle.h"

#include "engine/strf.h"
#include "hair/BoyHairStyleTable.h"
#include "shell/GameState.h"

using namespace eng;
using namespace boyhairstyle;

namespace {

constexpr Vec2 kCharacterAt{377, 258};
constexpr Vec2 kHairAt{228, 450};
constexpr Vec2 kCutLineAt{146, 459};
constexpr Vec2 kArrowAt{395, 655};

// Water drops 1 to 8 on the hair, in the character's space.
const std::vector<Vec2> kDrops{{126, 443}, {156, 502}, {242, 531}, {306, 473},
                               {222, 489}, {175, 456}, {270, 462}, {286, 521}};

// The tools, by step: the tray picture where it is made, its page, the hand picture and how the hand
// is held, the probe's offset from the finger, and the sound it loops while in hand.
struct ToolRow {
    const char* tray;
    Vec2 madeAt;
    int page;
    const char* hand;
    Vec2 anchor;
    float rotation;
    Vec2 probe;
    const char* loop;
    bool closesEyes;
};
const std::array<ToolRow, BoyHairStyle::kTools> kToolRows{{
    // spray
    {.tray = "Beard_Ptool1.png",
     .madeAt = {134, 252},
     .page = 1,
     .hand = "Beard_Utool1.png",
     .anchor = {0.5f, 0.5f},
     .rotation = 0,
     .probe = {70, 100},
     .loop = "SpraySfx.mp3",
     .closesEyes = true},
    // dryer
    {.tray = "HSpa_Ptool5.png",
     .madeAt = {370, 209},
     .page = 1,
     .hand = "HSpa_Utool5.png",
     .anchor = {0.4f, 0.85f},
     .rotation = 0,
     .probe = {-150, 150},
     .loop = "HairDryerSfx.mp3",
     .closesEyes = true},
    // comb
    {.tray = "HStyle_Ptool3.png",
     .madeAt = {642, 207},
     .page = 1,
     .hand = "HStyle_Utool3.png",
     .anchor = {0.2f, 0.2f},
     .rotation = 0,
     .probe = {100, 100},
     .loop = "",
     .closesEyes = false},
    // second comb
    {.tray = "HStyle_Ptool3.png",
     .madeAt = {124, -292},
     .page = 2,
     .hand = "HStyle_Utool4.png",
     .anchor = {0.5f, 0.2f},
     .rotation = 0,
     .probe = {100, 100},
     .loop = "",
     .closesEyes = false},
    // trimmer
    {.tray = "Beard_PTool6.png",
     .madeAt = {377, -311},
     .page = 2,
     .hand = "Beard_UTool6.png",
     .anchor = {0.5f, 0.3f},
     .rotation = 0,
     .probe = {0, 80},
     .loop = "TrimmerSfx.mp3",
     .closesEyes = false},
    // scissors
    {.tray = "Beard_BtmPTool5.png",
     .madeAt = {638, -310},
     .page = 2,
     .hand = "Beard_BtmUTool5.png",
     .anchor = {0.5f, 0.3f},
     .rotation = -25,
     .probe = {20, 70},
     .loop = "",
     .closesEyes = false},
    // powder
    {.tray = "HStyle_Ptool7.png",
     .madeAt = {398, -270},
     .page = 3,
     .hand = "HStyle_Utool7.png",
     .anchor = {0.5f, 0.5f},
     .rotation = 0,
     .probe = {0, 0},
     .loop = "",
     .closesEyes = false},
}};

// The tools' target areas (the second comb and the trimmer follow the comb pass counter instead).
constexpr Vec2 kHairTarget{371, 718};
constexpr Vec2 kScissorsTarget{361, 766};
constexpr Vec2 kPowderTarget{384, 720};
constexpr Vec2 kSixthPassTarget{389, 700};

constexpr int kTagSprayFrames = 7301;

}  // namespace

ScenePtr BoyHairStyle::createScene() {
    return MakeScene<BoyHairStyle>("BoyHairStyle");
}

std::unique_ptr<BoyHairStyle> BoyHairStyle::create() {
    return MakeLayer<BoyHairStyle>();
}

BoyHairStyle::BoyHairStyle() : ActivityScene("BoyHairStyle") {}

// ---- layout ---------------------------------------------------------------------------------------

void BoyHairStyle::Build() {
    MakeBackground();
    MakeWallClock();
    MakeChairAndTable();
    MakeHairAndFace();  // no breathing loop in this scene
    MakeDimBackdrop();
    MakeStylePopup();
    arrow_ = Pic(this, "HStyle_Arrow.png", kArrowAt, 0);
    arrow_->setVisible(false);
    MakeTools();
    MakeProgressPanel();

    DoEyeblink();

    SetPickUpOrder({kStylePick, kSpray, kDryer, kComb, kSecondComb, kTrimmer, kScissors, kPowder, kCombTap});
    SetMoveOrder({kSpray, kDryer, kComb, kSecondComb, kTrimmer, kScissors, kPowder});

    After(1, [this] { choice_.Open(kStylePick, popup::kStyleGrid); });
}

void BoyHairStyle::MakeHairAndFace() {
    MakeCharacter(Who::Boy, kCharacterAt);
    Sprite* body = ch_.body;
    // Under the old hair: the overlay the trimmer uncovers, and the style hair the comb uncovers.
    overlay_ = Pic(body, "HStyle_BoyHairS11_6.png", kHairAt, 1);
    overlay_->setOpacity(0);
    styleHair_ = Pic(body, "Cmn_BoyHair1.png", kHairAt, 1);
    body->reorderChild(ch_.hair, 1);
    body->reorderChild(ch_.beard, 1);
    if (BeardStyleNo == 10)
        ch_.beard->setVisible(false);  // the clean shave
    else if (BeardStyleNo >= 1 && BeardStyleNo <= 9)
        ch_.beard->setTexture(strf("BeardS_shape%d.png", BeardStyleNo));
    MakeWaterDrops(body, kDrops);
    cutLine_ = Pic(body, "HStyle_Line2.png", kCutLineAt, 1);
    cutLine_->setVisible(false);
}

void BoyHairStyle::MakeStylePopup() {
    choice_.Make(popup::StyleGrid(kStyles), popup::kStyleBoxScale);
    for (int i = 1; i <= kStyles; ++i) Pic(popupBox(i), StyleIcon(i), kIconAt, 0, kIconScale);
}

void BoyHairStyle::MakeTools() {
    for (int k = 1; k <= kTools; ++k) {
        const ToolRow& row = kToolRows[k - 1];
        Tool& t = tools_[k];
        t.tray = Pic(this, row.tray, row.madeAt, 1);
        t.home = row.page == 1 ? row.madeAt : Vec2{row.madeAt.x, row.madeAt.y + kBelow};
        t.hand = Pic(this, row.hand, kParked, 1);
        t.hand->setAnchorPoint(row.anchor);
        t.hand->setRotation(row.rotation);
        t.probeOffset = row.probe;
        t.loopSound = row.loop;
        t.closesEyes = row.closesEyes;
    }
    auto* spray = tools_[kSpray].hand->addChild(ParticleEffect::create("WaterSpray.plist"), -1);
    spray->setPosition({113, 206});
    spray->stopSystem();
    tools_[kSpray].particles = spray;  // runs while the spray is in hand
    trimmerFx_ = tools_[kTrimmer].hand->addChild(ParticleEffect::create("HairCutPar.plist"), 0);
    trimmerFx_->setPosition({30, 166});
    trimmerFx_->stopSystem();  // runs only while the trimmer is on the cut line
}

// ---- arming ------------------------------------------------------------------------------------------

void BoyHairStyle::ShowIndication(int n) {
    switch (n) {
        case kSpray:
            ArmDragTo(kHairTarget, tools_[n]);
            break;
        case kDryer:
        case kComb:
            ArmDragTo(kHairTarget, 5, 4, tools_[n]);
            break;
        case kSecondComb:
            if (combPass_ == 6)
                ArmDragTo(kSixthPassTarget, tools_[n]);
            else if (combPass_ == 0 || combPass_ == 1)
                ArmDragTo(CutLineSpot(), tools_[n]);
            else
                ArmDragTo(arrow_->position(), tools_[n]);
            break;
        case kTrimmer:
            ArmDragTo(CutLineSpot(), tools_[n]);
            break;
        case kScissors:
            ArmDragTo(kScissorsTarget, tools_[n]);
            break;
        case kPowder:
            ArmDragTo(kPowderTarget, tools_[n]);
            break;
        case kCombTap:
            TapHint(tools_[kSecondComb].hand->position());
            break;
        default:
            break;  // any other step is only armed
    }
    Arm(n);
}

// ---- pick-up -------------------------------------------------------------------------------------------

bool BoyHairStyle::PickUp(int n, Vec2 p) {
    if (n == kStylePick) {
        const int box = choice_.BoxAt(p);
        if (box == 0) return false;
        PickStyle(box);
        return true;
    }
    if (n == kCombTap) return TapParkedComb(p);
    if (n < 1 || n > kTools) return false;
    Tool& t = tools_[n];
    if (!TakeFromTray(n, t, p)) return false;
    if (n == kSpray)
        t.hand->runAction(
            Tagged(RepeatForever(Animate({"Beard_Utool1_1.png", "Beard_Utool1.png"}, 0.2)), kTagSprayFrames));
    return true;
}

// The picked style goes under the old hair at once; the spray is armed once the pop-up is
// gone, with the progress panel coming in.
void BoyHairStyle::PickStyle(int box) {
    choice_.Pick(kStylePick, box, popup::kStyleGrid, [this] { PanelInThenArm(kSpray); });
    HairStyleNo = box;
    styleHair_->setTexture(StyleHairPicture(box));
}

// ---- moves ------------------------------------------------------------------------------------------------

void BoyHairStyle::Move(int n, Vec2 p) {
    if (n < 1 || n > kTools) return;
    FollowFinger(tools_[n], p);
    switch (n) {
        case kSpray:
            MoveSpray();
            break;
        case kDryer:
            MoveDryer();
            break;
        case kComb:
            MoveComb();
            break;
        case kSecondComb:
            MoveSecondComb();
            break;
        case kTrimmer:
            MoveTrimmer();
            break;
        case kScissors:
            MoveScissors();
            break;
        case kPowder:
            MovePowder();
            break;
        default:
            break;
    }
}

void BoyHairStyle::StopSprayFrames() {
    Sprite* hand = tools_[kSpray].hand;
    hand->stopActionByTag(kTagSprayFrames);
    hand->setTexture("Beard_Utool1.png");
}

// The spray: a move on the hair counts; a water drop shows at every tenth, eight at most; 100 end it.
void BoyHairStyle::MoveSpray() {
    if (!Meets(probe_, target_)) return;
    ++workDone_;
    SetProgress(float(workDone_));
    if (workDone_ % 10 == 0 && dropCounter_ <= 7) waterDrop(++dropCounter_)->setVisible(true);
    if (workDone_ < 100) return;
    Tool& t = tools_[kSpray];
    StopSprayFrames();
    FinishTool(kSpray, t);
    dropCounter_ = 0;
    Burst(target_->position());
    PanelOut();
    GoHome(t, [this] { PanelInThenArm(kDryer); });
}

// The dryer takes the drops away in the order they came, one every tenth move.
void BoyHairStyle::MoveDryer() {
    if (!Meets(probe_, target_)) return;
    ++workDone_;
    SetProgress(float(workDone_));
    if (workDone_ % 10 == 0 && dropCounter_ <= 7) waterDrop(++dropCounter_)->setVisible(false);
    if (workDone_ < 100) return;
    Tool& t = tools_[kDryer];
    FinishTool(kDryer, t);
    dropCounter_ = 0;
    target_->setScale(3);
    Burst(target_->position());
    PanelOut();
    GoHome(t, [this] { PanelInThenArm(kComb); });
}

// The comb fades the old hair 2 a move until the picked style shows.
void BoyHairStyle::MoveComb() {
    if (!Meets(probe_, target_)) return;
    StartRubSound("CombHair.mp3");  // it plays on off the hair until the comb is done or let go
    Sprite* old = ch_.hair;
    if (old->opacity() > 10) {
        old->setOpacity(old->opacity() - 2);
        AddProgress(0.8f);
        return;
    }
    old->setOpacity(0);
    Tool& t = tools_[kComb];
    FinishTool(kComb, t);
    Burst(target_->position());
    PanelOut();
    GoHome(t, [this] { AfterComb(); });
}

// Page 1 sinks; style 11 raises page 2 for its cut, every other style ends here.
void BoyHairStyle::AfterComb() {
    const std::vector<Node*> page1{tools_[kSpray].tray, tools_[kDryer].tray, tools_[kComb].tray};
    if (HairStyleNo != kCutStyle) {
        SinkAndCelebrate(page1);
        return;
    }
    SinkPage(page1, 1);
    RisePage({tools_[kSecondComb].tray, tools_[kTrimmer].tray, tools_[kScissors].tray}, 1.5, 0, [this] {
        cutLine_->setVisible(true);
        After(0.2, [this] {
            combPass_ = 0;
            ShowIndication(kSecondComb);
        });
    });
}

// ---- early release ----------------------------------------------------------------------------------

void BoyHairStyle::Release(int n) {
    if (n < 1 || n > kTools) return;
    Tool& t = tools_[n];
    if (n == kSpray) StopSprayFrames();
    if (n == kTrimmer) {
        trimmerOn_ = false;
        trimmerFx_->stopSystem();
    }
    // The counts, the faded hair and the bar stay; the next take goes on from there.
    ReleaseTool(n, t, t.closesEyes);
}
