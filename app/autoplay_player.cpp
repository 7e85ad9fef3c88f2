#include "app/autoplay_player.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace autoplay {

namespace {

constexpr int kDragFrames = 24;       // the slide from the tool to the spot
constexpr double kHintAgain = 1.2;    // a hint seen this long while the finger is down: the touch missed
constexpr int kDryMoves = 45;         // moves without a change, after some, before the finger lifts
constexpr float kStrokeLength = 150;  // a rub hint's stroke is short; a drag from the tray is long
constexpr long kSettleMoves = 25;     // moves of a scrub before changes count as the work
constexpr long kLongestScrub = 900;   // moves of one scrub before the finger lifts to read the hint again
constexpr const char* kNext = "UI_Next.png";
constexpr const char* kPlay = "MS_play.png";
constexpr const char* kCharacterPopUp = "LS_ChPop.png";
constexpr const char* kBoardPage = "LS_LPop.png";
constexpr const char* kFirstPageCaption = "LS_LVBoardTxt1.png";
constexpr const char* kChoiceBox = "Facial_FPPopBox.png";
constexpr const char* kLevelButton = "UI_Level.png";
// Item panels: the side panel with its list of items, the badge over a locked item, the panel's close
// button, what opens a panel (the make-up's tray tool, the dress-up's category icons) and the video
// pop-up's no.
constexpr const char* kItemPanel = "Dress_SidePanel.png";
constexpr const char* kLockBadge = "videoadbtn.png";
constexpr const char* kRowBack = "Dress_PBackIcon.png";
constexpr const char* kPanelClose = "Cmn_PanelClose.png";
constexpr const char* kVideoNo = "WVidAdPopBtnN.png";
const char* const kPanelOpeners[] = {"Gmake_Ptools", "Dress_BtmIcon"};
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

// The design screen the scenes are laid out on.
bool onScreen(const eng::Rect& box) {
    return box.maxX() > 0 && box.minX() < 768 && box.maxY() > 0 && box.minY() < 1024;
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
    if (state == 2) {
        // A step done: what comes next may look like what came before, and its hints start afresh.
        changes_.reset();
        itemsArea_ = {};
        lastEnd_.clear();
        fixedHints_.clear();
    }
    if (state == 2 && detourChance_ > 0 && chance(detourChance_)) detour_ = true;
}

bool Player::chance(double p) {
    return std::uniform_real_distribution<double>(0, 1)(rng_) < p;
}

void Player::sceneChanged(double now) {
    // What a scene has shown once is no news later in it; a new scene starts afresh.
    changes_.resetScene();
    steady_.clear();
    offsets_.clear();
    offsetsSeen_.clear();
    workPicture_.clear();
    workKinds_.clear();
    searched_.clear();
    lastEnd_.clear();
    fixedHints_.clear();
    pickedAt_ = -1;
    tries_.clear();
    hints_.reset();
    restUntil_ = now + 0.2;
}

std::string Player::doing() const {
    return doing_;
}

bool Player::steady(const std::string& key, eng::Vec2 at, int frames) {
    // By time, not by looks: while the player rests after a touch it does not look, and a button that
    // came meanwhile has been still all that time.
    auto [it, fresh] = steady_.try_emplace(key, at, now_);
    if (!fresh && (it->second.first - at).length() >= 1.f) it->second = {at, now_};
    return now_ - it->second.second >= frames / 60.0 - 1e-9;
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

Touch Player::swipe(eng::Vec2 from, eng::Vec2 to, const std::string& what) {
    constexpr int kSwipeFrames = 15;
    mode_ = Mode::Swiping;
    finger_ = from;
    path_.clear();
    for (int i = 1; i <= kSwipeFrames; ++i) path_.push_back(from + (to - from) * (float(i) / kSwipeFrames));
    doing_ = "swiping " + what;
    return {Touch::Down, from};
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
    now_ = now;
    hints_.observe(sight, now);
    if (hints_.visible() || mode_ == Mode::Dragging || mode_ == Mode::Scrubbing) busyUntil_ = now;
    switch (mode_) {
        case Mode::Tapping:
            mode_ = Mode::Look;
            hints_.reset();
            return {Touch::Up, finger_};
        case Mode::Dragging:
            return drag(sight, now);
        case Mode::Scrubbing:
            return scrub(sight, now);
        case Mode::Swiping:
            if (path_.empty()) return letGo(now, 1.0);
            finger_ = path_.front();
            path_.pop_front();
            return {Touch::Move, finger_};
        case Mode::Look:
            break;
    }
    changes_.idle(sight, now);
    return look(sight, now);
}

Touch Player::look(const Sight& sight, double now) {
    if (now < restUntil_) return {};
    // The video pop-up covers the scene and takes every touch, a Next or a hint beneath it included.
    if (const Seen* no = sight.top(kVideoNo)) {
        if (!steady("video", no->centre(), 20)) {
            doing_ = "waiting for the video pop-up to settle";
            return {};
        }
        return tap(no->centre(), "No of the video pop-up", now, 1.0);
    }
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
    if (Touch t = tapPanel(sight, now); t.kind != Touch::None) return t;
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
    return swipeToFirstPage(sight);
}

Touch Player::swipeToFirstPage(const Sight& sight) {
    // The board opens on the page picked last: another page in full view means the first lies to the
    // left, a swipe to the right or more away.
    constexpr float kFullPage = 300;
    const Seen* shown = nullptr;
    for (const Seen* page : sight.named(kBoardPage))
        if (page->box.size.width >= kFullPage) shown = page;
    if (const Seen* caption = sight.top(kFirstPageCaption); !shown || (caption && holds(*shown, *caption)))
        return {};
    if (!steady("other page", shown->centre(), 20)) return {};
    const float y = shown->box.minY() + shown->box.size.height * 0.15f;  // below the page's picture
    return swipe({shown->box.minX() + 40, y}, {shown->box.maxX() - 40, y},
                 "the level board towards its first page");
}

Touch Player::tapAdPopUp(const Sight& sight, double now) {
    const Seen* yes = sight.top(kAdYes);
    const Seen* no = sight.top(kAdNo);
    if (yes && no) {
        if (!steady("ad", no->centre(), 20)) return {};
        const bool leave = detourChance_ > 0 && chance(0.05);
        if (leave) ++boardTrips_;
        return tap(leave ? yes->centre() : no->centre(),
                   leave ? "Yes of the ad pop-up" : "No of the ad pop-up", now, 1.0);
    }
    if (const Seen* level = sight.top(kLevelButton); detour_ && level) {
        detour_ = false;
        return tap(level->centre(), "the Level button", now, 1.0);
    }
    return {};
}

Touch Player::tapPanel(const Sight& sight, double now) {
    // A close button at full opacity: the work of this panel is done.
    for (const Seen* close : sight.named(kPanelClose))
        if (close->alpha == 255 && close->box.maxX() <= 770 && steady("close", close->centre(), 10))
            return tap(close->centre(), "the panel's close button", now, 1.0);
    const Seen* panel = nullptr;
    for (const Seen* p : sight.named(kItemPanel))
        if (p->box.maxX() <= 770) panel = p;  // in view, not waiting off the right edge
    if (!panel) pickedAt_ = -1;
    if (panel) {
        // After a pick the panel's work follows (a hint, the Next button, its close button): give it time.
        // A new pick would start the panel's work over: only when no hint has come for a while.
        if (!steady("panel", panel->centre(), 20) || (pickedAt_ >= 0 && now - pickedAt_ < 4) ||
            now - busyUntil_ < 2.5)
            return {};
        std::vector<const Seen*> free;
        auto badges = sight.named(kLockBadge);
        for (const Seen& s : sight.all()) {
            if (s.alpha < kFaintAlpha || s.picture == kItemPanel || s.picture == kRowBack ||
                s.picture == kLockBadge || s.picture == kPanelClose || !holds(*panel, s) ||
                s.box.size.width < 40 || s.box.size.height < 40)
                continue;
            bool locked = false;
            for (const Seen* b : badges) locked = locked || holds(s, *b);
            if (!locked) free.push_back(&s);
        }
        if (free.empty()) return {};
        std::uniform_int_distribution<std::size_t> pick(0, free.size() - 1);
        const Seen* item = free[pick(rng_)];
        pickedAt_ = now;
        return tap(item->centre(), "an item in the panel (" + item->picture + ")", now, 1.5);
    }
    // No panel in view: open one, the one tried least first (one that opened before does nothing now).
    const Seen* best = nullptr;
    int fewest = 1 << 30;
    for (const Seen& s : sight.all())
        for (const char* opener : kPanelOpeners) {
            if (s.picture.rfind(opener, 0) != 0 || s.alpha < kFaintAlpha || !onScreen(s.box) ||
                !steady("open " + s.picture, s.centre(), 30))
                continue;
            const int tried = tries_[keyOf(s.centre())];
            if (tried < fewest) {
                fewest = tried;
                best = &s;
            }
        }
    if (!best) return {};
    ++tries_[keyOf(best->centre())];
    return tap(best->centre(), "what opens a panel (" + best->picture + ")", now, 1.5);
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
    // A hint that points at the next item moves on as the work goes; one that always points at the
    // same spot says nothing new after a lift, so there the finger scrubs on instead of lifting.
    const long key = keyOf(r.from);
    const bool stroke = (r.to - r.from).length() < kStrokeLength;
    if (auto last = lastEnd_.find(key);
        stroke && last != lastEnd_.end() && (last->second - r.to).length() < 3)
        fixedHints_.insert(key);
    lastEnd_[key] = r.to;
    const eng::Vec2 down = r.from + retryOffset(r.from);
    auto learned = offsets_.find(keyOf(r.from));
    const eng::Vec2 target = r.to + (learned != offsets_.end() ? learned->second : eng::Vec2{});
    path_.clear();
    for (int i = 1; i <= kDragFrames; ++i) path_.push_back(down + (target - down) * (float(i) / kDragFrames));
    mode_ = Mode::Dragging;
    stepMoved_ = false;
    chased_.clear();
    chasedAt_ = 0;
    workPicture_.clear();
    finger_ = down;
    hints_.reset();
    doing_ = "dragging from " + point(r.from) + " to " + point(r.to) + ", where the hint points";
    return {Touch::Down, down};
}

void Player::sweep(const eng::Rect& area, eng::Vec2 offset) {
    constexpr float kMargin = 30, kRow = 12;
    const float x0 = area.minX() - kMargin + offset.x, x1 = area.maxX() + kMargin + offset.x;
    bool leftToRight = true;
    for (float y = area.minY() - kMargin + offset.y; y <= area.maxY() + kMargin + offset.y; y += kRow) {
        for (float i = 0; i <= (x1 - x0) / kRow; ++i)
            path_.push_back({leftToRight ? x0 + i * kRow : x1 - i * kRow, y});
        leftToRight = !leftToRight;
    }
}

void Player::learnOffset(long key, eng::Vec2 offset) {
    // The finger is a move or two ahead of the change it made, and a wide tip changes items all round
    // it: the middle of the offsets seen is the tip, a stray one is not.
    std::vector<eng::Vec2>& seen = offsetsSeen_[key];
    seen.push_back(offset);
    if (seen.size() > 15) seen.erase(seen.begin());
    std::vector<float> xs, ys;
    for (eng::Vec2 o : seen) {
        xs.push_back(o.x);
        ys.push_back(o.y);
    }
    std::nth_element(xs.begin(), xs.begin() + long(xs.size() / 2), xs.end());
    std::nth_element(ys.begin(), ys.begin() + long(ys.size() / 2), ys.end());
    offsets_[key] = tipOffset_ = {xs[xs.size() / 2], ys[ys.size() / 2]};
}

void Player::forgetOffset(long key) {
    offsets_.erase(key);
    offsetsSeen_.erase(key);
}

bool Player::chase(const Sight& sight) {
    // Nothing more counts round here, yet items like those the work changed are still shown elsewhere
    // (bubbles left on the far side of the head): the tip goes to the nearest of them, each once.
    if (workPicture_.empty()) return false;
    const eng::Vec2 tip = finger_ - tipOffset_;
    const Seen* best = nullptr;
    for (const Seen* s : sight.named(workPicture_))
        if (!chased_.count(keyOf(s->centre())) &&
            (!best || (s->centre() - tip).length() < (best->centre() - tip).length()))
            best = s;
    if (!best) return false;
    chased_.insert(keyOf(best->centre()));
    const eng::Vec2 to = best->centre() + tipOffset_;
    constexpr int kGlide = 12;
    for (int i = 1; i <= kGlide; ++i) path_.push_back(finger_ + (to - finger_) * (float(i) / kGlide));
    scrubber_.moveTo(to);
    chasedAt_ = scrubber_.moves();
    doing_ = "going after " + workPicture_ + " at " + point(best->centre()) + ", like those the work changed";
    return true;
}

void Player::grow(eng::Rect& area, eng::Vec2 p) {
    if (area.empty()) {
        area = {p.x, p.y, 0.01f, 0.01f};
        return;
    }
    const float x0 = std::min(area.minX(), p.x), y0 = std::min(area.minY(), p.y);
    const float x1 = std::max(area.maxX(), p.x), y1 = std::max(area.maxY(), p.y);
    area = {x0, y0, x1 - x0, y1 - y0};
}

Touch Player::drag(const Sight& sight, double now) {
    if (path_.empty()) {
        swept_ = false;
        mode_ = Mode::Scrubbing;
        auto searched = searched_.find(keyOf(dragFrom_));
        const bool learned = offsets_.count(keyOf(dragFrom_)) > 0;
        scrubber_.begin(finger_, !learned && searched != searched_.end() ? searched->second : 0);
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
    // The first moves show the tool's own effects starting (water, lather): no news of the work, unless
    // an item comes or goes of a kind the work changed before (the rinse starts at once).
    const bool fresh = changes_.novel(sight);
    const auto item = changes_.where();
    const bool gone = fresh && item && changes_.whereGone();
    const bool settling =
        scrubber_.moves() < kSettleMoves && !(item && workKinds_.count(changes_.whereName()));
    if (fresh && !settling) {
        scrubber_.counted(finger_);
        // The tool's working tip sits where the item changed; the hint points at such items.
        if (item) {
            learnOffset(keyOf(dragFrom_), finger_ - *item);
            grow(itemsArea_, *item);
            // The work takes items away: those of the kind still shown elsewhere can be gone after.
            // Items it brings in show nowhere before they come.
            workPicture_ = gone ? changes_.whereName() : "";
            workKinds_.insert(changes_.whereName());
        } else if (offsetsSeen_[keyOf(dragFrom_)].empty()) {
            offsets_[keyOf(dragFrom_)] = scrubber_.centre() - dragTo_;
        }
        tries_.erase(keyOf(dragFrom_));
    }
    const long key = keyOf(dragFrom_);
    // Rubbing at a fixed hint, the last items can hide (not yet shown): sweep the whole area where the
    // others came, row by row, once the rings find nothing more.
    if (!path_.empty()) {
        finger_ = path_.front();
        path_.pop_front();
        return {Touch::Move, finger_};
    }
    if (fixedHints_.count(key) && scrubber_.counts() > 0 && scrubber_.movesSinceCount() > 3 * kDryMoves &&
        !swept_ && !itemsArea_.empty()) {
        swept_ = true;
        sweep(itemsArea_, tipOffset_);
        doing_ = "sweeping the area where the work counted";
        return scrub(sight, now);
    }
    if (scrubber_.counts() > 0) {
        searched_.erase(key);
        if (scrubber_.movesSinceCount() > kDryMoves && !fixedHints_.count(key)) {
            if (chase(sight)) return scrub(sight, now);
            return letGo(now, 0.1);
        }
        // Changes that keep coming while the step never moves on are not the work.
        if (scrubber_.moves() - chasedAt_ > kLongestScrub && !fixedHints_.count(key)) {
            forgetOffset(key);
            return letGo(now, 0.1);
        }
    } else {
        // A learned spot that gives nothing this time was learned from a change that was not the work.
        if (scrubber_.moves() == kDryMoves) forgetOffset(key);
        searched_[key] = scrubber_.radius();
    }
    if (scrubber_.exhausted()) {
        forgetOffset(key);
        searched_.erase(key);
        return letGo(now, 0.1);
    }
    finger_ = scrubber_.next();
    doing_ = "scrubbing around " + point(scrubber_.centre()) + " (radius " +
             std::to_string(int(scrubber_.radius())) + ") after a drag from " + point(dragFrom_) + " to " +
             point(dragTo_) + ", where the hint points";
    return {Touch::Move, finger_};
}

}  // namespace autoplay
