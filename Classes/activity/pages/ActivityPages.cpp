#include "activity/pages/ActivityPages.h"

#include <algorithm>

#include "activity/pages/ClaimListPages.h"
#include "activity/pages/SimplePages.h"

namespace drel {
namespace {

struct PageRow {
    int type;
    LLActivity* (*create)(LLActivityDataSource*, int, unsigned);
};

template <class Page>
LLActivity* make(LLActivityDataSource* source, int type, unsigned index) {
    return LLActivity::createPage<Page>(source, type, index);
}

constexpr PageRow kPages[] = {
    {50000, make<LLActivity_1>},  {50100, make<LLActivity_3>},  {50200, make<LLActivity_4>},
    {50800, make<LLActivity_11>}, {99999, make<LLActivity_12>},
};

}  // namespace

LLActivity* createActivityPage(LLActivityDataSource* source, int type, unsigned index) {
    const auto row = std::ranges::find(kPages, type, &PageRow::type);
    return row != std::end(kPages) ? row->create(source, type, index) : nullptr;
}

}  // namespace drel
