/*
 * Lists the shared objects that exist, in the order they were made, each with the holder that owns
 * it. `destroy` lets go of one, and `endLifetime` of all those listed with its lifetime.
 */
#include "core/Singleton.h"

#include <algorithm>
#include <vector>

#include "engine/base/Lasting.h"

namespace drel {
namespace {

struct Kept {
    SingletonBase* singleton;
    std::function<void()> holder;  // owns the object, and is called once before it is dropped
};

std::vector<Kept>& keptObjects() { return lasting<std::vector<Kept>>(); }

}  // namespace

void SingletonBase::keep(void* object, std::function<void()> holder) {
    object_ = object;
    keptObjects().push_back({this, std::move(holder)});
}

void SingletonBase::destroy() {
    const auto kept = std::ranges::find(keptObjects(), this, &Kept::singleton);
    if (kept == keptObjects().end()) return;
    // The holder leaves the list before it runs, because letting go of an object may change the
    // list and invalidate `kept`.
    const std::function<void()> holder = std::move(kept->holder);
    keptObjects().erase(kept);
    object_ = nullptr;
    holder();
}

bool endLifetime(Lifetime lifetime) {
    // Gathered first, since `destroy` erases from the list being walked.
    std::vector<SingletonBase*> ending;
    for (const Kept& kept : keptObjects()) {
        if (kept.singleton->lifetime_ == lifetime) ending.push_back(kept.singleton);
    }
    for (SingletonBase* singleton : ending) singleton->destroy();
    return !ending.empty();
}

}  // namespace drel
