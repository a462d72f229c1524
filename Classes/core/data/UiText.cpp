#include "core/data/UiText.h"

#include "engine/base/Log.h"

namespace drel {

Plist LLTools::getUItextObjForKey(std::string_view key) { return Plist::load("uitext.plist")[key]; }

std::string LLTools::getUItextForKey(std::string_view key) {
    const Plist text = getUItextObjForKey(key);
    if (text.isNull()) logWarning("No interface text \"%s\"", key);
    return text.toText();
}

}  // namespace drel
