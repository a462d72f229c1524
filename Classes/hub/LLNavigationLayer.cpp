/*
 * Opens screens by type and keeps one at a time in the container. jumpToLayer checks the row, the
 * gate and the argument, then load picks the way: at once, from a bag, or after a request or
 * fetch. These ways meet in follow, which builds the screen and passes it to addNewLayer. build()
 * must run first, since without the container no screen is loaded or shown. pendingType_ is the
 * type last asked for, while currentType_ changes only when a screen is shown.
 */
#include "hub/LLNavigationLayer.h"

#include <algorithm>

#include "core/Notices.h"
#include "core/Singleton.h"
#include "core/player/LLPlayerManager.h"
#include "engine/picture/TextureCache.h"
#include "engine/scene/NotificationCenter.h"
#include "hub/HubState.h"
#include "hub/guide/LLGameGuideMgr.h"
#include "hub/navigation/LLChatFloatButton.h"
#include "hub/navigation/LLPlayerInfoLayer.h"
#include "hub/navigation/ScreenTable.h"
#include "hub/navigation/TabBar.h"
#include "hub/notice/LLNoticeBar.h"
#include "hub/notice/LLNoticeMgr.h"
#include "model/card/LLBaseCardData.h"
#include "model/card/LLPackage.h"
#include "ui/dialog/Toast.h"
#include "ui/layout/Put.h"
#include "ui/layout/ReservedCorner.h"

namespace drel {
namespace {

using Way = ScreenRow::Way;

constexpr int kBarZ = 1;
constexpr int kChatButtonZ = 2;

Singleton<LLNavigationLayer> sharedHub(Lifetime::login);

bool supplies(const JumpArgument& argument, ScreenRow::Needs needs) {
    switch (needs) {
        case ScreenRow::Needs::card: return argument.card != nullptr;
        // Presence counts, not the value: an id of 0 is enough.
        case ScreenRow::Needs::id: return argument.id.has_value();
        case ScreenRow::Needs::answer: return !argument.answer.isNull();
        default: return true;
    }
}

Json::Value openingRequest(const ScreenRow& row, int id) {
    Json::Value request = row.members ? row.members(id) : jsonObject();
    // Set last, so the row's action wins over an "action" among the row's members.
    request["action"] = row.action;
    return request;
}

}  // namespace

TextureSweeper::~TextureSweeper() { textureCache().trim(); }

LLNavigationLayer* LLNavigationLayer::shareNav() { return sharedHub.get(); }

void LLNavigationLayer::destroyLayer() { sharedHub.destroy(); }

bool LLNavigationLayer::isShared() const { return sharedHub.existing() == this; }

bool LLNavigationLayer::build() {
    if (container_) return false;
    container_ = ui::put(Layer::create()).in(this);
    addChild(drel::create<LLNoticeBar>(), kBarZ);
    tabs_ = ui::put(drel::create<TabBar>(*this)).z(kBarZ).in(this);
    playerInfo_ = ui::put(drel::create<LLPlayerInfoLayer>()).in(this);
    chatButton_ = ui::put(drel::create<LLChatFloatButton>(tabs_->barTop(), [this] { chatBtnOnTouched(); }))
                      .z(kChatButtonZ)
                      .in(this);
    ui::reserveCorner(*container_, chatButton_->restingBounds());
    // Not jumpToLayer: currentType_ starts as kLayerHome, and a jump to the current type is
    // refused.
    follow({kLayerHome});

    notices().observe(*this, kNoticeNewAchievement, [this](const Notice&) { openShowAchievenemt(); });
    if (hubState().getShowNotice() && !guide().isGuiding()) openNoticeLayer();
    // Cleared even when the guide kept the notice shut, so a later hub of the same login doesn't
    // open it from here.
    hubState().setShowNotice(false);
    return true;
}

bool LLNavigationLayer::jumpToLayer(LLLayerType type, JumpArgument argument) {
    if (type == currentType_) return false;
    // Set before the checks below, so even a jump without a row leaves its type for the
    // addNewLayer that takes none.
    pendingType_ = type;
    const ScreenRow* row = screenRow(type);
    if (!row || !container_) return true;
    if (row->gate.isOpen && !row->gate.isOpen()) return row->gate.resultWhenClosed;
    // A missing argument or builder opens nothing, yet the jump still returns true.
    if (supplies(argument, row->needs) && screens().entry(row->screen).build) load(*row, argument);
    return true;
}

void LLNavigationLayer::load(const ScreenRow& row, const JumpArgument& argument) {
    // Comes before the way is chosen, so the pictures are asked for before any request goes out.
    if (row.way != Way::never) textureCache().prefetch(row.pictures);
    switch (row.way) {
        case Way::never: return;
        case Way::atOnce: return follow({row.type, argument.answer, argument.id.value_or(0)}, argument.card);
        case Way::request: return request(row, argument);
        case Way::fetch: return fetch(row);
        case Way::roleBag:
        case Way::equipBag:
        case Way::itemBag: return loadFromBag(row, argument);
    }
}

void LLNavigationLayer::loadFromBag(const ScreenRow& row, const JumpArgument& argument) {
    LLPackage* bag = player().getPackage();
    if (!bag) return;
    // The card is held by a RefPtr copy, so it lives until the bag answers. The default argument
    // lets the same function serve callbacks with or without luggage.
    const auto open = [this, type = row.type, card = argument.card](LLJson luggage = {}) {
        follow({type, luggage}, card);
    };
    if (row.way == Way::roleBag) {
        bag->getRolePackageDataFromService(*this, open);
    } else if (row.way == Way::equipBag) {
        bag->getEquipPackageDataFromService(*this, open);
    } else {
        bag->getItemPackageDataFromService(*this, open);
    }
}

void LLNavigationLayer::request(const ScreenRow& row, const JumpArgument& argument) {
    const int id = argument.id.value_or(0);
    // The row is captured by reference, so it must outlive the wait for the answer.
    const auto open = [this, &row, id](LLJson answer) {
        // A row's own route may return nothing, and then no screen opens. Without one, the whole
        // answer goes to the asked type.
        const std::optional<Route> route = row.route ? row.route(row.type, answer) : Route{row.type, answer, id};
        if (route) follow(*route);
    };
    // A cached answer takes the same path as a fresh one, but sends no request.
    if (const std::optional<LLJson> cached = row.cached ? row.cached() : std::nullopt) return open(*cached);

    ServerCall call = server_.send(openingRequest(row, id));
    if (row.ownChannel) call.privately();
    call.then(open);
}

void LLNavigationLayer::fetch(const ScreenRow& row) {
    if (!row.fetch) return;
    // Both callbacks below hide the waiting layer again; any new outcome must do so too.
    LLPlayerManager::waitingLayerShow();
    const auto ready = [this, type = row.type] {
        LLPlayerManager::waitingLayerHidden();
        follow({type});
    };
    row.fetch(*this, ready, [](const std::string& refusal) {
        LLPlayerManager::waitingLayerHidden();
        LLTools::showAlertBar(refusal);
    });
}

void LLNavigationLayer::openWithAnswer(LLLayerType type, LLJson answer, int number) {
    if (screenRow(type)) follow({type, std::move(answer), number});
}

void LLNavigationLayer::follow(const Route& route, LLBaseCardData* card) {
    // The builder is found by route.screen, but the screen is shown under route.type, so several
    // types can share one builder.
    const Screens::Builder& buildScreen = screens().entry(route.screen).build;
    if (!buildScreen || !container_) return;
    if (route.type == kLayerItemList) guide().runGuider();
    // currentType_ is still the type being left here; addNewLayer changes it later.
    Node* screen = buildScreen({route.answer, card, route.number, currentType_});
    if (screen && route.type == kLayerTask) tabs_->chapterListOpens();
    addNewLayer(route.type, screen);
}

void LLNavigationLayer::addNewLayer(Node* layer) { addNewLayer(pendingType_, layer); }

// The screen is shown before the types change: one that jumps on as it enters leaves the types of its jump.
void LLNavigationLayer::addNewLayer(LLLayerType type, Node* layer) {
    if (!layer || !container_) return;
    // Set again, because another jump may have changed it while this screen's answer was on its
    // way.
    pendingType_ = type;
    // Drops the screen that was put aside, so a later popLayer can't bring it back over the new
    // one. The pool delays the release, in case that screen's code is still running.
    AutoreleasePool::add(std::exchange(putAside_, nullptr));
    showLayer(layer);
    // Going from home to chat makes home the previous type, which is where jumpBack leads.
    previousType_ = std::exchange(currentType_, pendingType_);
    tabs_->menuItemStateChanged();
}

void LLNavigationLayer::pushLayer(Node* layer) {
    if (!layer || !currentLayer()) return;
    // putAside_ must hold the screen before showLayer empties the container, or the container's
    // release could destroy it. The types stay as they are, so a jump to the covered screen's type
    // is refused.
    AutoreleasePool::add(std::exchange(putAside_, currentLayer()));
    showLayer(layer);
}

void LLNavigationLayer::popLayer() {
    // The local RefPtr keeps the screen alive once putAside_ is empty. With nothing put aside, the
    // shown layer stays.
    if (const RefPtr<Node> screen = std::exchange(putAside_, nullptr)) showLayer(screen);
}

void LLNavigationLayer::showLayer(Node* layer) {
    // Emptied first, because currentLayer takes the container's front child for the screen.
    container_->removeAllChildren();
    container_->addChild(layer);
}

Node* LLNavigationLayer::currentLayer() const {
    return container_ && !container_->children().empty() ? container_->children().front().get() : nullptr;
}

void LLNavigationLayer::showPlayerInfo(bool visible) {
    if (playerInfo_) playerInfo_->setShown(visible);
}

void LLNavigationLayer::openNoticeLayer() { LLNoticeMgr::loadLocalNotice(); }

void LLNavigationLayer::openShowAchievenemt() {
    const LLJson queue = hubState().getNewAchievement();
    // Shows only the first achievement and leaves the queue as it is.
    if (queue.isArray() && !queue.empty()) screens().showAchievement(queue[0]);
}

Rect LLNavigationLayer::chatButtonCorner() const { return chatButton_ ? chatButton_->restingBounds() : Rect(); }

void LLNavigationLayer::chatBtnOnTouched() {
    if (!guide().isGuiding()) jumpToLayer(kLayerChat);
}

}  // namespace drel
