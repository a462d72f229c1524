/*
 * Previews and sends an offering of cards to one beast. Each change of the selection works out
 * preview_ afresh from the camp's stored progress and the worth of selection_, and the labels and
 * the bar are drawn from it. Confirming sends the package ids, after a further question when the
 * picker finds special cards among them. The camp changes only when the answer comes, so leaving
 * earlier alters nothing.
 */
#include "cards/growth/beasts/LLGodAnimalUplvLayer.h"

#include "cards/choose/LLUseRareCardAlertLayer.h"
#include "core/player/LLPlayerManager.h"
#include "engine/base/Format.h"
#include "hub/LLNavigationLayer.h"
#include "model/card/LLCamp.h"
#include "model/card/LLCardPicker.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Frames.h"

namespace drel {
namespace {

// Duration of one bar step, so a rise that takes three steps runs for 1.5.
constexpr double kBarStep = 0.5;

// Without a camp the beast counts as a default LevelProgress, so the layer can still be built and
// previewed.
LevelProgress progressOf(GodAnimal beast) {
    const LLCamp* camp = player().getCamp();
    return camp ? camp->getGodAnimal(beast) : LevelProgress{};
}

// The instant part puts the bar at the step's own start, so a new level doesn't run on from where
// the last one ended. The cast means that this action may be run on a ProgressBar only.
Action barFrom(float start, float target) {
    return sequence(instant([start](Node& bar) { static_cast<ProgressBar&>(bar).setPercentage(start); }),
                    progressTo(kBarStep, target));
}

}  // namespace

// The figure of a row comes from beastExpOf with a list of one, the same function that values the
// whole selection for the preview.
LLGodAnimalUpCell::LLGodAnimalUpCell(LLBaseCardData* card) : LLCardMixCell(card, growth::beastExpOf({card})) {}

// The layer keeps the kind by reference, so an unknown number has to be caught before
// construction. Callers must be ready for null.
LLGodAnimalUplvLayer* LLGodAnimalUplvLayer::create(int kind) {
    const growth::BeastKind* beast = growth::beastKind(kind);
    return beast ? drel::create<LLGodAnimalUplvLayer>(*beast) : nullptr;
}

LLGodAnimalUplvLayer::LLGodAnimalUplvLayer(const growth::BeastKind& kind) : kind_(kind) {
    // Previewed with nothing offered, which gives the first showValueChange a level to compare
    // with.
    preview_ = growth::previewBeast(kind.beast, progressOf(kind.beast), 0);
    LLTools::addLayerBg("common_listbg.png", this);
    const Size panelSize{630, 160};
    auto* panel = ui::panel("common_cellbg.png", panelSize).at(winSize().width / 2, winSize().height - 230).in(this);
    const Sprite* picture = ui::picture(kind.picture).scale(0.68).anchor(kLeft).at(9, panelSize.height / 2).in(panel);
    // The width is multiplied by the picture's scale by hand: a picture 100 wide puts the text at
    // 9 + 68 + 10 = 87.
    const float textX = 9 + picture->width() * 0.68f + 10;
    const Label* name =
        ui::label(kind.name, 28, palette::kValue).anchor(kLeft).at(textX, panelSize.height / 2 + 44).in(panel);
    const Sprite* lv = ui::picture("lv.png").after(name, 60);
    level_ = ui::label("0", 28, palette::kValue).after(lv, 10);
    auto* frame = ui::panel("info_frame.png", {150, 22}).anchor(kLeft).after(level_, 30);
    bar_ = ui::progressBar("playerexp_pgr_bar.png").centered().in(frame);
    // 3 points short of the frame on each side: scaled to its full size the bar covers the frame's border.
    bar_->setScale(144 / std::max(bar_->width(), 1.0f), 16 / std::max(bar_->height(), 1.0f));
    exp_ = ui::label("0", 20).centered().in(frame);

    const Sprite* icon = ui::picture(kind.icon).anchor(kLeft).at(textX, name->y() - 40).in(panel);
    bonus_ = ui::label("+0", 28, palette::kValue).after(icon, 10);
    ui::button("智能选取", 28, {130, 54}, [this] { offerSmartChoice(candidates_); })
        .at(icon->x() + 65, icon->y() - 50)
        .in(panel);
    const Node* giveUp = ui::button("放弃", 32, {130, 70}, [] { hub().popLayer(); }).at(400, 50).in(panel);
    ui::button("升级", 32, {130, 70}, [this] { confirmBtnOnTouhced(); }).after(giveUp, 10);

    // From 100 up, on the hub's tab bar, which would hide the lowest 20 points at 80; its top stays where it was.
    addTable({{winSize().width / 2 - 315, 100}, {630, winSize().height - 390 - 20}});
}

// The candidates must be set before the layer is entered, since the first selection is picked from
// them here.
void LLGodAnimalUplvLayer::onEnter() {
    selectAllCardsFrom(LLCardPicker::pickupCardsByStarLowerThan(3, candidates_));
    reloadData();
}

void LLGodAnimalUplvLayer::reloadData() { showFromTop(); }

// An empty pick leaves the earlier selection as it is.
void LLGodAnimalUplvLayer::selectAllCardsFrom(const CardArray& cards) {
    if (!cards.empty()) selection_ = cards;
}

// Starts from the stored progress and not from the last preview, so taking a card back lowers the
// figures again. The previous level has to be read before preview_ is overwritten, or the bar
// couldn't tell which levels it passes.
void LLGodAnimalUplvLayer::showValueChange() {
    const int previousLevel = preview_.level;
    preview_ = growth::previewBeast(kind_.beast, progressOf(kind_.beast), growth::beastExpOf(selection_));
    level_->setText(std::to_string(preview_.level));
    bonus_->setText(strf("+%d", preview_.bonus));
    exp_->setText(strf("%d / %d", preview_.exp, preview_.need));
    // 30 of 120 gives 25, and 150 of 120 stays at 100. With a need of 0 the divisor becomes 1 and
    // the bar is empty.
    const float target = 100.0f * std::clamp(preview_.exp, 0, preview_.need) / std::max(preview_.need, 1);
    runProgressAnimation(previousLevel, bar_->percentage(), target);
}

// Through each level that the preview passes, then to where it stops.
void LLGodAnimalUplvLayer::runProgressAnimation(int previousLevel, float start, float target) {
    // A second choice may come while the bar is still moving; without this, two sequences would
    // pull at it. The start was read before the stop, so the new run begins where the bar stands.
    bar_->stopAllActions();
    std::vector<Action> steps;
    for (const growth::BarStep& step : growth::beastBarSteps(
             previousLevel, preview_.level, start, target, growth::beastMayGrow(preview_.level, player().getLevel()))) {
        steps.push_back(barFrom(step.from, step.to));
    }
    if (!steps.empty()) bar_->run(sequence(steps));
}

LLCardChooseCellNew* LLGodAnimalUplvLayer::makeRow(LLBaseCardData* card) {
    return drel::create<LLGodAnimalUpCell>(card);
}

// Tests the level that the present selection reaches, not what the new card would add to it.
bool LLGodAnimalUplvLayer::mayChoose(const LLCardChooseCellNew&) {
    if (growth::beastMayGrow(preview_.level, player().getLevel())) return true;
    LLTools::showAlertBar("当前不能超过人物等级的两倍");
    return false;
}

// With nothing selected, confirming just closes the layer.
void LLGodAnimalUplvLayer::confirmBtnOnTouhced() {
    if (selection_.empty()) return hub().popLayer();
    if (!LLCardPicker::containSpecialCardWhenXianji(selection_)) return requestForUpLevel();
    LLUseRareCardAlertLayer::confirm(*this, selection_, [this] { requestForUpLevel(); });
}

void LLGodAnimalUplvLayer::requestForUpLevel() {
    // A success without the beasts is a failure: taken as level 0, it would strip the beast of its levels.
    server_.call("upgodanimal", {{"type", static_cast<int>(kind_.kind)}, {"cards", joinPackageIds(selection_)}})
        .needs({"godAnimal"})
        .then([this](LLJson answer) { successToUpLevel(answer); });
}

void LLGodAnimalUplvLayer::successToUpLevel(const LLJson& answer) {
    // The answer is keyed by the beast, while the request names the kind: two different fields of
    // BeastKind.
    const LLJson beast = answer["godAnimal"][godAnimalKey(kind_.beast)];
    // The camp is written before the screen reloads, because each later preview reads its progress
    // from there.
    if (LLCamp* camp = player().getCamp()) {
        camp->setGodAnimal(kind_.beast, {std::max(beast["lv"].toInt(), 0), std::max(beast["exp"].toInt(), 0)});
    }
    useUpSelection();
    player().setShouldReloadRoleCard(true);
    reloadData();
    LLTools::showAlertBar("升级成功");
}

}  // namespace drel
