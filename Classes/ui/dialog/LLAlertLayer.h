// The older, ornamented dialog base, whose content is placed in window coordinates.
#pragma once

#include <vector>

#include "ui/Callbacks.h"
#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

class LLAlertLayer : public LLNotouchLayerColor {
public:
    // The panel is centred in the window, or covers the given rectangle.
    explicit LLAlertLayer(Size areaSize = {580, 460});
    explicit LLAlertLayer(Rect area);

    Rect getAreaRect() const { return area_; }

    // As large as the window; it holds the panel.
    Node* container() const { return container_; }
    void addChildInContainner(Node* node, int z = 0) { container_->addChild(node, z); }

    // Tints the four corner ornaments.
    void setFlowerColor(Color color);

    // Only kept: a dialog runs it when it sees fit.
    void setCallfuncO(const Owner& owner, TapHandler callback) { callback_ = {owner, std::move(callback)}; }
    const OwnedCallback<>& getCallfuncO() const { return callback_; }

    // Plays the button sound and closes.
    virtual void closeBtnOnTouched();

protected:
    void addPanel();

private:
    void addBorder();
    void addFlowers();

    Rect area_;
    RefPtr<Node> container_;
    std::vector<RefPtr<Node>> flowers_;
    OwnedCallback<> callback_;
};

// A tall one over a darker window, with a close button under it.
class LLBigAlertLayer : public LLAlertLayer {
public:
    LLBigAlertLayer();
};

}  // namespace drel
