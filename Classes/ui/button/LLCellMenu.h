// The standard button. In a list it gives up its press as soon as the finger drags or the list moves.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/TouchRules.h"
#include "ui/button/LLMenuItem.h"

namespace drel {

class Label;
class LLScrollView;

// Unless it is told otherwise, a button takes the priority of the dialog or pager that it stands in, and the nearest
// scroll view around it as its target. No factory gives null.
class LLCellMenu : public LLMenuItem {
public:
    static constexpr Size kStandardSize{150, 70};
    static constexpr float kStandardFontSize = 32;

    static LLCellMenu* create(Node* normal, Node* selected, Node* disabled, TapHandler action);
    static LLCellMenu* create(Node* normal, Node* selected, TapHandler action);

    // From pictures; the disabled one is drawn grey, and an empty name means none.
    using Name = std::string_view;
    static LLCellMenu* create(Name normal, Name selected, Name disabled, TapHandler action);
    static LLCellMenu* create(Name normal, Name selected, TapHandler action);
    static LLCellMenu* create(Node* icon, Name normal, Name selected, Name disabled, TapHandler action);
    static LLCellMenu* create(Node* icon, Name normal, Name selected, TapHandler action);

    // From nine-patches of the size; an empty size keeps the pictures' own.
    static LLCellMenu* create(Label* title, Size size, Name normal, Name selected, Name disabled, TapHandler action);

    static LLCellMenu* createStandarBtn(std::string_view title, TapHandler action);
    static LLCellMenu* createStandarBtn(std::string_view title, float fontSize, Size size, TapHandler action);

    // With a grey face for when it is disabled.
    static LLCellMenu* createStandarEnableBtn(std::string_view title, float fontSize, Size size, TapHandler action);

    LLCellMenu(Node* normal, Node* selected, Node* disabled, TapHandler action);

    // The button takes the size of each new image. Null is ignored.
    void setNormalImage(Node* image) { replaceImage(normalImage_, image); }
    void setSelectedImage(Node* image) { replaceImage(selectedImage_, image); }
    void setDisabledImage(Node* image) { replaceImage(disabledImage_, image); }
    Node* getNormalImage() const { return normalImage_; }
    Node* getSelectedImage() const { return selectedImage_; }
    Node* getDisabledImage() const { return disabledImage_; }

    // Scales the images, and those set later, rather than the button.
    void setSpriteScale(float scale);
    float getSpriteScale() const { return spriteScale_; }

    virtual void setTextTTF(Label* title);
    Label* getTextTTF() const { return title_; }
    void setText(std::string_view text);
    std::string getText() const;

    // A node in the middle of the button.
    void setFontSprite(Node* icon);
    Node* getFontSprite() const { return icon_; }

    // Gives a titled standard button the grey or the usual face, and leaves it tappable.
    void setIsGraylPic(bool grey, Size size);
    bool getIsGraylPic() const { return grey_; }

    virtual void setTargetScrollView(LLScrollView* view);
    LLScrollView* getTargetScrollView() const;
    void setMoveAble(bool movable) { movable_ = movable; }
    bool getMoveAble() const { return movable_; }

    // Takes effect when the button next comes on stage.
    void setDefaultTouchPriority(int priority) { givenPriority_ = priority; }
    int getDefaultTouchPriority() const { return givenPriority_.value_or(touchPriority()); }

    void setZoomTouched(bool zooms) { zooms_ = zooms; }
    bool getZoomTouched() const { return zooms_; }

    // An item that the button carries for its owner.
    void setMenuItem(LLMenuItem* item) { menuItem_ = item; }
    LLMenuItem* getMenuItem() const { return menuItem_; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void hightlight();
    void unHightlight();
    void updateImagesVisibility();

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    struct Press {
        int finger;
        Point listOffset;
    };

    void replaceImage(RefPtr<Node>& slot, Node* image);
    void showOnly(const Node* image);
    void zoomTo(float factor);
    bool isPressedBy(const Touch& touch) const { return press_ && press_->finger == touch.id; }
    bool covers(Point world) const;
    bool hasListMoved() const;
    Point listOffset() const;
    void endPress();

    RefPtr<Node> normalImage_;
    RefPtr<Node> selectedImage_;
    RefPtr<Node> disabledImage_;
    RefPtr<Label> title_;
    RefPtr<Node> icon_;
    RefPtr<LLMenuItem> menuItem_;
    WeakRef<LLScrollView> list_;
    std::optional<int> givenPriority_;
    std::optional<Press> press_;
    std::optional<Point> restingScale_;  // set while a zoom has the button away from it
    float spriteScale_ = 1;
    bool listGiven_ = false;
    bool movable_ = false;
    bool zooms_ = true;
    bool grey_ = false;
};

// A tab or category button, which leaves its touches to the list under it as well.
class LLCellMenuCategory : public LLCellMenu {
public:
    static LLCellMenuCategory* create(Node* normal, Node* selected, Node* disabled, TapHandler action);
    static LLCellMenuCategory* create(Node* normal, Node* selected, TapHandler action);

    // The selected picture is darkened.
    static LLCellMenuCategory* create(Name normal, Name selected, Name disabled, TapHandler action);
    static LLCellMenuCategory* create(Name normal, Name selected, TapHandler action);

    LLCellMenuCategory(Node* normal, Node* selected, Node* disabled, TapHandler action);

    // Also takes the view's priority.
    void setTargetScrollView(LLScrollView* view) override;
};

// A check box. Its mark shows from the start, until `unselected`.
class LLCellMenuChoose : public LLCellMenu {
public:
    static LLCellMenuChoose* create(Node* normal, Node* selected, Node* disabled, TapHandler action);
    static LLCellMenuChoose* create(std::string_view title, float fontSize, Size size, TapHandler action);

    LLCellMenuChoose(Node* normal, Node* selected, Node* disabled, TapHandler action);

    void setTextTTF(Label* title) override;
    void selected() override;
    void unselected() override;

private:
    RefPtr<Node> mark_;
};

}  // namespace drel
