#include "engine/base/Ref.h"

#include <vector>

namespace drel {
namespace {

thread_local int liveObjects = 0;

// Kept in a plain pointer, so that objects released by static destructors at exit still find a pool.
thread_local std::vector<const Ref*>* pending = nullptr;

struct PoolCleanup {
    ~PoolCleanup() {
        AutoreleasePool::drain();
        delete std::exchange(pending, nullptr);
    }
};

}  // namespace

Ref::Ref() { ++liveObjects; }

Ref::~Ref() { --liveObjects; }

int Ref::liveCount() { return liveObjects; }

void Ref::release() const {
    if (--references_ > 0) return;
    references_ = 1;  // a RefPtr made and dropped by a destructor must not delete the object again
    const_cast<Ref*>(this)->endLife();
    delete this;
}

void AutoreleasePool::add(const Ref* object) {
    if (!object) return;
    if (!pending) {
        thread_local PoolCleanup cleanup;
        pending = new std::vector<const Ref*>;
    }
    object->retain();
    pending->push_back(object);
}

void AutoreleasePool::drain() {
    // Destructors may add to the pool while it drains.
    while (pending && !pending->empty()) {
        const Ref* object = pending->back();
        pending->pop_back();
        object->release();
    }
}

}  // namespace drel
