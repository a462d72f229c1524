#include "battle/LLBattleScene.h"

#include <algorithm>
#include <set>

#include "battle/LLBattleLayer.h"
#include "battle/LLBattleManager.h"
#include "battle/LLBattleRole.h"
#include "battle/effects/SkillShows.h"
#include "core/player/LLGameManager.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "engine/draw/TileMap.h"
#include "engine/picture/PictureForecast.h"
#include "engine/picture/TextureCache.h"
#include "model/card/LLCamp.h"
#include "model/card/LLRoleCardData.h"

namespace drel {
namespace {

constexpr int kControlsSheet = 16;
constexpr int kRebirthSheet = 23;
constexpr int kEffectSheets = 40;
constexpr int kParts = 4;  // the textures "part_1.png" to "part_4.png"
constexpr const char* kFontSheet = "battleEffect_font";

constexpr std::string_view kAddingSheets = "adding sheets";
constexpr double kAllSheetsWithin = 1;  // seconds; the roles march in for three

// The sheets that every fight shows.
std::set<int> commonSheets() { return {kControlsSheet, kRebirthSheet}; }

// And its pictures: those of its first frame (the speed tip, the roles' shadow) and of its opening banner.
constexpr const char* kCommonPictures[] = {"speeduptip.png", "battleshadow.png", "ax.png",
                                           "shield.png",     "pike.png",         "fightworld.png"};

void addSheetsOf(std::set<int>& numbers, std::initializer_list<int> skills) {
    for (const int skill : skills) {
        for (const int number : effectSheetsOf(skill)) numbers.insert(number);
    }
}

std::vector<std::string> stemsOf(const std::set<int>& numbers) {
    std::vector<std::string> stems{kFontSheet};
    for (const int number : numbers) stems.push_back(strf("battleEffect%d", number));
    return stems;
}

std::string pictureOf(const std::string& stem) { return stem + ".pvr.ccz"; }

// The sheets of those numbers, the pictures that every fight shows, and the bodies.
std::vector<std::string> fightPictures(const std::set<int>& numbers, const std::vector<std::string>& bodies) {
    std::vector<std::string> pictures;
    for (const std::string& stem : stemsOf(numbers)) pictures.push_back(pictureOf(stem));
    pictures.insert(pictures.end(), std::begin(kCommonPictures), std::end(kCommonPictures));
    pictures.insert(pictures.end(), bodies.begin(), bodies.end());
    return pictures;
}

// What a fight of the player's formation is sure to show: the common sheets and pictures, the sheets of its skills
// and its bodies.
std::vector<std::string> formationPictures() {
    std::set<int> numbers = commonSheets();
    std::vector<std::string> bodies;
    if (const LLCamp* camp = player().getCamp()) {
        for (int unit = 0; unit < LLBaseCamp::kUnitCount; ++unit) {
            const LLRoleCardData* role = camp->roleAtIndex(unit);
            if (!role) continue;
            addSheetsOf(numbers, {role->getBuffId(), role->getNormalSkillId(), role->getSkillId()});
            bodies.push_back(LLBattleRole::bodyPicture(role->getIconId()));
        }
    }
    return fightPictures(numbers, bodies);
}

}  // namespace

void foreseeFights(std::initializer_list<const char*> actions) {
    for (const char* action : actions) pictureForecast().foresee(action, formationPictures);
}

void foreseeReplays(std::initializer_list<const char*> actions) {
    for (const char* action : actions) {
        pictureForecast().foresee(action, [] { return fightPictures(commonSheets(), {}); });
    }
}

LLBattleScene* LLBattleScene::create(LLBattleManager* manager) {
    return manager ? drel::create<LLBattleScene>(*manager) : nullptr;
}

LLBattleScene::LLBattleScene(LLBattleManager& manager) {
    loadResources(manager);
    setTag(kSceneTagBattle);
    addChild(LLBattleLayer::create(&manager));
}

LLBattleScene::~LLBattleScene() { removeResources(); }

bool LLBattleScene::findSkillInVector(const std::vector<int>& skills, int value) {
    return std::ranges::find(skills, value) != skills.end();
}

void LLBattleScene::loadResources(const LLBattleManager& manager) {
    std::set<int> numbers = commonSheets();
    std::vector<std::string> bodies;
    for (const BattleRoles* side : {&manager.getEnemyArray(), &manager.getPlayerArray()}) {
        for (const LLBattleRole* role : *side) {
            const battle::Fighter& fighter = role->fighter();
            addSheetsOf(numbers, {fighter.buffSkill, fighter.normalSkill, fighter.superSkill});
            bodies.push_back(LLBattleRole::bodyPicture(role->getImageid()));
        }
    }
    const std::vector<std::string> common = stemsOf(commonSheets());
    std::vector<std::string> skills;
    for (const std::string& stem : stemsOf(numbers)) {
        if (std::ranges::find(common, stem) == common.end()) skills.push_back(stem);
    }
    // What the first frame shows, then the skills' sheets' lists and pictures, are read on threads of their own, those
    // that the request's time or a fight that this one follows straight left loaded not at all.
    std::vector<std::string> pictures;
    for (const std::string& stem : common) pictures.push_back(pictureOf(stem));
    pictures.insert(pictures.end(), bodies.begin(), bodies.end());
    for (std::string& tiles : TileMap::picturesOf(LLBattleLayer::mapFile(manager.getBattleArea()))) {
        pictures.push_back(std::move(tiles));
    }
    textureCache().prefetch(pictures);
    ui::SheetHold::prefetch(skills);
    // The first frame shows only the common sheets, which the request's time has decoded. The skills' are added in the
    // frames after it, one a frame, since each is a good part of a frame's work, and all that are left after a second;
    // their pictures are held from the second frame on, before a sweep after the last screen could let them go. No
    // skill shows before the roles have marched in.
    for (const std::string& stem : common) sheets_.emplace_back(stem);
    after(0, [this, skills] {
        for (const std::string& stem : skills) waitingSheets_.push_back({stem, textureCache().get(pictureOf(stem))});
        everyFrame(kAddingSheets, [this](double seconds) {
            sinceSecondFrame_ += seconds;
            while (!waitingSheets_.empty()) {
                sheets_.emplace_back(waitingSheets_.front().stem);
                waitingSheets_.pop_front();
                if (sinceSecondFrame_ < kAllSheetsWithin) break;
            }
            if (waitingSheets_.empty()) cancelTimer(kAddingSheets);
        });
    });
}

void LLBattleScene::removeResources() {
    sheets_.clear();
    waitingSheets_.clear();
    // A fight begun straight from this one holds its sheets already, and keeps them.
    const auto removeSheet = [](const std::string& stem) {
        if (!ui::SheetHold::isHeld(stem)) frameCache().removeSheet(stem + ".plist");
    };
    removeSheet(kFontSheet);
    for (int number = 1; number <= kEffectSheets; ++number) removeSheet(strf("battleEffect%d", number));
    for (int part = 1; part <= kParts; ++part) textureCache().remove(strf("part_%d.png", part));
    // The map and the roles hold their textures until the pool lets them go, so the sweep of every texture that
    // nothing holds comes in the next scene's first frame.
    if (Scene* next = director().runningScene(); next && next != this) {
        next->after(0, [] { textureCache().removeUnused(); });
    }
}

}  // namespace drel
