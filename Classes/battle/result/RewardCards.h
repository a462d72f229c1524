// The win screen's eight face-down cards. Whichever is turned shows the next of the rewards.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Node.h"

namespace drel {

class Label;

class RewardCards : public Node {
public:
    static constexpr int kCardCount = 8;

    // `counterY` is the height of the line that counts the flips. `onAllTurned` also runs when there are no rewards.
    RewardCards(std::vector<int> rewardIds, float counterY, std::function<void()> onAllTurned);

    // Starts decoding the backs and the faces of those rewards, for cards that are laid out or turned later.
    static void preparePictures(const std::vector<int>& rewardIds);

    // Does nothing unless the cards are at rest and a face-down one lies there.
    void turnOverCardAt(Point world);

private:
    void addCard(int index, Point position);
    void turnOverCallBack(Node& card);
    void turnOverCardDone();
    void showCount();

    std::vector<int> rewardIds_;
    std::function<void()> onAllTurned_;
    std::vector<Node*> faceDown_;
    Label* counter_;
    std::size_t flipsDone_ = 0;
    bool ready_ = false;
};

}  // namespace drel
