#include "desktop/HostDialogs.h"

#include "engine/base/Log.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/dialog/LLSmallAlertLayer.h"
#include "ui/list/Lists.h"

namespace drel::desktop {
namespace {

constexpr Size kBulletinSize{560, 720};

class BulletinView : public LLAlertLayerNew {
public:
    explicit BulletinView(const std::string& text) : LLAlertLayerNew(kBulletinSize) {
        addTitle("公 告");
        addCloseButton();
        const Rect area{30, 110, kBulletinSize.width - 60, kBulletinSize.height - 210};
        ui::scrollText(area, text, 24, palette::kValue).in(frame());
        dismissButton("知道了").atFraction(0.5, 0.08).in(frame());
    }
};

}  // namespace

void HostDialogs::askToExit(std::function<void()> onLeave) {
    if (question_) return;
    question_ = ui::messageBox(owner_, ui::kKindReminder, kExitQuestion,
                               {{"取 消"}, {"退 出", [onLeave = std::move(onLeave)] {
                                                logInfo("The player leaves the game");
                                                if (onLeave) onLeave();
                                            }}});
}

void HostDialogs::showBulletin(const std::string& text) {
    if (bulletin_) bulletin_->removeFromParent();
    auto* view = create<BulletinView>(text);
    if (!view) return;
    view->show();
    bulletin_ = view;
}

}  // namespace drel::desktop
