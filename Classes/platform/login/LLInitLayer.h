// The asset check at launch: the host verifies the packaged files and copies them when they have changed.
#pragma once

#include <string>

#include "platform/login/LLLoginManager.h"
#include "ui/LLBaseLayer.h"
#include "ui/dialog/LLSmallAlertLayer.h"

namespace drel {

class Label;
class NinePatch;
class ProgressBar;
struct Notice;

class LLInitLayer : public LLBaseLayer, private LLSmallAlertLayerDelegate, private LLLoginManagerDelegate {
public:
    enum AlertTag { kAlertVerify = 0, kAlertCopy = 1 };

    static LLInitLayer* create() { return drel::create<LLInitLayer>(); }

    LLInitLayer();
    ~LLInitLayer() override;

    void verifyResourcesFinish(const Notice& notice);
    void receivedCopyBegin(const Notice& notice);
    void receivedCopyRunning();
    void receivedCopyFinish();
    void receivedCopyError(const Notice& notice);

    // A message box whose button verifies again (tag 0) or copies again (tag 1).
    void showAlert(const std::string& text, int tag);

    // On to the channel's login, now that the files are in place.
    void turntoUpdatelayer();

protected:
    void onEnter() override;

private:
    void LLAlertLayerButtonOnTouched(LLSmallAlertLayer* alert, int buttonIndex) override;
    void LLPlatformSDKInitReuslut(std::string message) override;

    float copyStep_ = 1;  // percent of the bar for each file
    RefPtr<ProgressBar> bar_;
    RefPtr<NinePatch> barFrame_;
    RefPtr<Label> status_;
    RefPtr<LLLoginManager> loginManager_;
    std::string resourceCode_;
};

}  // namespace drel
