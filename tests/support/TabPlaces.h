// Where a bar's tabs stand, in the window's points, for the layout checks of the screens with tabs.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "ui/layout/TopBar.h"

namespace drel {

struct TabPlaces {
    Rect bar;
    std::vector<Rect> tabs;  // from the first tab on
};

// The screen's tabs on their bar; no tabs when there is none.
inline TabPlaces tabPlacesOf(const ui::Tabs* tabs) {
    TabPlaces places;
    if (!tabs || !tabs->parent()) return places;
    places.bar = tabs->parent()->worldBounds();
    for (int index = 0; const Node* tab = tabs->tab(index); ++index) places.tabs.push_back(tab->worldBounds());
    return places;
}

}  // namespace drel
