// How the hub and the bag-full prompts open the card lists and the decomposition choosers.
#pragma once

namespace drel {

class Screens;

void addListScreens(Screens& screens);

}  // namespace drel
