// What a later callback (timer, observer, request) is bound to, so that it ends when its owner does.
#pragma once

#include <memory>

namespace drel {

// Tells whether an owner still exists. Cheap to copy, and outlives the owner.
class Life {
public:
    Life() = default;
    bool alive() const { return !token_.expired(); }

private:
    friend class Owner;
    explicit Life(const std::shared_ptr<const void>& token) : token_(token) {}
    std::weak_ptr<const void> token_;
};

// Every `Ref` is an owner; any other object becomes one by deriving from this or holding one as a member.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    virtual ~Owner() = default;

    Life life() const;

    // The timers of an owner that is not awake stand still. A node is awake while it is on stage.
    virtual bool isAwake() const { return true; }

protected:
    // Ends every binding ahead of the destructors, so that none reaches a half-destroyed object.
    void endLife();

private:
    mutable std::shared_ptr<const void> token_;  // made on first use: most nodes never need one
    bool ended_ = false;
};

}  // namespace drel
