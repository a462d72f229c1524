/*
 * Gives all callers one lasting HubLink, whose hooks do nothing until assigned.
 */
#include "ui/HubLink.h"

#include "engine/base/Lasting.h"

namespace drel::ui {

HubLink& hubLink() { return lasting<HubLink>(); }

}  // namespace drel::ui
