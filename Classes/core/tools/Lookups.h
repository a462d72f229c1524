// Fixed answers: the key that goes with a chest, the file of a stage, the app store's address.
#pragma once

#include <string>

namespace drel::LLTools {

// The key of a chest or the chest of a key; 0 for any other item.
int getRelatedItemId(int itemId);

std::string taskXmlNameFromTaskId(int country, int taskId);

// Where the app store tells the newest version. Empty unless this is a build for that store.
std::string getAppCheckUpdateURL();

}  // namespace drel::LLTools
