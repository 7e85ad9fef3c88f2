/*
 * Helpers that let tests play an activity as a finger would: they turn node positions into the
 * activity's own coordinates, send touches there, and count the hints, bursts and looping sounds
 * that result. Touches go through the game host in layer coordinates, so points found in a list or
 * a nested node are first converted through world space. The driver keeps the last touch point in
 * finger.
 */
#include "tests/support/game/ActivityDriver.h"

#include <algorithm>

#include "engine/particles.h"
#include "engine/progress_bar.h"
#include "engine/scroll_view.h"
#include "engine/sprite.h"

namespace gametest {

using eng::Node;
using eng::Vec2;

// Gives an empty name for null and for a node that is not a sprite, since the cast yields null for
// both.
std::string PictureOf(const Node* n) {
    auto* s = dynamic_cast<const eng::Sprite*>(n);
    return s ? s->file() : std::string();
}

void RevealItem(GameHost& gh, const ItemPanels& panels, const Node& layer, int c, int k) {
    eng::ScrollView* list = panels.list(c);
    // Measured anew on each call, because a drag moves the button within the list.
    auto centreInList = [&] {
        return list->convertToNodeSpace(panels.button(c, k)->convertToWorldSpace({65, 65})).y;
    };
    for (int tries = 0; tries < 5; ++tries) {
        const float y = centreInList();
        if (y >= 75 && y <= 375) return;
        // Aims 20 past the edge of the visible band, so the item ends inside it. At y -100 the
        // drag is 195 and the item lands at 95; at y 500 it is -145 and lands at 355. The cap of
        // 400 means far items take several drags.
        const float by = y < 75 ? std::min(75 - y + 20, 400.0f) : std::max(375 - y - 20, -400.0f);
        // Starting at 25 for an upward drag and at 425 for a downward one keeps even a full 400
        // between those two points.
        const float from = by > 0 ? 25 : 425;
        const Vec2 a = layer.convertToNodeSpace(list->convertToWorldSpace({75, from}));
        const Vec2 b = layer.convertToNodeSpace(list->convertToWorldSpace({75, from + by}));
        gh.dragL(a.x, a.y, b.x, b.y, 0.2, 12);
        gh.upL(b.x, b.y);
    }
    // FAIL only returns from this function; the calling test goes on unless it checks for a fatal
    // failure.
    FAIL() << "item " << k << " cannot be scrolled into view";
}

::testing::AssertionResult ActivityDriver::WaitArmed(int n, double timeout) {
    // A negative timeout stands for the one in the arming settings.
    const bool armed = WaitFor(n, kStepArmed, timeout < 0 ? arming_.timeout : timeout);
    if (armed && arming_.thenAFrame) gh.step();
    if (!armed) return ::testing::AssertionFailure() << "step " << n << " never armed";
    return ::testing::AssertionSuccess();
}

Vec2 ActivityDriver::At(const Node* n) const {
    // A node's position is in its parent's space, so the parent does the conversion and the node
    // must have one.
    return activity_->convertToNodeSpace(n->parent()->convertToWorldSpace(n->position()));
}

Vec2 ActivityDriver::CentreOf(const Node& n) const {
    return activity_->convertToNodeSpace(testkit::TestHost::centreOf(n));
}

void ActivityDriver::Down(Vec2 p) {
    gh.downL(p.x, p.y);
    finger = p;
}

void ActivityDriver::Move(Vec2 p) {
    gh.moveL(p.x, p.y);
    finger = p;
}

void ActivityDriver::TapNode(const Node& n) {
    Down(CentreOf(n));
    Up();
}

void ActivityDriver::MoveTimes(Vec2 p, int times) {
    // Alternates between p and a point one unit to the right, so that each move differs from the
    // last. Three moves give p, p + 1, p.
    for (int i = 0; i < times; ++i) Move(i % 2 ? p + Vec2{1, 0} : p);
}

void ActivityDriver::MoveStill(Vec2 p, int times) {
    // Repeats the same point, for moves that cover no distance.
    for (int i = 0; i < times; ++i) Move(p);
}

float ActivityDriver::Bar() const {
    return activity_->progressBar()->percentage();
}

int ActivityDriver::Hints() const {
    int n = 0;
    for (const Node* c : activity_->children()) n += c->tag() == kHintTag;
    return n;
}

// The position is compared exactly, so p must be the very point the burst was given.
int ActivityDriver::BurstsAt(Vec2 p) const {
    int n = 0;
    for (const Node* c : activity_->children())
        n += c->zOrder() == 50 && dynamic_cast<const eng::ParticleEffect*>(c) && c->position() == p;
    return n;
}

int ActivityDriver::LoopsPlaying() {
    int n = 0;
    // The background music loops too and is left out, so 0 means that no activity sound is
    // looping.
    for (const auto& [id, sound] : gh.audio().sounds())
        n += sound.loop && sound.state == eng::RecordingAudio::State::Playing && sound.file != "BGMUSIC.mp3";
    return n;
}

bool ActivityDriver::LoopPlaying(const std::string& file) {
    for (const auto& [id, sound] : gh.audio().sounds())
        if (sound.file == file && sound.loop && sound.state == eng::RecordingAudio::State::Playing)
            return true;
    return false;
}

}  // namespace gametest
