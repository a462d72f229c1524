// What the running scene shows, as a player would describe it: texts and pictures, and where they are.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace drel {
class Node;
}

namespace drel::desktop {

class Driver;

struct Shown {
    Node* node;        // good until the next frame
    std::string text;  // one of these two is empty
    std::string picture;
    Rect rect;  // the part that is not clipped away, in design points

    // One line of JSON.
    std::string describe() const;
};

// In drawing order. What is invisible, fully transparent, clipped away or off the screen doesn't show.
std::vector<Shown> everythingShown();

// One line for each of them.
std::string describeScreen();

// Something to look for: a text that a label contains, or the name of a picture or frame.
class Thing {
public:
    Thing(std::string name) : name_(std::move(name)) {}
    Thing(const char* name) : name_(name) {}

    // Only a label with just this text.
    Thing exactly() const;

    // Of several, the topmost is meant, unless one of these says otherwise.
    // `nth` counts from 0 in reading order; `near` takes the closest to another thing, such as its row's title.
    Thing nth(int index) const;
    Thing near(const Thing& landmark) const;

    std::vector<Shown> findAll() const;
    std::optional<Shown> find() const;
    std::string describe() const;

    // Steps until it comes to rest, or for that long at most: what still moves after an entrance is meant to.
    // Nothing when it doesn't show.
    std::optional<Shown> findAtRest(Driver& driver, double seconds) const;

private:
    bool matches(const Shown& shown) const;

    std::string name_;
    bool exact_ = false;
    std::optional<int> index_;
    std::vector<Thing> landmark_;  // none or one
};

}  // namespace drel::desktop
