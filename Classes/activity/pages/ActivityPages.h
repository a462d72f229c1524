// The page that the activity centre shows for each type of activity.
#pragma once

#include <string>
#include <vector>

namespace drel {

class LLActivity;
class LLActivityDataSource;

// Null for a type that has no page, or when the page can't be built.
LLActivity* createActivityPage(LLActivityDataSource* source, int type, unsigned index);

// The pictures that the page of that type shows over the whole screen, which are worth decoding before it opens.
std::vector<std::string> activityPagePictures(int type);

}  // namespace drel
