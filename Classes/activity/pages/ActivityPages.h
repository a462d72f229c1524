// The page that the activity centre shows for each type of activity.
#pragma once

namespace drel {

class LLActivity;
class LLActivityDataSource;

// Null for a type that has no page, or when the page can't be built.
LLActivity* createActivityPage(LLActivityDataSource* source, int type, unsigned index);

}  // namespace drel
