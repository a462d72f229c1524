// A long list in pages of ten rows, turned by a sideways swipe, with the page counter and the arrows:
//     pager_ = ui::rowPager({0, 90, winWidth(), 600}, [this](int index) { return memberRow(members_[index]);
//     }).in(this); pager_->show(members_.size());     // from the first page pager_->refresh(members_.size());  // the
//     same page, or the last one if that has gone
#pragma once

#include <functional>
#include <optional>

#include "ui/layout/Layout.h"
#include "ui/layout/Line.h"
#include "ui/list/LLPageScrollLayer.h"

namespace drel::ui {

inline constexpr int kRowsPerPage = 10;

// Whole pages for that many rows: 0 for none, 2 for eleven.
int pagesFor(int rows, int perPage = kRowsPerPage);

class RowPager : public Node, private LLPageScrollLayerDelegate {
public:
    // A row, stacked from the top of its page and centred across it. Never null.
    using RowMaker = std::function<Node*(int index)>;

    RowPager(Rect area, RowMaker makeRow, Spacing spacing = {});

    // Shown in the middle of the window while there are no rows; on a plaque of that picture when one is given.
    void setEmptyText(const Text& text, float fontSize = 40, Color color = palette::kBrown,
                      std::string_view plaque = {});

    void show(int rows);
    void refresh(int rows);

    // Where the pages end above the chat button's corner, the rows that the area showed whole at rest still show
    // whole, shrunk just enough; say so before the rows are shown.
    void showRestingRowsClearOfCorner() { showsRestingRows_ = true; }

    // While there are no rows, a pager without pages still stands, as its look shows it: where the look always shows
    // the counter and the arrows, they stand from the start.
    void keepPagerWithoutRows() {
        keepsPager_ = true;
        reload(true);
    }

    // How each pager that it makes slides and where it shows its counter and arrows.
    using PagerLook = std::function<void(LLPageScrollLayerWithCode& pager)>;
    void setPagerLook(PagerLook look) { look_ = std::move(look); }
    // The colour of each pager's counter, white where none is given.
    void setCounterColor(Color color) { counterColor_ = color; }

    // 0 while there are no rows.
    int currentPage() const { return pager_ ? pager_->currentPage() : 0; }
    int pageCount() const { return pagesFor(rows_); }
    LLPageScrollLayer* pager() const { return pager_; }

protected:
    void onEnter() override;

private:
    LLScrollView* scrollViewAtIndex(LLPageScrollLayer* pager, int page) override;
    void reload(bool toFirstPage);
    void install(LLPageScrollLayerWithCode* pager);
    void clearCorner();

    Rect area_;
    RowMaker makeRow_;
    Spacing spacing_;
    PagerLook look_;
    std::optional<Color> counterColor_;
    int rows_ = 0;
    std::optional<float> rowsLeft_;  // where the rows of the pages made yet start, in the area's points
    bool cornerCleared_ = false;
    bool showsRestingRows_ = false;
    bool keepsPager_ = false;
    float rowScale_ = 1;
    RefPtr<LLPageScrollLayer> pager_;
    RefPtr<Node> emptyNote_;
};

Put<RowPager> rowPager(Rect area, RowPager::RowMaker makeRow, Spacing spacing = {});

}  // namespace drel::ui
