// The top bar: the player's name, level, food and money. It follows them by itself.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Layer.h"
#include "ui/dialog/LLSmallAlertMgr.h"

namespace drel {

class ControlButton;
class Label;
class ProgressBar;

class LLPlayerInfoLayer : public Layer {
public:
    LLPlayerInfoLayer();

    // A hidden bar takes no presses.
    void setShown(bool shown);

    // How often the labels have been rewritten.
    int rewrites() const { return rewrites_; }

protected:
    void onEnter() override;

private:
    struct Values {
        int level, exp, nextExp, food, vipLevel, gold, copper, exploit;

        bool operator==(const Values&) const = default;
    };

    struct Gauge {
        RefPtr<Label> caption;
        RefPtr<Label> value;
        RefPtr<Node> frame;
        RefPtr<ProgressBar> bar;
        RefPtr<Label> fraction;

        void show(int number, int filled, int whole) const;
    };

    Gauge addGauge(std::string_view caption, std::string_view barPicture, float y, bool fillsHeight);
    Label* addPurse(const Node& icon, std::string_view caption, float width, float labelX, int value);
    ControlButton* addButton(ControlButton* button, Point position, void (LLPlayerInfoLayer::*handler)());
    void addPlusButton(const Node& frame, Point shift, void (LLPlayerInfoLayer::*handler)());

    void refresh();
    void updatePlayerVip(int vipLevel);

    void vipSpOnTouched();
    void addFoodBtnOnTouched();
    void addGoldBtnOnTouched();

    LLSmallAlertMgr prompts_;
    RefPtr<Node> bar_;
    RefPtr<Label> name_;
    RefPtr<ControlButton> vipButton_;
    RefPtr<Label> vipLevel_;
    Gauge experience_;
    Gauge food_;
    RefPtr<Label> gold_;
    RefPtr<Label> copper_;
    RefPtr<Label> exploit_;
    std::vector<RefPtr<ControlButton>> buttons_;
    // Kept whole before the first refresh, for an optimised comparison may read it before it reads the flag.
    Values shown_{};
    bool shownOnce_ = false;
    int rewrites_ = 0;
};

}  // namespace drel
