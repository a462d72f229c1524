// The rows of every card list and chooser, each built once for one card: `create<LLCardChooseCellRole>(card)`.
#pragma once

#include <functional>

#include "model/card/LLBaseCardData.h"
#include "ui/button/Buttons.h"
#include "ui/list/LLTableView.h"

namespace drel {

inline constexpr Size kCardRowSize{640, 160};

// The icon, name, round, level and stars. Without a card there is only the background, and no icon button or name.
class LLCardListCellNew : public LLTableViewCell {
public:
    explicit LLCardListCellNew(LLBaseCardData* card);

    LLBaseCardData* card() const { return card_; }

    virtual bool getSelected() const { return false; }
    virtual void setSelected(bool) {}
    virtual bool getEnable() const { return true; }
    virtual void setEnable(bool) {}

protected:
    // Opens the card's details.
    virtual void iconMenuBtnOnTouched();

    // The formation mark and four attributes of a general; the wearer and two attributes of a piece of equipment.
    void addRoleContent();
    void addEquipContent();

    // A small standard button at the right end, or to the left of the one added before it, its centre at `y`.
    ui::Put<LLCellMenu> rowButton(std::string_view title, TapHandler onTap, float y = 56);

    static constexpr int kBackgroundTag = 100;
    Node* background() const { return childWithTag(kBackgroundTag); }
    LLCellMenu* iconButton() const { return iconButton_; }
    Label* nameLabel() const { return nameLabel_; }

private:
    void addHeading();
    void loadStar();
    void addMark(const std::string& text, Color color);
    std::pair<Sprite*, Label*> addAttribute(std::string_view icon, int value, float fontSize, Point leftMiddle);

    RefPtr<LLBaseCardData> card_;
    RefPtr<LLCellMenu> iconButton_;
    RefPtr<Label> nameLabel_;
    Node* separator_ = nullptr;
    int rowButtonCount_ = 0;
};

class LLCardListCellRole : public LLCardListCellNew {
public:
    explicit LLCardListCellRole(LLBaseCardData* card) : LLCardListCellNew(card) { addRoleContent(); }
};

class LLCardListCellEquip : public LLCardListCellNew {
public:
    explicit LLCardListCellEquip(LLBaseCardData* card) : LLCardListCellNew(card) { addEquipContent(); }
};

// A row with a check button. A tap is only reported, in silence: whether the row is selected is up to its chooser.
class LLCardChooseCellNew : public LLCardListCellNew {
public:
    using Handler = std::function<void(LLCardChooseCellNew& row)>;

    explicit LLCardChooseCellNew(LLBaseCardData* card);

    bool getSelected() const override { return selected_; }
    void setSelected(bool selected) override;

    // A note for the chooser; the row looks and reports the same either way.
    bool getEnable() const override { return enabled_; }
    void setEnable(bool enabled) override { enabled_ = enabled; }

    void setCallFunc(Handler handler) { onChoose_ = std::move(handler); }

protected:
    virtual void cellMenuBtnOnTouched();

private:
    RefPtr<LLCellMenuChoose> checkButton_;
    Handler onChoose_;
    bool selected_ = false;
    bool enabled_ = true;
};

class LLCardChooseCellRole : public LLCardChooseCellNew {
public:
    explicit LLCardChooseCellRole(LLBaseCardData* card) : LLCardChooseCellNew(card) { addRoleContent(); }
};

class LLCardChooseCellEquip : public LLCardChooseCellNew {
public:
    explicit LLCardChooseCellEquip(LLBaseCardData* card) : LLCardChooseCellNew(card) { addEquipContent(); }
};

}  // namespace drel
