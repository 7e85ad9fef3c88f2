// The looping vignettes on the level board's pages: the chosen character in the salon chair while a
// tool works on the face or hair, or the character's skeleton changing clothes.
#include <string>
#include <string_view>

#include "engine/action.h"
#include "engine/stage.h"
#include "engine/strf.h"
#include "shell/GameState.h"
#include "shell/GeneratorClass2.h"
#include "shell/LevelOrder.h"
#include "shell/LevelScreen.h"

using namespace eng;

namespace {

// Only the alpha of the slot's colour changes, so a hidden slot keeps whatever it holds and comes
// back when 1 is written.
void setSlotAlpha(Skeleton* skeleton, const std::string& slot, float alpha) {
    // A slot the skeleton lacks is ignored.
    if (SkeletonSlot* s = skeleton->findSlot(slot)) s->color.a = alpha;
}

// Both ends are included: "Pent_%d" from 0 to 8 touches nine names, Pent_0 to Pent_8. The range
// may run past the slots a skeleton has, since missing ones are skipped. The pattern must hold
// exactly one integer conversion.
void setSlotsAlpha(Skeleton* skeleton, const char* pattern, int from, int to, float alpha) {
    for (int i = from; i <= to; ++i) setSlotAlpha(skeleton, strf(pattern, i), alpha);
}

}  // namespace

// The boy has no eye sprite, so his whole picture is swapped, while for the girl only the eye
// sprite changes. The vignettes call this in pairs inside their loops, and a loop that closed the
// eyes without opening them would leave the wrong face for its next round.
void LevelScreen::EyesClosed(Preview& p, bool closed) {
    if (CHARNO == 1) {
        p.character->setTexture(closed ? "LS_LVChar2.png" : "LS_LVChar1.png");
    } else if (p.eyes) {
        p.eyes->setTexture(closed ? "LS_LVGirlEB1.png" : "LS_LVGEye.png");
    }
}

int LevelScreen::CaptionOf(std::string_view scene) {
    struct Caption {
        const char* scene;
        int picture;  // LS_LVBoardTxtN.png
    };
    // Only scenes that some board page opens are listed. Both characters' versions of a scene
    // share a picture, as with number 3 for the two hair spas.
    static constexpr Caption kCaptions[] = {
        {.scene = "BoyFacial", .picture = 1},     {.scene = "GirlFacial", .picture = 1},
        {.scene = "BoyBeardStyle", .picture = 2}, {.scene = "BoyHairSpa", .picture = 3},
        {.scene = "GirlHairSpa", .picture = 3},   {.scene = "DressupView", .picture = 4},
        {.scene = "MakeUp", .picture = 5},
    };
    for (const Caption& c : kCaptions)
        if (scene == c.scene) return c.picture;
    return 1;  // a scene no page opened before shows the first caption
}

// Each page shows the vignette of the scene it opens.
void LevelScreen::BuildPreview(int page, Button* button) {
    // The page number indexes the array directly, so it must be 1 to kBoardPages; element 0 is
    // unused. The element belongs to the screen, which lets the builders keep its address in their
    // looping actions.
    Preview& p = preview_[page];
    // Outside the valid pages the lookup gives null, and a string_view must not be made from null,
    // so the range rule matters here too.
    const std::string_view scene = SceneOfBoardPage(CHARNO, page);
    // The dress-up page shows a skeleton in place of the salon sprites, so it leaves before the
    // chair and face are built.
    if (scene == "DressupView") {
        BuildDressUpPreview(p, button);
        return;
    }
    // The common pictures come first because the builders below animate or change sprites made
    // there. A scene that matches no branch still shows the chair and the still character.
    const bool facial = scene == "BoyFacial" || scene == "GirlFacial";
    BuildCommonPreview(p, button, facial);
    if (facial) {
        BuildFacialPreview(p, button);
    } else if (scene == "BoyBeardStyle") {
        BuildBoyBeardPreview(p, button);
    } else if (scene == "BoyHairSpa") {
        BuildBoyHairSpaPreview(p, button);
    } else if (scene == "GirlHairSpa") {
        BuildGirlHairSpaPreview(p, button);
    } else if (scene == "MakeUp") {
        BuildGirlMakeUpPreview(p, button);
    }
}

// Fills the fields that the salon vignettes share. Which ones are set depends on the character and
// on facial, so a builder may only use those its own scene is sure to have.
void LevelScreen::BuildCommonPreview(Preview& p, Button* b, bool facial) {
    p.chair = Gen.GetSprite(b, 1, "LS_LChair.png", {306, 200});
    if (CHARNO == 1) {
        p.character = Gen.GetSprite(b, 1, "LS_LVChar1.png", {306, 310});
        p.mask = Gen.GetSprite(b, 1, "LS_LVChar1FMask.png", {306, 310});
        // Transparent from the start. Only the facial loop fades the mask in, so on the boy's
        // other pages it stays unseen.
        p.mask->setOpacity(0);
        p.hair = Gen.GetSprite(b, 1, "LS_LVCharH1.png", {302, 475});
        p.lips = Gen.GetSprite(b, 1, "LS_LVCh1Lips1.png", {306, 330});
        p.dust = Gen.GetSprite(b, facial ? 1 : 0, "LS_LVChar1FDust.png", {299, 399});
        return;
    }
    p.character = Gen.GetSprite(b, 1, "LS_LVGirl1.png", {306, 310}, 1);
    p.eyes = Gen.GetSprite(b, 1, "LS_LVGEye.png", {306, 310}, 1);
    // Away from the facial page the girl's mask, hair and dust stay null here; the hair spa and
    // make-up builders then set their own hair.
    if (facial) {
        p.mask = Gen.GetSprite(b, 1, "LS_LVGFMask.png", {306, 411}, 1);
        p.mask->setOpacity(0);
        p.hair = Gen.GetSprite(b, 1, "LS_LVGHair1.png", {302, 475}, 2);
    }
    p.lips = Gen.GetSprite(b, 1, "LS_LVGLips1.png", {306, 330}, 1);
    if (facial) p.dust = Gen.GetSprite(b, 1, "LS_LVGFDust.png", {299, 399}, 1);
}

// Needs the mask and dust from BuildCommonPreview, which makes both for either character when
// facial is true. The brush, mask and dust run as separate endless loops of 5 seconds each, and
// stay in step only while those lengths match.
void LevelScreen::BuildFacialPreview(Preview& p, Button* b) {
    const bool boy = CHARNO == 1;
    if (boy) p.beard = Gen.GetSprite(b, 1, "LS_LVChar1FBeard.png", {306, 312});
    p.tool = Gen.GetSprite(b, 1, "LS_LVBrush.png", {340, 430}, boy ? 0 : 2);
    p.tool->setRotation(45);
    p.steam = Gen.GetSprite(b, 1, "LS_LVSteam.png", {216, 185}, boy ? 0 : 2);

    // The pointer refers to the screen's own preview_ element, so it is still good when the
    // callbacks run long after this function has returned.
    Preview* pp = &p;
    // The brush takes 3 seconds to travel and 2 to rest. The side-to-side part fits the travel
    // exactly, 3 times 0.5 + 0.5, and each pair of moves cancels out. Hiding before Place keeps
    // the jump back to the start out of sight.
    p.tool->runAction(RepeatForever(Sequence(
        {Show(), Call([this, pp] { EyesClosed(*pp, true); }),
         Spawn({MoveTo(3, {450, 510}), Repeat(Sequence({MoveBy(0.5, {-50, 0}), MoveBy(0.5, {50, 0})}), 3)}),
         Hide(), Call([this, pp] { EyesClosed(*pp, false); }), Place({340, 430}), Delay(2)})));
    // 3 + 1 + 1 seconds, the same 5 as the brush, so the mask thickens while the brush moves.
    p.mask->runAction(RepeatForever(Sequence({Show(), FadeIn(3), FadeOut(1), Hide(), Delay(1)})));
    // The dust clears while the mask comes on and is whole again when the next cycle starts.
    p.dust->runAction(RepeatForever(Sequence({Show(), FadeOut(3), Hide(), FadeIn(1), Delay(1)})));
    // The steam has a rhythm of its own: 1.2 + 1.2 + 1 makes 3.4 seconds, so it drifts against the
    // 5-second loops.
    p.steam->runAction(RepeatForever(Sequence(
        {Show(), MoveTo(1.2, {309, 157}), MoveTo(1.2, {398, 203}), Hide(), Place({216, 185}), Delay(1)})));
}

void LevelScreen::BuildBoyBeardPreview(Preview& p, Button* b) {
    // The styled beard is added before the full one at the same position, and stays in place while
    // the other fades over it.
    p.beard = Gen.GetSprite(b, 1, "LS_LVChBSBeard2.png", {305, 312});
    p.beardTop = Gen.GetSprite(b, 1, "LS_LVChBSBeard1.png", {305, 312});
    p.tool = Gen.GetSprite(b, 1, "LS_LVBTrimmer.png", {280, 243});
    p.tool->setRotation(-25);

    // The trimmer's 1.5 + 1.5 + 1 seconds equal the 3 + 1 of the fading beard below, so the beard
    // is gone just as the trimmer finishes its pass. Change both together.
    p.tool->runAction(RepeatForever(Sequence(
        {Show(), MoveTo(1.5, {341, 211}), MoveTo(1.5, {410, 258}), Hide(), Place({280, 243}), Delay(1)})));
    // The full beard gives way to the styled one under it.
    p.beardTop->runAction(RepeatForever(Sequence({FadeIn(0), FadeOut(3), Delay(1)})));
}

void LevelScreen::BuildBoyHairSpaPreview(Preview& p, Button* b) {
    // The basin is a child of the chair, so its position is measured in the chair's space and not
    // in the button's like the other sprites.
    p.basin = Gen.GetSprite(p.chair, 1, "LS_LVHSBasin.png", {209, 480}, -1);
    p.beard = Gen.GetSprite(b, 1, "LS_LVCh1Beard.png", {305, 312});
    p.bubble = Gen.GetSprite(b, 1, "LS_LVCh1Bubble.png", {305, 463});
    p.water = Gen.GetSprite(b, 1, "LS_LVHSWater.png", {305, 463});
    p.water->setOpacity(0);
    p.tool = Gen.GetSprite(b, 1, "LS_LVHSShower.png", {228, 362});

    Preview* pp = &p;
    // Three loops of 5 seconds: the shower moves for 3 and rests for 2, the bubbles fade for 3 and
    // wait 2, and the water holds for 3, fades for 1 and waits 1. The eyes are closed just while
    // the shower moves.
    p.tool->runAction(
        RepeatForever(Sequence({Show(), Call([this, pp] { EyesClosed(*pp, true); }), MoveTo(1.5, {316, 431}),
                                MoveTo(1.5, {434, 353}), Hide(), Call([this, pp] { EyesClosed(*pp, false); }),
                                Place({228, 362}), Delay(2)})));
    // FadeIn(0) restores full opacity at once, undoing the fade of the round before.
    p.bubble->runAction(RepeatForever(Sequence({FadeIn(0), FadeOut(3), Delay(2)})));
    p.water->runAction(RepeatForever(Sequence({FadeIn(0), Delay(3), FadeOut(1), Delay(1)})));
}

// All stages are built up front and the later ones hidden; one sequence then switches them on and
// off. The hair sprite stays throughout and changes only its texture.
void LevelScreen::BuildGirlHairSpaPreview(Preview& p, Button* b) {
    p.capBack = Gen.GetSprite(b, 1, "LS_LVHSCapB.png", {302, 540});
    p.capBack->setVisible(false);
    p.backHair = Gen.GetSprite(b, 1, "LS_LVHShairBck1.png", {302, 288});
    p.hair = Gen.GetSprite(b, 1, "LS_LVHShair1.png", {302, 288}, 1);
    p.capFront = Gen.GetSprite(b, 1, "LS_LVHSCapF.png", {302, 540}, 2);
    p.capFront->setVisible(false);
    p.roller = Gen.GetSprite(b, 1, "LS_LVHSRoller.png", {302, 288}, 1);
    p.roller->setVisible(false);
    p.rollerHair = Gen.GetSprite(b, 1, "LS_LVHSRollerH.png", {302, 288}, 1);
    p.rollerHair->setVisible(false);

    Preview* pp = &p;
    auto rollersOn = [pp] { pp->roller->setVisible(true); };
    auto capsOn = [this, pp] {
        pp->rollerHair->setVisible(true);
        pp->hair->setTexture("LS_LVHSRollerH1.png");
        for (Sprite* cap : {pp->capBack, pp->capFront}) {
            cap->setVisible(true);
            // The caps sink 20 units in 0.5 seconds, well inside the 1.2 seconds before capsOff
            // runs, so the move is complete when it is undone.
            cap->runAction(MoveBy(0.5, {0, -20}));
        }
        EyesClosed(*pp, true);
    };
    auto capsOff = [this, pp] {
        for (Sprite* s : {pp->capBack, pp->capFront, pp->roller, pp->rollerHair}) s->setVisible(false);
        // Cancels the drop of capsOn: y goes from 540 to 520 and back to 540. Without it the caps
        // would sit 20 lower after every round. They are hidden first, so the jump is not seen.
        for (Sprite* cap : {pp->capBack, pp->capFront}) cap->runAction(MoveBy(0, {0, 20}));
        pp->hair->setTexture("LS_LVHSRollerH2.png");
        EyesClosed(*pp, false);
    };
    auto hairBack = [pp] { pp->hair->setTexture("LS_LVHShair1.png"); };
    // Runs on the screen's background, which must therefore exist before the board is built. A
    // round lasts 1 + 0.7 + 1.2 + 2 = 4.9 seconds, and the last 2 show the finished hair before
    // hairBack resets it.
    bg_->runAction(RepeatForever(Sequence({Delay(1), Call(rollersOn), Delay(0.7), Call(capsOn), Delay(1.2),
                                           Call(capsOff), Delay(2), Call(hairBack)})));
}

void LevelScreen::BuildGirlMakeUpPreview(Preview& p, Button* b) {
    // The eye sprite exists only for the girl, so this builder depends on MakeUp being in her
    // table alone.
    b->reorderChild(p.eyes, 2);
    p.character->setTexture("LS_LVMKChar.png");
    p.lipColour = Gen.GetSprite(b, 1, "LS_LVGMKLipsC.png", {306, 330}, 1);
    p.lipColour->setOpacity(0);
    p.hair = Gen.GetSprite(b, 1, "LS_LVMKHair.png", {306, 310}, 1);
    p.shadow1 = Gen.GetSprite(b, 1, "LS_MKESH1.png", {306, 310}, 1);
    p.shadow1->setOpacity(0);
    p.shadow2 = Gen.GetSprite(b, 1, "LS_MKESH2.png", {306, 310}, 2);
    p.shadow2->setOpacity(0);
    p.tool = Gen.GetSprite(b, 1, "LS_LVGMKBrush.png", {293, 400}, 2);
    p.lipstick = Gen.GetSprite(b, 1, "LS_LVGMKLipstick.png", {285, 300}, 2);
    p.lipstick->setVisible(false);

    Preview* pp = &p;
    // Starts a round by clearing what the last one left, the finished shadow and the lip colour.
    // The fade takes 2 seconds and the brush 3 times 0.6 = 1.8, so both end before shadowDone
    // comes 2.5 seconds later.
    auto shadowOn = [this, pp] {
        pp->shadow1->setOpacity(0);
        pp->lipColour->setVisible(false);
        EyesClosed(*pp, true);
        pp->shadow2->runAction(FadeIn(2));
        pp->tool->runAction(Sequence({Show(), MoveTo(0.6, {335, 389}), MoveTo(0.6, {386, 394}),
                                      MoveTo(0.6, {426, 398}), Hide(), Place({293, 400})}));
    };
    // Swaps the shadow drawn for closed eyes for the one shown with open eyes, in the same step as
    // the eyes change, so the two never disagree.
    auto shadowDone = [this, pp] {
        pp->shadow2->setOpacity(0);
        pp->shadow1->setOpacity(255);
        EyesClosed(*pp, false);
    };
    // The colour is made transparent before it is made visible; otherwise the full colour left
    // from the last round would flash up ahead of the fade.
    auto lipsOn = [pp] {
        pp->lipColour->setOpacity(0);
        pp->lipColour->setVisible(true);
        pp->lipColour->runAction(FadeIn(1));
        pp->lipstick->runAction(Sequence({Show(), MoveTo(1, {350, 308}), Hide(), Place({285, 300})}));
    };
    // One round is 1 + 2.5 + 0.5 + 1.5 = 5.5 seconds. The callbacks start actions on other sprites
    // that this sequence does not wait for, so its delays must stay longer than those actions.
    p.character->runAction(RepeatForever(Sequence(
        {Delay(1), Call(shadowOn), Delay(2.5), Call(shadowDone), Delay(0.5), Call(lipsOn), Delay(1.5)})));
}

void LevelScreen::BuildDressUpPreview(Preview& p, Button* b) {
    const bool boy = CHARNO == 1;
    p.skeleton = Gen.GetSkeletonAnimation(b, 0.7f, boy ? "QX_190721_boy" : "QX_190721_girl",
                                          {Gen.GetCenter(b).x, 60}, "Idle_eb");
    Skeleton* s = p.skeleton;
    if (boy) {
        // Number 0 of these families is left as it was, which gives the figure its clothes until
        // the first change.
        for (const char* slot : {"G_%d", "Pent_%d", "Tisart_%d", "L_s_t_%d", "R_s_t_%d"})
            setSlotsAlpha(s, slot, 1, 8, 0);
        setSlotsAlpha(s, "Shose_%d", 2, 8, 0);
        // Every variant is hidden before one is shown, so two are never on together. Number 0 is
        // hidden here as well and is not among the picks, so it does not return.
        auto trousers = [s] {
            setSlotsAlpha(s, "Pent_%d", 0, 8, 0);
            setSlotAlpha(s, strf("Pent_%d", eng::random().intInRange(1, 3)), 1);
        };
        // One pick serves all three slot families, so the parts match: a pick of 2 shows Tisart_2,
        // L_s_t_2 and R_s_t_2.
        auto shirt = [s] {
            for (const char* slot : {"Tisart_%d", "L_s_t_%d", "R_s_t_%d"}) setSlotsAlpha(s, slot, 0, 8, 0);
            int pick = eng::random().intInRange(0, 2);
            for (const char* slot : {"Tisart_%d", "L_s_t_%d", "R_s_t_%d"})
                setSlotAlpha(s, strf(slot, pick), 1);
        };
        // Trousers change 1 second into the round and the shirt 1 second later, so each changes
        // every 2 seconds.
        s->runAction(RepeatForever(Sequence({Delay(1), Call(trousers), Delay(1), Call(shirt)})));
    } else {
        for (const char* slot : {"goggle_%d", "Dress_%d"}) setSlotsAlpha(s, slot, 1, 8, 0);
        // Numbers 0 and 1 keep their state here, and the dress loop does not touch these families
        // afterwards.
        for (const char* slot : {"breslet_%d", "L_s_%d", "R_s_%d"}) setSlotsAlpha(s, slot, 2, 8, 0);
        // The pick may repeat the dress already on, and then that round shows no change.
        auto dress = [s] {
            setSlotsAlpha(s, "Dress_%d", 0, 8, 0);
            setSlotAlpha(s, strf("Dress_%d", eng::random().intInRange(0, 2)), 1);
        };
        s->runAction(RepeatForever(Sequence({Delay(1), Call(dress)})));
    }
}
