// The few things that the core puts on the screen. Only the source file of this header knows the widgets.
#pragma once

#include <functional>
#include <string>

namespace drel {

class Node;

namespace prompts {

void toast(const std::string& text);

Node* makeWaitingLayer();

// A message box with no button, which stays for good.
Node* makeBlockingAlert(const std::string& title, const std::string& text);

Node* makeAlert(const std::string& title, const std::string& text, const std::string& button,
                std::function<void()> onButton);

}  // namespace prompts
}  // namespace drel
