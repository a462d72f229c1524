#include "tests/support/Tour.h"

#include <gtest/gtest-spi.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "engine/draw/NinePatch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "tests/support/Damage.h"
#include "tests/support/OwnProcess.h"
#include "tests/support/TourFigures.h"

namespace drel {
namespace {

constexpr Size kScreens[] = {kSmallPhone, kTallPhone, kTablet};

// A replay starts its damage at one action and keeps it up; a long stretch has these starts spread over its actions.
constexpr std::size_t kMostStarts = 8;

// From the first answer to `firstAction` on, every answer is damaged.
struct Plan {
    std::string firstAction;
    Damage damage = Damage::shapes;
    std::uint32_t seed = 0;
};

// DREL_DAMAGE_SEED tries other damage than the usual; `./check` gives each of its runs another.
std::uint32_t damageSeed() { return numberInEnvironment("DREL_DAMAGE_SEED", 0); }

// A frame's rim: text that reaches into it runs over the border. The border and the ornaments at the corners keep
// the picture's scale, shrunk with the caps where the frame is too small for two of them, so the rim is a share of
// the picture's smaller side, and a few points at least. Above and below, the box of a line has room for accents and
// descenders, which a thin bar's text may lend to the bar's rim.
constexpr float kRim = 4;
constexpr float kRimShare = 0.072f;
constexpr float kLineRoom = 0.25f;

float rimOf(const NinePatch& frame) {
    const Size picture = frame.pictureSize();
    return std::max(kRim, kRimShare * std::min(picture.width, picture.height) * frame.capScale().width);
}

// Each shown label that stands in a frame (a stretched panel, well or bar) and reaches over its border.
void addLabelsPastTheirFrames(const Node& node, std::vector<std::string>& faults) {
    if (!node.isVisible() || node.opacity() == 0) return;
    const auto* frame = dynamic_cast<const NinePatch*>(node.parent());
    const auto* label = dynamic_cast<const Label*>(&node);
    if (label && frame && label->letterSpan().width > 0 && frame->width() > 0) {
        const Rect text = node.toWorldTransform().bounds(label->letterSpan());
        const Rect room = frame->worldBounds();
        const float rim = rimOf(*frame) * room.width / frame->width();
        const float above = kLineRoom * text.height;
        if (text.x < room.x + rim || text.x + text.width > room.x + room.width - rim || text.y < room.y - above ||
            text.y + text.height > room.y + room.height + above) {
            faults.push_back(strf("\"%s\" at (%.0f, %.0f) %.0f x %.0f, in %s at (%.0f, %.0f) %.0f x %.0f",
                                  std::string(label->shownText()), text.x, text.y, text.width, text.height,
                                  std::string(frame->shownPicture()), room.x, room.y, room.width, room.height));
        }
    }
    for (const Node* child : node.children()) addLabelsPastTheirFrames(*child, faults);
}

}  // namespace

// One test of a stretch: a walk at one size, or all its replays.
class TourRun : public ::testing::Test {
public:
    TourRun(Tour::Maker make, std::optional<Size> screen, std::string faultyName = {})
        : make_(make), screen_(screen), faultyName_(std::move(faultyName)) {}

    void TestBody() override {
        if (!faultyName_.empty()) return replayWithFaults(make_, faultyName_);
        screen_ ? walk(*screen_) : replayWithBadAnswers();
    }

private:
    void walk(Size screen) const {
        const int before = Ref::liveCount();
        const std::unique_ptr<Tour> tour = make_(screen);
        tour->walk();
        tour->shutDown();
        EXPECT_EQ(Ref::liveCount(), before) << "Counted objects outlive the game: look for a cycle of RefPtrs";
    }

    // Every replay is played, whatever the ones before it showed, and each that ends badly is a failure of its own.
    void replayWithBadAnswers() const {
        const std::vector<std::string> actions = damageableActions();
        const std::size_t starts = std::min(actions.size(), kMostStarts);
        const std::uint32_t seed = damageSeed();
        for (std::size_t start = 0; start < starts; ++start) {
            for (const Damage damage : {Damage::shapes, Damage::sizes}) {
                const Plan plan{actions[start * actions.size() / starts], damage,
                                static_cast<std::uint32_t>(seed * kMostStarts + start)};
                const End end = runInOwnProcess([&] { replay(plan); });
                EXPECT_TRUE(end.how.empty())
                    << strf("The game %s on answers with wrong %s from \"%s\" on, under DREL_DAMAGE_SEED=%u", end.how,
                            damage == Damage::shapes ? "shapes" : "sizes", plan.firstAction, seed)
                    << (end.why.empty() ? "" : "\n" + end.why);
            }
        }
    }

    // Found by a replay without damage.
    std::vector<std::string> damageableActions() const {
        const TempFolder folder;
        const std::string path = folder.path() + "actions";
        const End end = runInOwnProcess([&] {
            std::ofstream list(path);
            for (const std::string& action : replay({})) list << action << '\n';
        });
        EXPECT_TRUE(end.how.empty()) << "The game " << end.how << " on sound answers\n" << end.why;
        std::ifstream list(path);
        return {std::istream_iterator<std::string>(list), {}};
    }

    // Gives the actions whose answers were not spared, each once.
    std::vector<std::string> replay(Plan plan) const {
        ::testing::TestPartResultArray ignored;
        const ::testing::ScopedFakeTestPartResultReporter silence(&ignored);
        std::vector<std::string> actions;
        const std::unique_ptr<Tour> tour = make_(kSmallPhone);
        tour->replaying_ = true;
        tour->wire.changeAll([&](const std::string& action, Json::Value& answer) {
            if (tour->sparingAnswers_ || action.empty()) return;
            if (std::ranges::count(actions, action) == 0) actions.push_back(action);
            if (action == plan.firstAction) tour->damaged_ = true;
            if (tour->damaged_) damageAnswer(answer, plan.damage, plan.seed += kSeedStep);
        });
        try {
            tour->walk();
        } catch (const ::testing::AssertionException&) {
            // A step could not go on, which is all that this replay had to show.
        }
        tour->screenshot("the end");
        tour->shutDown();
        return actions;
    }

    static constexpr std::uint32_t kSeedStep = 7919;  // gives each answer of a replay its own damage

    Tour::Maker make_;
    std::optional<Size> screen_;
    std::string faultyName_;
};

bool Tour::add(const char* name, Maker make, Here here) {
    const auto addTest = [&](const char* suite, const std::string& testName, std::optional<Size> screen,
                             const std::string& faultyName = {}) {
        ::testing::RegisterTest(suite, testName.c_str(), nullptr, nullptr, here.file_name(),
                                static_cast<int>(here.line()), [=] { return new TourRun(make, screen, faultyName); });
    };
    for (const Size screen : kScreens) addTest("Tour", strf("%s_%dx%d", name, screen.width, screen.height), screen);
    addTest("BadAnswers", name, std::nullopt);
    addTest("Faults", name, std::nullopt, name);
    return true;
}

void Tour::logIn(Profile profile, bool damageable, Here here) {
    // A window shows the login screen first, which builds the GL programs and the atlas, as no later opening does.
    if (TourFigures::wanted()) driver.draw();
    sparingAnswers_ = !damageable;
    Tester::logIn(profile, here);
    sparingAnswers_ = false;
}

void Tour::screenshot(const std::string& name, InMotion, Here here) {
    if (replaying_) {
        if (damaged_) driver.draw();
        return;
    }
    std::vector<std::string> faults;
    if (const Scene* scene = director().runningScene()) addLabelsPastTheirFrames(*scene, faults);
    if (!TourFigures::wanted()) {
        Tester::screenshot(name, InMotion{}, here);
    } else {
        TourFigures figures;
        figures.beforeShot(driver);
        Tester::screenshot(name, InMotion{}, here);
        figures.afterShot(name);
    }
    // Rows and fields line their children up as they are drawn, so the places that meet are those of the picture.
    if (const Scene* scene = director().runningScene()) {
        for (std::string& fault : unlistedMeetings(name, winSize(), meetingsIn(*scene, winSize()))) {
            faults.push_back(std::move(fault));
        }
    }
    for (const std::string& fault : faults) ADD_FAILURE_AT(here.file_name(), here.line()) << name << ": " << fault;
}

void Tour::reportFailure(const std::string& what, Here here) {
    if (!replaying_) Tester::reportFailure(what, here);
}

}  // namespace drel
