// The ground of every login screen: the background, the turning light and the game's logo on it.
#pragma once

namespace drel {

class Node;
class Sprite;

// Gives the logo, which the screens place their controls below.
Sprite* addLoginBackdrop(Node& layer);

}  // namespace drel
