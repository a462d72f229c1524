/*
 * Gives the centre's pages their shared ground: where to place things, and how to read, write and
 * claim. A page works on its own copy of its slice, taken by reload(), so a change to the copy
 * reaches the centre's list only through setNewJsonValue(). The type and index given to init()
 * name the slice in each of these exchanges.
 */
#include "activity/centre/LLActivity.h"

#include "core/player/LLPlayerManager.h"
#include "engine/scene/Director.h"
#include "ui/card/LLUseItemRetAlertLayer.h"
#include "ui/layout/Frames.h"

namespace drel {
namespace {

// The centre's top bar starts 24 points below the window's top, and the hub's tabs are 90 high.
constexpr float kAboveBar = 24;
constexpr float kTabsHeight = 90;

}  // namespace

bool LLActivity::init(LLActivityDataSource* source, int type, unsigned index) {
    source_ = source;
    type_ = type;
    index_ = index;
    const Size window = winSize();
    // The middle of the room between the tabs and the bar. At 960 high that is (960 - 258) / 2 +
    // 90 = 441.
    centre_ = {window.width / 2, (window.height - (kTabsHeight + kAboveBar + 144)) / 2 + kTabsHeight};
    // Behind the page's own picture, which is narrower than the widest window.
    LLTools::addLayerBg("act_bg.png", this);
    return true;
}

// At 960 high this gives 960 - 24 - 158 = 778.
float LLActivity::pageTop() const { return winSize().height - kAboveBar - kTopOffset; }

Json::Value LLActivity::getJsonValue() { return source_ ? source_->getJsonValue(type_, index_) : Json::Value(); }

void LLActivity::setNewJsonValue(Json::Value& value) {
    if (source_) source_->setNewJsonValue(value, type_, index_);
}

void LLActivity::shouldRefresh() {
    if (source_) source_->shouldRefresh(type_, index_);
}

void LLActivity::removeJsonValue() {
    if (source_) source_->removeJsonValue(type_, index_);
}

void LLActivity::reload() { slice_ = getJsonValue(); }

// The call comes back without a handler for its answer, so a page chains its own with then().
ServerCall LLActivity::claim(int eid, const std::string& failureText, std::initializer_list<JsonMember> members) {
    ServerCall call = server_.call("receivereward", {{"eid", eid}});
    for (const JsonMember& member : members) call.with(member);
    call.failureText(failureText);
    return call;
}

void LLActivity::showRewardList(const LLJson& cards, std::string_view title) {
    if (cards.empty()) return;
    if (LLUseItemRetAlertLayer* list = ui::showRewards(cards)) list->setTitle(title);
}

void LLActivity::setMember(Json::Value& object, const char* key, Json::Value value) {
    // Indexing a string, number or array by a member's name is an error in JsonCpp, hence the
    // check of the type first.
    if (object.isNull() || object.isObject()) object[key] = std::move(value);
}

Json::Value* LLActivity::objectAt(Json::Value& array, int index) {
    // The sign is checked before the element is read, since JsonCpp's indexes are unsigned and -1
    // would become a huge one.
    if (!array.isArray() || index < 0 || index >= static_cast<int>(array.size())) return nullptr;
    Json::Value& element = array[index];
    return element.isObject() ? &element : nullptr;
}

void LLActivity::cardsMayHaveChanged() {
    player().setShouldReloadRoleCard(true);
    player().setShouldReloadEquipCard(true);
}

}  // namespace drel
