#include "core/data/UiText.h"

#include "core/Singleton.h"
#include "engine/base/Log.h"

namespace drel {
namespace {

Singleton<Plist> uiTexts(Lifetime::launch);

}  // namespace

const Plist& LLTools::getUItextObjForKey(std::string_view key) {
    // On a first run the file only appears once the assets have been copied, so a failure is not kept.
    Plist& texts = *uiTexts.get();
    if (texts.isNull()) texts = Plist::load("uitext.plist");
    return texts[key];
}

std::string LLTools::getUItextForKey(std::string_view key) {
    const Plist& text = getUItextObjForKey(key);
    if (text.isNull()) logWarning("No interface text \"%s\"", key);
    return text.toText();
}

}  // namespace drel
