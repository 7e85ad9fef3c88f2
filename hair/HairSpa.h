// The hair spa, one scene for both characters. It runs as two instances of its class: the wash
// setting (CSCENENO 1: shampoo, lather, rinse, conditioner, lather, rinse) replaces itself by a new
// instance in the chair setting (CSCENENO 2: towel, dryer, and then the boy's hot cap and serum, or
// the girl's comb, rollers, hot cap, curls and serum). With IsHairWash set it runs the colour-wash
// visit, which washes the fresh colour out and ends with gel (boy) or after the comb (girl).
// BoyHairSpa and GirlHairSpa give their table.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/particles.h"
#include "frame/ActivityScene.h"

// What differs between the boy's and the girl's hair spa. Points on the character are in the
// character picture's own space; the others are layer points.
struct HairSpaLook {
    Who who;
    eng::ScenePtr (*createScene)();  // the setting switch opens a new instance this way
    eng::Vec2 characterAt;
    std::vector<eng::Vec2> bubbles;   // 31 or 50
    std::vector<eng::Vec2> wetSpots;  // 2 or 6
    std::array<eng::Vec2, 3> shampooBlobs;
    std::array<eng::Vec2, 2> conditionerBlobs;
    std::array<eng::Vec2, 2> serumBlobs;
    std::array<eng::Vec2, 3> shampooPours;  // the bottle first moves to pour spot 1
    std::array<eng::Vec2, 2> conditionerPours;
    std::array<eng::Vec2, 2> serumPours;
    eng::Vec2 serumTarget;    // where the serum bottle is brought
    eng::Vec2 serumTraySlot;  // the serum tray tool once risen
};

// A bottle's drag step and its pours.
struct BottleSteps {
    int drag = 0;  // bottle to the head
    int tap = 0;   // tap the bottle, once per pour
    Tool* tool = nullptr;
    std::vector<eng::Vec2> spots;  // pour spots; the bottle is first brought to spot 1
    float tilt = 0;
    std::string poured;  // the bottle's picture while it pours ("" keeps the picture)
    std::string drop;    // the falling drop ("" for none, and no sound)
    eng::Vec2 dropOffset;
    std::vector<eng::Sprite*> blobs;  // blob k grows at pour k
    bool tapSound = false;
};

class HairSpa : public ActivityScene {
  public:
    // The steps. The wash (shampoo, lather, rinse, conditioner), the towel and the dryer are the same for
    // both characters; after them the boy and the girl number their chair steps each their own way.
    enum Step {
        kShampoo = 1,
        kShower = 2,  // the rinse, after each lather
        kConditioner = 3,
        kTowel = 4,
        kDryer = 5,
        kBoySerum = 6,
        kGelJar = 7,  // the boy's colour-wash visit: tapped, once per gel blob
        kComb = 6,    // the girl's chair steps
        kRoller = 7,  // six times, one roller each
        kGirlSerum = 8,
        kShampooTap = 31,  // a tap on the shampoo bottle, once per pour
        kLather = 32,      // the finger lathers, after the shampoo and after the conditioner
        kConditionerTap = 33,
        kHotCap = 34,  // tapped on, then off once the timer clock has run
        kSerumTap = 35,
        kSerumRub = 36,
        kGelSpot = 37,  // a tap on the spot of the next gel blob
        kGelRub = 38,
        kCurlsTap = 39,  // the girl's rolled hair tapped into curls
    };

    HairSpa(const char* className, const HairSpaLook& look);
    void ShowIndication(int n) override;

    // Read-only views for tests.
    bool girl() const { return look_.who == Who::Girl; }
    bool inChair() const { return inChair_; }
    bool colourWash() const { return colourWash_; }
    int washPass() const { return washPass_; }
    int bubbleCount() const { return int(bubbles_.size()); }
    eng::Sprite* bubble(int i) const { return bubbles_[i - 1]; }  // 1..31 or 1..50
    int wetSpotCount() const { return int(wet_.size()); }
    eng::Sprite* wetSpot(int i) const { return wet_[i - 1]; }
    eng::Sprite* shampooBlob(int i) const { return shampooBlobs_[i - 1]; }
    eng::Sprite* conditionerBlob(int i) const { return conditionerBlobs_[i - 1]; }
    eng::Sprite* serumBlob(int i) const { return serumBlobs_[i - 1]; }
    eng::Sprite* gelBlob(int i) const { return gelBlobs_[i - 1]; }  // boy only
    eng::Sprite* doneTick(int i) const { return ticks_[i - 1]; }
    eng::Sprite* slotPanel(int i) const { return panels_[i - 1]; }
    eng::Sprite* basinWater() const { return basinWater_; }
    eng::Sprite* foamCover() const { return foam_; }
    eng::Sprite* baseHair() const { return baseHair_; }
    eng::Sprite* beard() const { return ch_.beard; }
    eng::Sprite* colouredHair() const { return colouredHair_; }
    int colourLayerCount() const { return int(colourLayers_.size()); }
    eng::Sprite* colourLayer(int i) const { return colourLayers_[i - 1]; }
    eng::Sprite* hairOverlay() const { return overlay_; }
    eng::Sprite* dyeLayer() const { return dye_; }
    eng::Sprite* roller(int i) const { return rollers_[i - 1]; }
    eng::Sprite* hotCapBack() const { return capBack_; }
    eng::Sprite* hotCapFront() const { return capFront_; }
    eng::Sprite* hotCapSwitch() const { return capSwitch_; }
    eng::ParticleEffect* steam() const { return steam_; }
    eng::ParticleEffect* latherBubbles() const { return lather_; }
    eng::Sprite* gelJar() const { return gelJar_; }
    const Tool& shampoo() const { return shampoo_; }
    const Tool& shower() const { return shower_; }
    const Tool& conditioner() const { return conditioner_; }
    const Tool& towel() const { return towel_; }
    const Tool& dryer() const { return dryer_; }
    const Tool& serum() const { return serum_; }
    const Tool& comb() const { return comb_; }
    const Tool& rollerTool() const { return roller_; }
    int serumStep() const { return girl() ? kGirlSerum : kBoySerum; }

  protected:
    void Build() override;
    bool PickUp(int n, eng::Vec2 p) override;
    void Move(int n, eng::Vec2 p) override;
    void Release(int n) override;

  private:
    // set-up
    void MakeSetting();
    void MakeHotCap();
    void MakeBoy();
    void MakeGirl();
    void MakeBlobsAndBubbles();
    void MakeTray();
    void MakeHandTools();
    void StartChair();
    void ColourWashChanges();
    bool GirlIndication(int n);

    // wash steps
    void MoveBottle(BottleSteps& b, eng::Vec2 p);
    bool TapBottle(BottleSteps& b, eng::Vec2 p);
    void PourDone(BottleSteps& b);
    void Lather(eng::Vec2 p);
    void LatherDone();
    void MoveShower(eng::Vec2 p);
    void RinseDone();
    void SwitchSetting();
    eng::Rect SpotBox(const eng::Sprite* spot) const;

    // chair steps
    void MoveTowel(eng::Vec2 p);
    void MoveDryer(eng::Vec2 p);
    void GirlDryerDone();
    void BringHotCap();
    bool TapCap(eng::Vec2 p);
    void RubSerum(eng::Vec2 p);
    bool TapGelJar(eng::Vec2 p);
    bool TapGelSpot(eng::Vec2 p);
    void RubGel(eng::Vec2 p);
    void MoveComb(eng::Vec2 p);
    void MoveRoller(eng::Vec2 p);
    void RollersDone();
    bool TapCurls(eng::Vec2 p);

    const HairSpaLook& look_;
    bool inChair_ = false;
    bool colourWash_ = false;
    int washPass_ = 0;  // 0 during the first shampoo, lather and rinse; 2 from the end of the first rinse

    eng::Sprite* basin_ = nullptr;
    eng::Sprite* basinWater_ = nullptr;
    eng::Sprite* capBack_ = nullptr;
    eng::Sprite* capFront_ = nullptr;
    eng::Sprite* capSwitch_ = nullptr;
    eng::ParticleEffect* steam_ = nullptr;
    eng::Sprite* baseHair_ = nullptr;
    eng::Sprite* overlay_ = nullptr;  // the girl's frizz
    eng::Sprite* dye_ = nullptr;      // the girl's colour on the hair
    eng::Sprite* colouredHair_ = nullptr;
    std::vector<eng::Sprite*> colourLayers_;
    std::vector<eng::Sprite*> wet_;
    eng::Sprite* foam_ = nullptr;
    std::vector<eng::Sprite*> shampooBlobs_, conditionerBlobs_, serumBlobs_, gelBlobs_;
    std::vector<eng::Sprite*> bubbles_;
    std::vector<eng::Sprite*> rollers_;
    std::array<eng::Sprite*, 3> panels_{};
    std::array<eng::Sprite*, 3> ticks_{};
    eng::Sprite* gelJar_ = nullptr;
    eng::ParticleEffect* lather_ = nullptr;

    Tool shampoo_, shower_, conditioner_, towel_, dryer_, serum_, comb_, roller_;
    BottleSteps shampooSteps_, conditionerSteps_, serumSteps_;
};
