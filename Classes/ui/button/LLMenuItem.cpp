#include "ui/button/LLMenuItem.h"

#include "core/tools/Sounds.h"

namespace drel {

void LLMenuItem::activate() {
    if (!enabled_) return;
    if (playsSound_) LLTools::playButtonEffect();
    if (const TapHandler action = action_) action();  // a copy, since it may give the button another
}

}  // namespace drel
