// What the player sees: in each scene's end-to-end replay, both characters, the screen around a
// step's target once the step is done differs clearly from the screen when the step was armed. The
// "after" picture is taken a moment after completion, once the hand tool has flown home; hints and
// particles are left out of both pictures, since they come and go on their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/replay_host.h"
#include "app/replay_script.h"
#include "app/salon_options.h"
#include "engine/particles.h"
#include "engine/sdl/offscreen_canvas.h"
#include "engine/sprite.h"
#include "frame/ActivityScene.h"
#include "hair/HairSpa.h"
#include "tests/e2e/pixel_difference.h"

namespace {

const std::string kE2e = SALON_E2E_DIR;
constexpr int kCanvasW = 540, kCanvasH = 960;  // the default screen at half size
constexpr double kSettle = 0.6;                // the hand tool's flight home (0.5 s) and a frame or two
constexpr float kMargin = 10;                  // design units around the target area
constexpr double kClear = 0.08;                // the share of changed cells that a player cannot miss

// A row of the table: where a step's work shows, when not around its target area (a layer box: left,
// bottom, width, height), or why it does not show by design.
struct Row {
    const char* scene;
    int step;
    eng::Rect region;         // empty: the target area (or the rub markers) grown by kMargin
    const char* invisible;    // non-null: the step changes nothing a player sees, and why
    int markers = 0;          // > 0: the region is around rub markers 1..markers, not the target
    double settle = kSettle;  // how long after completion the picture is taken
    bool poured = false;      // the region is around the blob this bottle tap pours onto the hair
    int nth = 0;              // > 0: the row holds for that completion of the step alone (1 the first)
};

// clang-format off
const std::vector<Row> kTable = {
    // make-up: the brushes rub over markers on the cheeks, the lips, the lids and along the eyes; the
    // eyeliner's brush is almost home before the eyes blink again
    {"MakeUp", 1, {}, nullptr, 2},
    {"MakeUp", 2, {}, nullptr, 1},
    {"MakeUp", 3, {}, nullptr, 2},
    {"MakeUp", 4, {}, nullptr, 2, 0.45},
    // the extractor presses the pimples under five markers; the scissors cut at two
    {"BoyFaceSpa", 3, {}, nullptr, 5},
    {"GirlHairCut", 6, {}, nullptr, 2},
    // a new layer in the pop-up's bowl fades in: the picture is taken once it has
    {"BoyHairColor", 3, {}, nullptr, 0, 2.0},
    {"BoyHairColor", 4, {}, nullptr, 0, 2.0},
    {"BoyHairColor", 8, {}, nullptr, 0, 1.4},  // before the pop-up closes
    {"BoyFacial", 9, {}, nullptr, 0, 2.0},
    {"BoyFacial", 11, {}, nullptr, 0, 2.0},
    {"BoyFacial", 12, {}, nullptr, 0, 2.0},
    {"BoyFacial", 13, {}, nullptr, 0, 2.0},
    {"GirlHairColor", 3, {}, nullptr, 0, 2.0},
    {"GirlHairColor", 4, {}, nullptr, 0, 2.0},
    {"GirlHairColor", 8, {}, nullptr, 0, 1.4},
    {"GirlFacial", 2, {}, nullptr, 0, 2.0},
    {"GirlFacial", 4, {}, nullptr, 0, 2.0},
    {"GirlFacial", 11, {}, nullptr, 0, 2.0},
    {"GirlFacial", 14, {}, nullptr, 0, 2.0},
    // each bottle tap pours a blob onto the hair beside the bottle: it has grown 1.1 s after the tap
    {"BoyHairSpa", 31, {}, nullptr, 0, 1.2, true},
    {"BoyHairSpa", 33, {}, nullptr, 0, 1.2, true},
    {"GirlHairSpa", 31, {}, nullptr, 0, 1.2, true},
    {"GirlHairSpa", 33, {}, nullptr, 0, 1.2, true},
    {"GirlHairSpa", 35, {}, nullptr, 0, 1.2},
    // invisible by design
    {"BoyFaceSpa", 1, {}, "the boy shows no stray brow hairs (all at opacity 0): the tweezer has nothing to pluck"},
    {"BoyFaceSpa", 10, {}, "a tap on the gel tube: its work shows at the gel taps on the face that follow"},
    {"BoyBeardStyle", 31, {}, "a tap on the gel tube: its work shows at the gel taps on the beard that follow"},
    {"BoyBeardStyle", 10, {}, "a tap on the gel tube: its work shows at the gel taps on the face that follow"},
    {"GirlHairCut", 7, {}, "a tap on the gel tube: its work shows at the gel taps on the hair that follow"},
    {"BoyHairSpa", 3, {}, "the conditioner is carried to the hair: its work shows at the bottle taps that follow"},
    {"GirlHairSpa", 3, {}, "the conditioner is carried to the hair: its work shows at the bottle taps that follow"},
    {"GirlHairStyle", 32, {}, "in part by design: a side's three sections hang 5 to 15 units apart, so the "
                              "second and third add little to the first"},
    {"BoyFaceSpa", 6, {}, "the steamer's work is its steam, a particle that stops as the step ends"},
    {"BoyHairSpa", 5, {}, "the boy's dryer only counts its moves on the bar: the towel has dried his hair already, "
                          "and the hot cap coming in shows the step is over"},
    {"GirlHairStyle", 33, {}, "the first side's pull only carries the curler across; the curls show on the hair "
                              "when the second side is done", 0, kSettle, false, 1},
    // the scene's water drops only glint now and then (each shows for half a second, then fades), so
    // drops the spray brings or a towel or the dryer takes away show or not by the moment
    {"BoyHairStyle", 1, {}, "the spray's drops on the hair only glint now and then: see above"},
    {"BoyHairStyle", 2, {}, "the dryer takes away drops that only glint now and then: see above"},
    {"BoyBeardStyle", 9, {}, "the towel dries drops that only glint now and then: see above"},
    {"BoyHairColor", 31, {}, "the colour pick: its colour shows in the bowl's layers and on the hair later"},
    {"GirlHairColor", 31, {}, "the colour pick: its colour shows in the bowl's layers and on the hair later"},
    {"BoyFacial", 2, {}, "the face-pack pick: its ingredients show in the bowl as they are added"},
};
// clang-format on

// The row for the nth completion of a step in its activity: one for that completion, else one for all.
const Row* rowFor(const std::string& scene, int step, int nth) {
    const Row* any = nullptr;
    for (const Row& r : kTable) {
        if (scene != r.scene || step != r.step) continue;
        if (r.nth == nth) return &r;
        if (r.nth == 0 && !any) any = &r;
    }
    return any;
}

struct Result {
    std::string scene;
    int step = 0;
    double armedAt = 0, doneAt = 0;
    eng::Rect region;
    double share = 0;
    const char* invisible = nullptr;
};

eng::Rect joined(eng::Rect a, eng::Rect b) {
    float x0 = std::min(a.origin.x, b.origin.x), y0 = std::min(a.origin.y, b.origin.y);
    float x1 = std::max(a.origin.x + a.size.width, b.origin.x + b.size.width);
    float y1 = std::max(a.origin.y + a.size.height, b.origin.y + b.size.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

ActivityScene* runningActivity(eng::Stage& stage) {
    eng::Scene* s = stage.runningScene();
    return s && s->childCount() ? dynamic_cast<ActivityScene*>(s->children().front()) : nullptr;
}

// Hints (the pointing hand) and particles (a pick's burst of stars) are hidden while the picture is
// drawn: they come and go on their own, and the check is about what a step leaves behind.
void collectPassing(eng::Node* n, std::vector<eng::Node*>& out) {
    for (eng::Node* c : n->children()) {
        auto* s = dynamic_cast<eng::Sprite*>(c);
        const bool hint = s && s->file() == "Indication.png";
        if ((hint || dynamic_cast<eng::ParticleEffect*>(c)) && c->isVisible()) out.push_back(c);
        collectPassing(c, out);
    }
}

class StepWatch {
  public:
    explicit StepWatch(replay::RunOptions options) : host_(std::move(options)) {
        host_.onStepChange = [this](double time, int step, int state) { changed(time, step, state); };
        host_.onFrame = [this](double now) { framed(now); };
    }

    int run(const std::string& script) { return host_.run(replay::loadScript(script), script); }
    const std::vector<Result>& results() const { return results_; }

  private:
    struct Armed {
        double at = 0;
        eng::Rect region;
        pixels::Grab before;
    };
    struct Pending {
        Result result;
        const void* layer = nullptr;
        pixels::Grab before;
        double settle = kSettle;
    };

    void draw() {
        std::vector<eng::Node*> hints;
        if (eng::Scene* s = host_.stage().runningScene()) collectPassing(s, hints);
        for (eng::Node* h : hints) h->setVisible(false);
        canvas_.render(host_.stage());
        for (eng::Node* h : hints) h->setVisible(true);
    }

    // A layer rectangle as canvas pixels.
    pixels::PixelBox toPixels(ActivityScene* layer, eng::Rect r) {
        eng::Vec2 a = layer->convertToWorldSpace(r.origin);
        eng::Vec2 b = layer->convertToWorldSpace({r.origin.x + r.size.width, r.origin.y + r.size.height});
        eng::Size v = host_.stage().visibleSize();
        auto px = [&](float x) { return int(x * kCanvasW / v.width); };
        auto py = [&](float y) { return int((v.height - y) * kCanvasH / v.height); };
        return {px(std::min(a.x, b.x)), py(std::max(a.y, b.y)),
                px(std::max(a.x, b.x)) - px(std::min(a.x, b.x)),
                py(std::min(a.y, b.y)) - py(std::max(a.y, b.y))};
    }

    // The blob that the next tap of a bottle step pours, as a layer box once it has grown.
    eng::Rect pouredBlob(ActivityScene* layer, int step) {
        auto* spa = dynamic_cast<HairSpa*>(layer);
        const int k = taps_[step] + 1;
        if (!spa || k > (step == 31 ? 3 : 2)) return {};
        eng::Sprite* blob = step == 31 ? spa->shampooBlob(k) : spa->conditionerBlob(k);
        const eng::Size size = blob->contentSize();
        const eng::Vec2 at = blob->position();
        const eng::Vec2 a = layer->convertToNodeSpace(
            blob->parent()->convertToWorldSpace({at.x - size.width / 2, at.y - size.height / 2}));
        const eng::Vec2 b = layer->convertToNodeSpace(
            blob->parent()->convertToWorldSpace({at.x + size.width / 2, at.y + size.height / 2}));
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    eng::Rect regionOf(ActivityScene* layer, int step) {
        const Row* row = rowFor(layer->className(), step, taps_[step] + 1);
        if (row && row->region.size.width > 0) return row->region;
        if (row && row->poured) {
            const eng::Rect box = pouredBlob(layer, step);
            return {box.origin.x - kMargin, box.origin.y - kMargin, box.size.width + 2 * kMargin,
                    box.size.height + 2 * kMargin};
        }
        // A rubbing step's work lies under its rub markers (rows say so), any other's at its target.
        eng::Rect box = layer->targetArea()->boundingBox();  // the target and markers lie on the layer
        if (row && row->markers) {
            box = layer->rubMarker(1)->boundingBox();
            for (int i = 2; i <= row->markers; ++i) box = joined(box, layer->rubMarker(i)->boundingBox());
        }
        return {box.origin.x - kMargin, box.origin.y - kMargin, box.size.width + 2 * kMargin,
                box.size.height + 2 * kMargin};
    }

    void changed(double time, int step, int state) {
        ActivityScene* layer = runningActivity(host_.stage());
        if (!layer) return;
        if (layer != layer_) {
            layer_ = layer;
            armed_.clear();
            taps_.clear();
        }
        if (state == kStepArmed) {
            Armed a;
            a.at = time;
            a.region = regionOf(layer, step);
            draw();
            a.before = pixels::grab(canvas_, toPixels(layer, a.region));
            armed_[step] = std::move(a);
            return;
        }
        auto it = armed_.find(step);
        if (state == kStepDone) ++taps_[step];
        if (state != kStepDone || it == armed_.end()) return;
        Pending p;
        p.result.scene = layer->className();
        p.result.step = step;
        p.result.armedAt = it->second.at;
        p.result.doneAt = time;
        p.result.region = it->second.region;
        p.settle = kSettle;
        if (const Row* row = rowFor(p.result.scene, step, taps_[step])) {
            p.result.invisible = row->invisible;
            p.settle = row->settle;
        }
        p.layer = layer;
        p.before = it->second.before;
        pending_.push_back(std::move(p));
    }

    void framed(double now) {
        bool drawn = false;
        for (auto it = pending_.begin(); it != pending_.end();) {
            if (now < it->result.doneAt + it->settle - 1e-9) {
                ++it;
                continue;
            }
            ActivityScene* layer = runningActivity(host_.stage());
            if (layer == it->layer) {
                if (!drawn) draw();
                drawn = true;
                it->result.share = pixels::changedShare(
                    it->before, pixels::grab(canvas_, toPixels(layer, it->result.region)));
            } else {
                it->result.share = -1;  // the scene was left before the picture settled
            }
            results_.push_back(it->result);
            it = pending_.erase(it);
        }
    }

    replay::ReplayHost host_;
    eng::OffscreenCanvas canvas_{kCanvasW, kCanvasH};
    const void* layer_ = nullptr;
    std::map<int, Armed> armed_;
    std::map<int, int> taps_;  // steps done so far in this activity, by step
    std::vector<Pending> pending_;
    std::vector<Result> results_;
};

replay::RunOptions optionsFor(const std::string& name) {
    std::vector<std::string> args = {"--headless", "--replay", kE2e + "/" + name + ".replay"};
    std::ifstream in(kE2e + "/" + name + ".args");
    for (std::string word; in >> word;) args.push_back(word);
    return salon::parseOptions(args).run;
}

class StepsShow : public ::testing::TestWithParam<const char*> {};

TEST_P(StepsShow, AroundEachTargetOnceDone) {
    const std::string name = GetParam();
    StepWatch watch(optionsFor(name));
    ASSERT_EQ(watch.run(kE2e + "/" + name + ".replay"), replay::kExitOk) << name;
    ASSERT_FALSE(watch.results().empty()) << name << ": no step was done";
    for (const Result& r : watch.results()) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "%-14s step %2d  armed %7.3f done %7.3f  region %4.0f %4.0f %3.0fx%-3.0f  %5.3f %s",
                      r.scene.c_str(), r.step, r.armedAt, r.doneAt, r.region.origin.x, r.region.origin.y,
                      r.region.size.width, r.region.size.height, r.share,
                      r.invisible ? r.invisible : (r.share >= kClear ? "shows" : "DOES NOT SHOW"));
        std::printf("%s %s\n", name.c_str(), line);
        if (!r.invisible) {
            EXPECT_GE(r.share, kClear) << name << " " << line;
        }
    }
}

// --step-shots: one PNG as each step is done, named by time, scene, step and state, and one as the
// activity is left (the eyeball colour, a pick with no step, shows there).
TEST(StepShots, OneForEachDoneStepAndOneAsTheActivityIsLeft) {
    replay::RunOptions options = optionsFor("girl_makeup");
    options.stepShotsDir = ::testing::TempDir() + "step_shots";
    std::filesystem::remove_all(options.stepShotsDir);
    replay::ReplayHost host(options);
    ASSERT_EQ(host.run(replay::loadScript(kE2e + "/girl_makeup.replay"), "girl_makeup"), replay::kExitOk);
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(options.stepShotsDir))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    const std::vector<std::string> want = {"0010.067s_MakeUp_step01_state2.png",
                                           "0016.250s_MakeUp_step02_state2.png",
                                           "0023.483s_MakeUp_step03_state2.png",
                                           "0030.717s_MakeUp_step04_state2.png", "0040.067s_MakeUp_left.png"};
    EXPECT_EQ(names, want);
    EXPECT_EQ(replay::stepShotName(5.5, "", 31, 10), "0005.500s_scene_step31_state10.png");
}

INSTANTIATE_TEST_SUITE_P(
    SceneReplays, StepsShow,
    ::testing::Values("boy_facial", "boy_facespa", "boy_beardstyle", "boy_beard_cleanshave", "boy_hairspa",
                      "boy_hairstyle", "boy_haircolor", "boy_style_colour_spa", "girl_facial_recipe4",
                      "girl_hairspa", "girl_haircut", "girl_haircolor", "girl_hairstyle", "girl_makeup"),
    [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
