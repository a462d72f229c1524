#include "core/Prompts.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace drel::prompts {

void toast(const std::string& text) { logInfo("%s", text); }

Node* makeWaitingLayer() { return Node::create(); }

Node* makeBlockingAlert(const std::string&, const std::string&) { return Node::create(); }

Node* makeAlert(const std::string&, const std::string&, const std::string&, std::function<void()>) {
    return Node::create();
}

}  // namespace drel::prompts
