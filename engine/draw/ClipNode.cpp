/*
 * The size is set right after creation because the clip rectangle is read from it.
 */
#include "engine/draw/ClipNode.h"

namespace drel {

ClipNode* ClipNode::create(Size size) {
    ClipNode* node = drel::create<ClipNode>();
    node->setSize(size);
    return node;
}

}  // namespace drel
