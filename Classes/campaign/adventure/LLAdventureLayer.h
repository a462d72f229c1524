// The home of the adventure: explorations on charges that grow back, four slots of the events found, and the ways
// into the two merit shops. In one-key mode, from VIP 4, each shown result starts the next exploration.
#pragma once

#include <array>

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/effect/Countdown.h"

namespace drel {

class ControlButton;
class Label;

class LLAdventureLayer : public Layer {
public:
    static constexpr int kSlots = 4;
    static constexpr int kRefill = 30;          // charges that the countdown refills to, whatever the cap
    static constexpr int kChargeSeconds = 360;  // between two charges

    static LLAdventureLayer* create() { return drel::create<LLAdventureLayer>(); }

    LLAdventureLayer();
    ~LLAdventureLayer() override;

    // Takes the "adventure" block of any of the three answers.
    void reload(const LLJson& answer);

    void requestForReload();
    void requestForSearch();
    void requestForRecoverSearchTimes();

    int searchTimes() const { return times_; }
    int nextTime() const { return nextTime_; }
    bool isOneKey() const { return oneKey_; }
    int slotMission(int slot) const { return slots_[slot].missionId; }

    // "searchFinish": the result of an exploration has been shown.
    void receviceForAutoSearchFinish();

private:
    struct Slot {
        RefPtr<ControlButton> button;
        RefPtr<Label> name;
        RefPtr<Label> countdown;
        int missionId = 0;
        int seconds = 0;
        int stars = 0;
    };

    void initFixedEvent(Point place, std::string_view name, std::string_view picture, int stars, int tag);
    void initSlot(int slot, Point place);
    void createStar(int count, Node& button);
    static void placeStars(int count, float scale, float from, Node& button);
    void searchBtnTouch();
    void oneKeyBtnTouch();
    void eventBtnTouch(int slot);
    void fixedEventBtnOnTouch(int tag);
    void showBuySearchTimesAlert();
    void updateAllTime();
    void updateSearchTimes();
    void updateNextTime();
    void updateEventLastTime(Slot& slot);
    void successForSearch(const LLJson& answer);

    std::array<Slot, kSlots> slots_;
    RefPtr<Label> timesLabel_;
    RefPtr<Label> nextLabel_;
    RefPtr<ControlButton> oneKeyButton_;
    int times_ = kRefill;
    int totalTimes_ = kRefill;
    int nextTime_ = kChargeSeconds;
    int regainTimes_ = 0;
    int regainTotalTimes_ = 0;
    int cost_ = 0;
    bool oneKey_ = false;
    ui::Countdown charge_{*this};
    Server server_{kNetworkFailureNarrow};
};

}  // namespace drel
