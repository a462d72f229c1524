/*
 * Maps the type number of an activity to the class that shows it. Both lookups read one table, so
 * a page's row also says which full-screen picture to decode ahead. Supporting another type means
 * adding a row here, and listing the type in isWholeEntrySlice() if its page reads the whole
 * entry.
 */
#include "activity/pages/ActivityPages.h"

#include <algorithm>

#include "activity/pages/AudiencePages.h"
#include "activity/pages/BetPage.h"
#include "activity/pages/BindPhonePage.h"
#include "activity/pages/ClaimListPages.h"
#include "activity/pages/ExchangePage.h"
#include "activity/pages/MonthCardPage.h"
#include "activity/pages/ShakePage.h"
#include "activity/pages/SimplePages.h"
#include "activity/pages/TierPages.h"
#include "activity/pages/WishPage.h"

namespace drel {
namespace {

struct PageRow {
    int type;
    LLActivity* (*create)(LLActivityDataSource*, int, unsigned);
    const char* background = nullptr;  // its own, over the centre's
};

// Gives the differing page classes one signature, so that the table can hold plain function
// pointers.
template <class Page>
LLActivity* make(LLActivityDataSource* source, int type, unsigned index) {
    return LLActivity::createPage<Page>(source, type, index);
}

// The lookup takes the first row of a type, so a second row with the same number would have no
// effect.
constexpr PageRow kPages[] = {
    {45000, make<LLActivity_2_new>}, {50000, make<LLActivity_1>},
    {50100, make<LLActivity_3>},     {50200, make<LLActivity_4>},
    {50300, make<LLActivity_6>},     {50400, make<LLActivity_5>},
    {50500, make<LLActivity_7>},     {50700, make<LLActivity_17>, LLActivity_17::kBackground},
    {50800, make<LLActivity_11>},    {60000, make<LLActivity_9>},
    {62000, make<LLActivity_14>},    {64000, make<LLActivity_15>},
    {64300, make<LLActivity_18>},    {72000, make<LLActivity_16>},
    {90000, make<LLActivity_13>},    {99999, make<LLActivity_12>},
};

}  // namespace

LLActivity* createActivityPage(LLActivityDataSource* source, int type, unsigned index) {
    const auto row = std::ranges::find(kPages, type, &PageRow::type);
    // A type without a row ends the search at the table's end, which must not be dereferenced.
    return row != std::end(kPages) ? row->create(source, type, index) : nullptr;
}

std::vector<std::string> activityPagePictures(int type) {
    const auto row = std::ranges::find(kPages, type, &PageRow::type);
    // The null test is needed as well as the search's: most rows have no picture, and a
    // std::string can't be built from a null pointer.
    if (row == std::end(kPages) || !row->background) return {};
    return {row->background};
}

}  // namespace drel
