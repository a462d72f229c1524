// The accordion list: tapping a row's title opens its description and closes the one that was open.
#pragma once

#include <functional>
#include <vector>

#include "ui/list/LLTableView.h"

namespace drel {

class LLCellMenu;
class LLDetailTableView;

enum class eTableCellType { closed, open };

// A row class gives its title node and heights, and builds its description in `addDescSprite`.
class LLDetailTableViewCell : public LLTableViewCell {
public:
    using TitleHandler = std::function<void(LLDetailTableViewCell*)>;

    static LLDetailTableViewCell* create() { return drel::create<LLDetailTableViewCell>(); }

    eTableCellType getType() const { return type_; }
    void setType(eTableCellType type) { type_ = type; }
    bool isOpen() const { return type_ == eTableCellType::open; }
    float getDescHeight() const { return descHeight_; }
    void setDescHeight(float height) { descHeight_ = height; }
    float getTitleHeight() const { return titleHeight_; }
    void setTitleHeight(float height) { titleHeight_ = height; }

    // The node that moves up to make room for the description. It is added to the row unless it has a parent.
    void setTitleNode(Node* title);
    Node* getTitleNode() const { return titleNode_; }

    // Makes the button, which the caller places in the title, toggle the row.
    void addTitleButton(LLCellMenu* button);
    void setInScrollView(LLScrollView* view);

    void setTitleBtnCallFunc(TitleHandler handler) { onTitle_ = std::move(handler); }
    virtual void onTouched();

    // How far from its left a touch highlights the row.
    float getCanTouchedWidth() const;

    virtual void showDescLayer();
    virtual void hidenDescLayer();

protected:
    virtual void addDescSprite() {}
    virtual void removeDescSprite() {}

private:
    void shiftTitle(float distance);

    eTableCellType type_ = eTableCellType::closed;
    float descHeight_ = 0;
    float titleHeight_ = 0;
    RefPtr<Node> titleNode_;
    std::vector<RefPtr<LLCellMenu>> titleButtons_;
    TitleHandler onTitle_;
};

class LLDetailTableViewDataSource : public WidgetDelegate {
public:
    // Of the closed row.
    virtual Size cellSizeForTable(LLDetailTableView* list, int index) = 0;
    virtual LLDetailTableViewCell* tableCellAtIndex(LLDetailTableView* list, int index) = 0;
    virtual int numberOfCellsInTableView(LLDetailTableView* list) = 0;
};

class LLDetailTableViewDelegate : public WidgetDelegate {
public:
    // The row has been opened.
    virtual void tableCellTouched(LLDetailTableView* list, LLDetailTableViewCell* cell) = 0;
    virtual void tableCellHighlight(LLDetailTableView*, LLDetailTableViewCell*) {}
    virtual void tableCellUnhighlight(LLDetailTableView*, LLDetailTableViewCell*) {}
    virtual void tableCellWillRecycle(LLDetailTableView*, LLDetailTableViewCell*) {}
};

// Every row exists for as long as the list does, and rows may differ in size.
class LLDetailTableView : public LLScrollView {
public:
    // Has no rows until `reloadData`.
    static LLDetailTableView* create(LLDetailTableViewDataSource* dataSource, Size viewSize);

    LLDetailTableView(LLDetailTableViewDataSource* dataSource, Size viewSize);

    void setDelegate(LLDetailTableViewDelegate* delegate) { delegate_ = delegate; }

    // Asks for every row once, closes it, and shows the top.
    void reloadData();

    // Both give null for an index without a row.
    LLDetailTableViewCell* cellAtIndex(int index) const;
    LLDetailTableViewCell* dequeueCell(int index) const { return cellAtIndex(index); }

    // Opens or closes the row. Ignored for a moment after each time.
    void onTouchCell(LLDetailTableViewCell* cell, bool animated = true);

    void setCanTouchedCell(bool can) { canTouchCells_ = can; }
    bool getCanTouchedCell() const { return canTouchCells_; }

    void onEnter() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    void setOpen(LLDetailTableViewCell& cell, bool open);
    float offsetToShow(const LLDetailTableViewCell& cell) const;
    LLDetailTableViewCell* rowAt(Point inContainer) const;
    void dropTouchedRow();

    DelegateRef<LLDetailTableViewDataSource> dataSource_;
    DelegateRef<LLDetailTableViewDelegate> delegate_;
    std::vector<RefPtr<LLDetailTableViewCell>> rows_;
    RefPtr<LLDetailTableViewCell> touchedRow_;
    bool canTouchCells_ = true;
};

}  // namespace drel
