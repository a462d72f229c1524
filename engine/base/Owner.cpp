/*
 * Hands out weak handles to one shared token, whose release expires them all; `ended_` then keeps
 * `life` from making another.
 */
#include "engine/base/Owner.h"

namespace drel {

Life Owner::life() const {
    if (!token_ && !ended_) token_ = std::make_shared<char>();
    return Life(token_);
}

void Owner::endLife() {
    ended_ = true;
    token_.reset();
}

}  // namespace drel
