/*
 * Passes scene changes on to the stage only while the asking node's scene is active. The calls
 * that open a scene go through makeIfActive, and a null result leaves the stage untouched and
 * returns false.
 */
#include "shell/SceneRequest.h"

#include "engine/stage.h"

bool IsSceneActive(const eng::Node* from) {
    // The stage's existence is checked before get(), and a node outside any scene counts as
    // inactive.
    if (!from || !eng::Stage::exists()) return false;
    const eng::Scene* scene = from->scene();
    return scene && eng::Stage::get().isActive(scene);
}

namespace {

eng::ScenePtr makeIfActive(const eng::Node* from, const SceneMaker& make) {
    // Checked before make() runs, so a refused request builds no scene and causes none of its side
    // effects.
    if (!make || !IsSceneActive(from)) return nullptr;
    return make();
}

}  // namespace

bool ReplaceSceneFrom(const eng::Node* from, const SceneMaker& make, float fadeSeconds) {
    auto next = makeIfActive(from, make);
    if (!next) return false;
    eng::Stage::get().replaceScene(std::move(next), fadeSeconds);
    return true;
}

bool ReplaceAllScenesFrom(const eng::Node* from, const SceneMaker& make, float fadeSeconds) {
    auto next = makeIfActive(from, make);
    if (!next) return false;
    eng::Stage::get().replaceAllScenes(std::move(next), fadeSeconds);
    return true;
}

bool PushSceneFrom(const eng::Node* from, const SceneMaker& make) {
    auto next = makeIfActive(from, make);
    if (!next) return false;
    eng::Stage::get().pushScene(std::move(next));
    return true;
}

bool PopSceneFrom(const eng::Node* from) {
    if (!IsSceneActive(from)) return false;
    eng::Stage::get().popScene();
    return true;
}
