// What the hair spa builds from the game state: the beard, the foam cover, the colour-wash pictures
// of both characters in both settings, and the order of the chair start and the colour-wash changes.
#include <gtest/gtest.h>

#include <string>

#include "engine/strf.h"
#include "hair/ColourLayers.h"
#include "tests/hair/hair_spa_support.h"

namespace hairspatest {
namespace {

// The beard sprite exists for every style tried here. Style 0 shows the plain picture, 5 and 9
// pick the shape picture with their number, and 10 keeps the plain picture but hides the sprite.
TEST(HairSpaSetUp, BeardFollowsTheBeardStyle) {
    struct Case {
        int beardStyle;
        bool shown;
        const char* picture;
    };
    for (const Case c : {Case{0, true, "Cmn_BoyBeard0.png"}, Case{10, false, "Cmn_BoyBeard0.png"},
                         Case{5, true, "BeardS_shape5.png"}, Case{9, true, "BeardS_shape9.png"}}) {
        // A new play for every case, since the beard is chosen from the global style when the
        // scene is opened.
        HairSpaPlay p;
        BeardStyleNo = c.beardStyle;
        p.Open(false);
        EXPECT_EQ(p.spa->beard()->isVisible(), c.shown) << c.beardStyle;
        EXPECT_EQ(p.spa->beard()->file(), c.picture) << c.beardStyle;
        EXPECT_EQ(p.spa->beard()->position(), Vec2(231, 260));
    }
}

TEST(HairSpaSetUp, TheFirstVisitsFoamCoverFitsThePlainHairWhateverStyleALastRunLeft) {
    for (bool wash : {false, true}) {
        HairSpaPlay p;
        // Style 7 must count only in the colour wash. There it picks foam and hair picture 7 and
        // four colour layers; in the first visit the same value is ignored, picture 0 is used and
        // no coloured hair sprite exists.
        HairStyleNo = 7;  // a girl's style, or the boy's from an earlier run
        IsHairWash = wash;
        p.Open(false);
        EXPECT_EQ(p.spa->foamCover()->file(), wash ? "HSpa_BHWater7.png" : "HSpa_BHWater0.png");
        EXPECT_EQ(p.spa->character().hair->file(), wash ? "Cmn_BoyHair7.png" : "Cmn_BoyHair0.png");
        EXPECT_EQ(p.spa->colourLayerCount(), wash ? 4 : 0);
        EXPECT_EQ(p.spa->colouredHair() != nullptr, wash);
    }
}

TEST(HairSpaSetUp, ColourLayerCountFollowsTheHairStyle) {
    const int expected[] = {2, 3, 4, 3, 3, 4, 4, 4, 4, 4, 4, 2, 2};  // styles 0 to 12
    for (int style = 0; style <= 12; ++style) EXPECT_EQ(ColourLayerCount(style), expected[style]) << style;
    // One style for each possible count: 3 has three layers, 10 has four and 11 has two.
    for (int style : {3, 10, 11}) {
        HairSpaPlay p;
        IsHairWash = true;
        HairStyleNo = style;
        HairColorNo = 4;
        p.Open(false);
        // Stops the test on a wrong count, before the loop asks for layers by number.
        ASSERT_EQ(p.spa->colourLayerCount(), ColourLayerCount(style));
        for (int k = 1; k <= p.spa->colourLayerCount(); ++k) {
            eng::Sprite* layer = p.spa->colourLayer(k);
            // The name joins style, colour and layer, the layers counting from 1: style 3 in
            // colour 4 starts with HColor_Stl3Clr4_1.png.
            EXPECT_EQ(layer->file(), eng::strf("HColor_Stl%dClr4_%d.png", style, k));
            EXPECT_EQ(layer->parent(), p.spa->character().hair);
            EXPECT_EQ(layer->zOrder(), 1);
        }
        EXPECT_EQ(p.spa->colouredHair()->file(), eng::strf("HColor_FStl%dClr4.png", style));
    }
}

// The boy's colour wash at the basin: the dye shows until the first lather is done, then the
// coloured hair; the serum never comes.
TEST(HairSpaSetUp, BoysColourWashShowsTheDyeUntilTheFirstLatherEnds) {
    HairSpaPlay p;
    IsHairWash = true;
    HairStyleNo = 2;
    HairColorNo = 5;
    p.Open(false);
    HairSpa* s = p.spa;
    EXPECT_EQ(s->baseHair()->file(), "HColor_HGelHlight2.png");
    EXPECT_EQ(s->serum().tray->position(), kParked);
    // Style 2 has four dye layers. They and the coloured hair are separate sprites that swap
    // opacity: 255 and 0 before the lather, 0 and 255 after it.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s->colourLayer(k)->opacity(), 255);
    EXPECT_EQ(s->colouredHair()->opacity(), 0);
    p.PlayShampoo();
    p.PlayLather();
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s->colourLayer(k)->opacity(), 0);
    EXPECT_EQ(s->colouredHair()->opacity(), 255);
}

// In the chair the colour-wash changes come after the chair start, so the serum stays away and the
// gel jar stands ready.
TEST(HairSpaSetUp, BoysColourWashChairHasTheGelJarAndNoSerum) {
    // The same style is opened with and without the colour wash, so the differences come from the
    // flag alone. Either the serum tray or the gel jar is in place, and the other is kept out of
    // view.
    for (bool wash : {false, true}) {
        HairSpaPlay p;
        IsHairWash = wash;
        HairStyleNo = 4;
        p.Open(false, 2);
        HairSpa* s = p.spa;
        if (wash) {
            EXPECT_EQ(s->serum().tray->position(), kParked);
            EXPECT_EQ(s->gelJar()->position(), Vec2(653, 209));
            // The chair is a fresh scene that never saw the lather, so it has to start with the
            // result: style 4's three dye layers at 0 and the coloured hair at 255.
            for (int k = 1; k <= 3; ++k) EXPECT_EQ(s->colourLayer(k)->opacity(), 0);
            EXPECT_EQ(s->colouredHair()->opacity(), 255);
        } else {
            EXPECT_EQ(s->serum().tray->position(), Vec2(650, 244));
            EXPECT_LT(s->gelJar()->position().y, 0);
        }
        EXPECT_EQ(s->character().body->position(), Vec2(388, 238));
        EXPECT_NE(s->hourHand(), nullptr);
    }
}

// The girl has one dye layer, a child of her hair sprite, in every visit and setting. What changes
// is its picture and opacity: it shows from the start only at the basin of a colour wash. The 3 in
// the file names is the hair colour set below.
TEST(HairSpaSetUp, GirlsDyeLayerInEachVisitAndSetting) {
    struct Case {
        bool wash;
        int setting;
        const char* hair;
        const char* overlay;
        const char* dye;
        int dyeOpacity;
    };
    const Case cases[] = {
        {false, 1, "GHairSpa_Hair0.png", "GHairSpa_HairSctrd.png", "GHairColor_CreamH3.png", 0},
        {false, 2, "GHiarSpa_WetHair.png", "GHairSpa_HairSctrd.png", "GHairColor_CreamH3.png", 0},
        {true, 1, "GHairSpa_Hair0.png", "GHairSpa_HairSctrd.png", "GHairColor_CreamH3.png", 255},
        {true, 2, "GHairColor_CWethair3.png", "GHColor_Scateredhair3.png", "GHColor_HighlitedCH3.png", 0},
    };
    for (const Case& c : cases) {
        HairSpaPlay p;
        IsHairWash = c.wash;
        HairColorNo = 3;
        p.Open(true, c.setting);
        HairSpa* s = p.spa;
        // Names the table row in a failure message, because all four rows run in one test.
        const std::string where =
            std::string(c.wash ? "colour wash" : "first visit") + " setting " + std::to_string(c.setting);
        EXPECT_EQ(s->character().hair->file(), c.hair) << where;
        EXPECT_EQ(s->hairOverlay()->file(), c.overlay) << where;
        EXPECT_EQ(s->hairOverlay()->opacity(), 0) << where;
        EXPECT_EQ(s->dyeLayer()->file(), c.dye) << where;
        EXPECT_EQ(s->dyeLayer()->opacity(), c.dyeOpacity) << where;
        EXPECT_EQ(s->dyeLayer()->parent(), s->character().hair);
        EXPECT_FALSE(s->character().backHair->isVisible());
        EXPECT_EQ(s->character().body->position(), Vec2(389, 221));
        EXPECT_EQ(s->wetSpotCount(), 6);
        // The gel jar and the beard are null for the girl, so code shared by both characters must
        // check them before use.
        EXPECT_EQ(s->gelJar(), nullptr);
        EXPECT_EQ(s->beard(), nullptr);
        // Her lather changes the picture inside the same layer and keeps it at 255, unlike the
        // boy's, which fades his dye layers and shows another sprite.
        if (c.wash && c.setting == 1) {
            p.PlayShampoo();
            p.PlayLather();
            EXPECT_EQ(s->dyeLayer()->file(), "GHairColor_ColorH3.png");
            EXPECT_EQ(s->dyeLayer()->opacity(), 255);
        }
    }
}

TEST(HairSpaSetUp, BothSettingsStartBusyForHalfASecond) {
    for (int setting : {1, 2}) {
        HairSpaPlay p;
        // Setting 1 is opened with the boy and setting 2 with the girl, so one loop covers both
        // characters and both settings.
        p.Open(setting == 2, setting);
        EXPECT_TRUE(p.spa->busy());
        p.gh.advance(0.45);
        EXPECT_TRUE(p.spa->busy());
        p.gh.advance(0.1);
        EXPECT_FALSE(p.spa->busy());
        // The basin begins with step 1, the chair with step 4. The end of the busy time does not
        // arm it: at 0.55 s it is still locked, and it is armed by 1.05 s at the basin and 1.15 s
        // in the chair.
        const int first = setting == 1 ? 1 : 4;
        EXPECT_EQ(p.State(first), kStepLocked);
        p.gh.advance(setting == 1 ? 0.5 : 0.6);
        EXPECT_EQ(p.State(first), kStepArmed) << setting;
    }
}

}  // namespace
}  // namespace hairspatest
