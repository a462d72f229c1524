// The hub: it holds one screen at a time between the top bar and the tabs, and opens screens by their type.
#pragma once

#include <optional>

#include "core/net/Server.h"
#include "hub/Screens.h"
#include "ui/LLBaseLayer.h"

namespace drel {

class LLChatFloatButton;
class LLPlayerInfoLayer;
class TabBar;
struct Route;
struct ScreenRow;

// What a jump takes along: nothing, a card, an id or an answer.
struct JumpArgument {
    JumpArgument() = default;
    JumpArgument(std::nullptr_t) {}
    template <std::derived_from<LLBaseCardData> Card>
    JumpArgument(Card* card) : card(card) {}
    template <std::derived_from<LLBaseCardData> Card>
    JumpArgument(const RefPtr<Card>& card) : card(card.get()) {}
    JumpArgument(int id) : id(id) {}
    JumpArgument(LLJson answer) : answer(std::move(answer)) {}

    RefPtr<LLBaseCardData> card;
    std::optional<int> id;
    LLJson answer;
};

// Drops the pictures that nothing uses. As a first base it does so after the node's children have gone.
struct TextureSweeper {
    ~TextureSweeper();
};

class LLNavigationLayer : private TextureSweeper, public LLBaseLayer {
public:
    using LLLayerType = drel::LLLayerType;

    // Each home scene has a hub of its own. Without one, this gives a hub that shows nothing.
    static LLNavigationLayer* shareNav();
    static void destroyLayer();
    bool isShared() const;

    // Puts up the bars and the home screen. False the second time.
    bool build();

    // Opens the screen in the way that its row of the screen table says. False for the current type and for some
    // closed gates; true doesn't mean that a screen has opened.
    bool jumpToLayer(LLLayerType type, JumpArgument argument = {});
    bool jumpBack() { return jumpToLayer(previousType_); }

    // Builds the screen from an answer that is at hand, with no gate and no request.
    void openWithAnswer(LLLayerType type, LLJson answer, int number = 0);

    // Replaces the screen. Without a type, the new one takes that of the last jump. Null is ignored.
    void addNewLayer(Node* layer);
    void addNewLayer(LLLayerType type, Node* layer);

    // Puts the screen aside for a chooser or a page, and brings it back. One deep; its actions and timers end.
    void pushLayer(Node* layer);
    void popLayer();

    LLLayerType currentType() const { return currentType_; }
    LLLayerType previousType() const { return previousType_; }
    Node* currentLayer() const;

    // A screen that needs the whole window hides the top bar when it enters, and shows it when it leaves.
    void showPlayerInfo(bool visible);

    void openNoticeLayer();
    void openShowAchievenemt();

    // Where the floating chat button rests, in window points. The hub reserves that corner for it: the lists and the
    // bottom rows of its screens keep clear of it by themselves.
    Rect chatButtonCorner() const;

private:
    void showLayer(Node* layer);
    void load(const ScreenRow& row, const JumpArgument& argument);
    void loadFromBag(const ScreenRow& row, const JumpArgument& argument);
    void request(const ScreenRow& row, const JumpArgument& argument);
    void fetch(const ScreenRow& row);
    void follow(const Route& route, LLBaseCardData* card = nullptr);
    void chatBtnOnTouched();

    Server server_{kNetworkFailureNarrow};
    RefPtr<Node> container_;
    RefPtr<Node> putAside_;
    RefPtr<TabBar> tabs_;
    RefPtr<LLPlayerInfoLayer> playerInfo_;
    RefPtr<LLChatFloatButton> chatButton_;
    LLLayerType currentType_ = kLayerHome;
    LLLayerType previousType_ = kLayerHome;
    LLLayerType pendingType_ = kLayerHome;
};

inline LLNavigationLayer& hub() { return *LLNavigationLayer::shareNav(); }

}  // namespace drel
