/*
 * Times a frame of scrolling through a table of 20 rows and one of 1,000, and holds the second
 * against the first, so that a cost that grows with the rows shows up. Both runs use the same
 * scene, which is emptied before each table is added.
 */
#include <GLES2/gl2.h>

#include <numeric>

#include "bench/Figure.h"
#include "desktop/Folders.h"
#include "desktop/headless/OffscreenSurface.h"
#include "engine/base/Format.h"
#include "engine/io/Files.h"
#include "engine/scene/Scene.h"
#include "engine/text/Font.h"
#include "ui/button/Buttons.h"
#include "ui/list/Lists.h"

namespace drel::bench {
namespace {

constexpr Size kRowSize{640, 150};
constexpr int kFrames = 60;
constexpr float kStep = 30;  // points a frame: twelve rows come into sight in one run

void layOutRow(LLTableViewCell& row, int rank) {
    auto* cell = ui::picture("common_cellbg.png").centered().in(row);
    ui::label(strf("第%d名 常山赵子龙", rank), 28, palette::kValue).pin(kLeft, 40).in(cell);
    ui::button("挑 战", {}).pin(kRight, 20).in(cell);
}

double scrollingFrameTime(int rows) {
    director().runningScene()->removeAllChildren();
    // Six rows fill the 900 points in view. Even 20 rows, 3,000 points in all, leave 2,100 to
    // scroll, more than the 60 * 30 = 1,800 of one run.
    auto* table = ui::table<int>({0, 0, 640, 900}, kRowSize, layOutRow).in(director().runningScene());
    std::vector<int> ranks(rows);
    std::iota(ranks.begin(), ranks.end(), 1);
    table->show(std::move(ranks));

    const auto scrollThrough = [table] {
        // The run is repeated many times, and would otherwise go on from where the last one ended,
        // past the end of the list.
        table->scrollToStart();
        for (int frame = 0; frame < kFrames; ++frame) {
            table->setContentOffset(table->getContentOffset() + Point(0, kStep));
            director().update(director().frameInterval());
            director().draw();
            glFinish();
        }
    };
    return milliseconds(scrollThrough) / kFrames;
}

}  // namespace

DREL_FIGURES(Table) {
    const desktop::OffscreenSurface surface(640, 960);
    require(surface.isValid() && Font::setDefault(desktop::kDefaultFont), "a GL context and a font");
    files::setSearchPaths({desktop::packFolder()});
    director().replaceScene(Scene::create());

    const double shortList = scrollingFrameTime(20);
    const double longList = scrollingFrameTime(1000);
    figure("a frame of scrolling 20 rows", shortList, "ms").note();
    figure("a frame of scrolling 1,000 rows against that", longList / shortList, "x").atMost(1.2);
    // Shuts down while the surface still exists.
    director().shutDown();
}

}  // namespace drel::bench
