// The level screen: the character choice (LSCENENO 1) or the level board of the chosen character
// (LSCENENO 2), four pages with a looping preview each. A board pick opens its activity directly.
#pragma once

#include <memory>
#include <string_view>

#include "engine/button.h"
#include "engine/layer.h"
#include "engine/page_view.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "engine/widget.h"
#include "shell/LevelOrder.h"

class LevelScreen : public eng::Layer {
  public:
    static eng::ScenePtr createScene();
    static std::unique_ptr<LevelScreen> create();
    // The scene class a board page opens for the character, or null for none.
    static const char* SceneForPage(int charNo, int page);

    bool init() override;
    bool onTouchBegan(eng::Touch& touch);
    void onTouchMoved(eng::Touch& touch) {}
    void onTouchEnded(eng::Touch& touch) {}
    void onKeyReleased(int keyCode);
    void onButtonClicked(eng::Node* sender, eng::TouchEventType type);

    // The pictures of one page's preview (those a page does not use stay null).
    struct Preview {
        eng::Sprite* chair = nullptr;
        eng::Sprite* character = nullptr;
        eng::Sprite* eyes = nullptr;  // the girl's; the boy's eyes are part of his picture
        eng::Sprite* hair = nullptr;
        eng::Sprite* lips = nullptr;
        eng::Sprite* dust = nullptr;
        eng::Sprite* mask = nullptr;
        eng::Sprite* beard = nullptr;
        eng::Sprite* beardTop = nullptr;
        eng::Sprite* tool = nullptr;
        eng::Sprite* steam = nullptr;
        eng::Sprite* basin = nullptr;
        eng::Sprite* bubble = nullptr;
        eng::Sprite* water = nullptr;
        eng::Sprite* backHair = nullptr;
        eng::Sprite* capBack = nullptr;
        eng::Sprite* capFront = nullptr;
        eng::Sprite* roller = nullptr;
        eng::Sprite* rollerHair = nullptr;
        eng::Sprite* shadow1 = nullptr;
        eng::Sprite* shadow2 = nullptr;
        eng::Sprite* lipstick = nullptr;
        eng::Sprite* lipColour = nullptr;
        eng::Skeleton* skeleton = nullptr;
    };

  private:
    void BuildCharacterChoice();
    void BuildBoard();
    // The caption picture number of the board page that opens the scene.
    static int CaptionOf(std::string_view scene);
    void BuildPreview(int page, eng::Button* button);
    void BuildFacialPreview(Preview& p, eng::Button* button);
    void BuildBoyBeardPreview(Preview& p, eng::Button* button);
    void BuildBoyHairSpaPreview(Preview& p, eng::Button* button);
    void BuildGirlHairSpaPreview(Preview& p, eng::Button* button);
    void BuildGirlMakeUpPreview(Preview& p, eng::Button* button);
    void BuildDressUpPreview(Preview& p, eng::Button* button);
    void BuildCommonPreview(Preview& p, eng::Button* button, bool facial);
    void EyesClosed(Preview& p, bool closed);
    void GoHome();
    bool PickCharacter(eng::Touch& touch, int index);
    void DisablePageView();

    eng::Size visibleSize_;
    eng::Sprite* bg_ = nullptr;
    bool busy_ = false;
    eng::Sprite* home_ = nullptr;
    eng::Sprite* more_ = nullptr;
    eng::Sprite* tag_ = nullptr;
    eng::Sprite* pop_[3] = {};  // index 1 boy, 2 girl
    eng::Sprite* name_[3] = {};
    eng::Sprite* character_[3] = {};
    eng::Sprite* light_[3] = {};
    eng::Sprite* pageLight_[kBoardPages + 1] = {};  // pages 1 to kBoardPages
    eng::PageView* pageView_ = nullptr;
    eng::Button* pageButton_[kBoardPages + 1] = {};
    eng::Sprite* board_[kBoardPages + 1] = {};
    eng::Sprite* caption_[kBoardPages + 1] = {};
    Preview preview_[kBoardPages + 1];
};
