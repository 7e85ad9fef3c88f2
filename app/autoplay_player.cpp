#include "app/autoplay_player.h"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace autoplay {

namespace {

constexpr int kDragFrames = 24;      // the slide from the tool to the spot
constexpr double kHintAgain = 1.2;   // a hint seen this long while the finger is down: the touch missed
constexpr int kDryMoves = 45;        // moves without a change, after some, before the finger lifts
constexpr long kLongestScrub = 900;  // moves of one scrub before the finger lifts to read the hint again
constexpr const char* kNext = "UI_Next.png";
constexpr const char* kPlay = "MS_play.png";
constexpr const char* kCharacterPopUp = "LS_ChPop.png";
constexpr const char* kBoardPage = "LS_LPop.png";
constexpr const char* kFirstPageCaption = "LS_LVBoardTxt1.png";
constexpr const char* kChoiceBox = "Facial_FPPopBox.png";
constexpr const char* kLevelButton = "UI_Level.png";
constexpr const char* kAdYes = "Ad_Yes.png";
constexpr const char* kAdNo = "Ad_No.png";

long keyOf(eng::Vec2 p) {
    return std::lround(p.x / 20) * 100000 + std::lround(p.y / 20);
}

std::string point(eng::Vec2 p) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}

bool holds(const Seen& outer, const Seen& inner) {
    return outer.box.contains(inner.centre());
}

}  // namespace

Player::Player(int character, std::uint32_t seed) : character_(character), rng_(seed) {}

void Player::stepChanged(int step, int state) {
    if (state == 1) return;  // the tool was taken: the work itself has still to be done
    stepMoved_ = true;
    tries_.clear();
    if (state == 2 && detourChance_ > 0 && chance(detourChance_)) detour_ = true;
}

bool Player::chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng_) < p;
}

void Player::sceneChanged(double now) {
    // What a scene has shown once is no news later in it; a new scene starts afresh.
    changes_.reset();
    steady_.clear();
    offsets_.clear();
    tries_.clear();
    hints_.reset();
    restUntil_ = now + 0.2;
}

std::string Player::doing() const {
    return doing_;
}

bool Player::steady(const std::string& key, eng::Vec2 at, int frames) {
    auto [it, fresh] = steady_.try_emplace(key, at, 0);
    if (!fresh) {
        if ((it->second.first - at).length() < 1.f)
            ++it->second.second;
        else
            it->second = {at, 0};
    }
    return it->second.second >= frames;
}

eng::Vec2 Player::retryOffset(eng::Vec2 p) {
    // Each further try at a point that did nothing touches a little beside it, turning round it.
    const int n = tries_[keyOf(p)]++;
    if (n == 0) return {};
    const double angle = n * 2.4;
    const float r = 8.f * float(1 + n / 6);
    return {float(r * std::cos(angle)), float(r * std::sin(angle))};
}

Touch Player::tap(eng::Vec2 at, const std::string& what, double now, double rest) {
    mode_ = Mode::Tapping;
    finger_ = at;
    restUntil_ = now + rest;
    doing_ = "tapping " + what + " at " + point(at);
    return {Touch::Down, at};
}

Touch Player::letGo(double now, double rest) {
    mode_ = Mode::Look;
    restUntil_ = now + rest;
    if (rest > 0) hints_.reset();
    return {Touch::Up, finger_};
}

Touch Player::hold(double now) {
    hints_.reset();
    if (mode_ == Mode::Look) return {};
    return letGo(now, 0.2);
}

Touch Player::decide(const Sight& sight, double now) {
    hints_.observe(sight, now);
    switch (mode_) {
        case Mode::Tapping:
            mode_ = Mode::Look;
            hints_.reset();
            return {Touch::Up, finger_};
        case Mode::Dragging:
            return drag(sight, now);
        case Mode::Scrubbing:
            return scrub(sight, now);
        case Mode::Look:
            break;
    }
    return look(sight, now);
}

Touch Player::look(const Sight& sight, double now) {
    if (now < restUntil_) return {};
    if (Touch t = tapShellButton(sight, now); t.kind != Touch::None) return t;
    if (Touch t = tapAdPopUp(sight, now); t.kind != Touch::None) return t;
    const HintReading r = hints_.reading();
    if (r.kind == HintReading::Tap)
        return tap(r.from + retryOffset(r.from), "where the tap hint pulses", now, 0.5);
    if (r.kind == HintReading::Drag) return startDrag(r, now);
    if (r.kind == HintReading::Unsure) {
        doing_ = "watching the hint";
        return {};
    }
    if (Touch t = tapPopUpBox(sight, now); t.kind != Touch::None) return t;
    doing_ = "waiting: no hint, pop-up or button to touch shows";
    return {};
}

Touch Player::tapShellButton(const Sight& sight, double now) {
    if (const Seen* next = sight.top(kNext); next && steady("next", next->centre(), 20)) {
        ++nextTaps_;
        return tap(next->centre(), "the Next button", now, 2.0);
    }
    if (const Seen* play = sight.top(kPlay); play && play->box.size.width >= 170)
        return tap(play->centre(), "the play button", now, 1.0);
    auto popUps = sight.named(kCharacterPopUp);
    if (popUps.size() == 2) {
        const std::string face = "LS_ChSechar" + std::to_string(character_) + "_";
        const std::string name = "LS_ChName" + std::to_string(character_) + ".png";
        for (const Seen* popUp : popUps)
            for (const Seen& s : sight.all())
                if ((s.picture.rfind(face, 0) == 0 || s.picture == name) && holds(*popUp, s)) {
                    if (!steady("character", popUp->centre(), 15)) return {};
                    return tap(popUp->centre(), character_ == 1 ? "the boy" : "the girl", now, 1.0);
                }
    }
    const Seen* caption = sight.top(kFirstPageCaption);
    for (const Seen* page : sight.named(kBoardPage))
        if (caption && holds(*page, *caption) && steady("board", page->centre(), 20))
            return tap(page->centre(), "the first board page", now, 1.0);
    return {};
}

Touch Player::tapAdPopUp(const Sight& sight, double now) {
    const Seen* yes = sight.top(kAdYes);
    const Seen* no = sight.top(kAdNo);
    if (yes && no) {
        if (!steady("ad", no->centre(), 20)) return {};
        const bool leave = detourChance_ > 0 && chance(0.05);
        return tap(leave ? yes->centre() : no->centre(),
                   leave ? "Yes of the ad pop-up" : "No of the ad pop-up", now, 1.0);
    }
    if (const Seen* level = sight.top(kLevelButton); detour_ && level) {
        detour_ = false;
        return tap(level->centre(), "the Level button", now, 1.0);
    }
    return {};
}

Touch Player::tapPopUpBox(const Sight& sight, double now) {
    auto boxes = sight.named(kChoiceBox);
    if (boxes.size() < 2 || !steady("boxes", boxes.front()->centre(), 15)) return {};
    std::uniform_int_distribution<std::size_t> pick(0, boxes.size() - 1);
    const Seen* box = boxes[pick(rng_)];
    return tap(box->centre(), "a box of the choice pop-up", now, 1.0);
}

Touch Player::startDrag(const HintReading& r, double now) {
    dragFrom_ = r.from;
    dragTo_ = r.to;
    const eng::Vec2 down = r.from + retryOffset(r.from);
    auto learned = offsets_.find(keyOf(r.from));
    const eng::Vec2 target = r.to + (learned != offsets_.end() ? learned->second : eng::Vec2{});
    path_.clear();
    for (int i = 1; i <= kDragFrames; ++i) path_.push_back(down + (target - down) * (float(i) / kDragFrames));
    mode_ = Mode::Dragging;
    stepMoved_ = false;
    finger_ = down;
    hints_.reset();
    doing_ = "dragging from " + point(r.from) + " to " + point(r.to) + ", where the hint points";
    return {Touch::Down, down};
}

Touch Player::drag(const Sight& sight, double now) {
    if (path_.empty()) {
        mode_ = Mode::Scrubbing;
        scrubber_.begin(finger_);
        changes_.novel(sight);
        return scrub(sight, now);
    }
    finger_ = path_.front();
    path_.pop_front();
    return {Touch::Move, finger_};
}

Touch Player::scrub(const Sight& sight, double now) {
    if (stepMoved_) return letGo(now, 0.2);
    if (hints_.visible() && hints_.seenFor() >= kHintAgain) return letGo(now, 0);
    if (changes_.novel(sight)) {
        scrubber_.counted(finger_);
        offsets_[keyOf(dragFrom_)] = scrubber_.centre() - dragTo_;
        tries_.erase(keyOf(dragFrom_));
    }
    if (scrubber_.counts() > 0 && scrubber_.movesSinceCount() > kDryMoves) return letGo(now, 0.1);
    // A learned spot that gives nothing this time was learned from a change that was not the work.
    if (scrubber_.counts() == 0 && scrubber_.moves() == kDryMoves) offsets_.erase(keyOf(dragFrom_));
    if (scrubber_.exhausted() || scrubber_.moves() > kLongestScrub) {
        offsets_.erase(keyOf(dragFrom_));
        return letGo(now, 0.1);
    }
    finger_ = scrubber_.next();
    doing_ = "scrubbing around " + point(scrubber_.centre()) + " (radius " +
             std::to_string(int(scrubber_.radius())) + ") after a drag from " + point(dragFrom_) + " to " +
             point(dragTo_) + ", where the hint points";
    return {Touch::Move, finger_};
}

}  // namespace autoplay
