// What follows from an id alone: the key that goes with a chest, and the file of a stage.
#pragma once

#include <string>

namespace drel::LLTools {

// The key of a chest or the chest of a key; 0 for any other item.
int getRelatedItemId(int itemId);

std::string taskXmlNameFromTaskId(int country, int taskId);

}  // namespace drel::LLTools
