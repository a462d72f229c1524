#include "desktop/HostDialogs.h"

#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"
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

// The host's views lie over whatever scene the game shows, so they come up once a scene change asked for in the same
// frame has happened: in the frame after the next, since a timer that is set before the frame's timers run still runs
// in that frame, ahead of the change.
void HostDialogs::afterSceneChange(const char* name, std::function<void()> show) {
    scheduler().after(owner_, name, 0, [this, name, show = std::move(show)] {
        scheduler().after(owner_, std::string(name) + ":shown", 0, show);
    });
}

void HostDialogs::askToExit(std::function<void()> onLeave) {
    afterSceneChange("exit", [this, onLeave = std::move(onLeave)] {
        if (question_) return;
        question_ = ui::messageBox(owner_, ui::kKindReminder, kExitQuestion,
                                   {{"取 消"}, {"退 出", [onLeave] {
                                                    logInfo("The player leaves the game");
                                                    if (onLeave) onLeave();
                                                }}});
    });
}

void HostDialogs::showBulletin(const std::string& text) {
    afterSceneChange("bulletin", [this, text] {
        if (bulletin_) bulletin_->removeFromParent();
        auto* view = create<BulletinView>(text);
        if (!view) return;
        view->show();
        bulletin_ = view;
    });
}

}  // namespace drel::desktop
