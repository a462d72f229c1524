// The update screen of the login scene: the login backdrop, and a bar for the packages that are being downloaded.
#pragma once

#include <functional>
#include <string>

#include "engine/draw/ProgressBar.h"
#include "engine/text/Label.h"
#include "platform/update/LLUpdateManager.h"
#include "ui/LLBaseLayer.h"

namespace drel {

class LLUpdateLayer : public LLBaseLayer, private LLUpdateManagerDelegate {
public:
    // Puts what comes after the update into the scene: the channel login, with its login started.
    using NextLayer = std::function<void(Node& parent)>;

    static LLUpdateLayer* create(NextLayer next = {}) { return drel::create<LLUpdateLayer>(std::move(next)); }

    explicit LLUpdateLayer(NextLayer next);
    ~LLUpdateLayer() override;

    LLUpdateManager* manager() const { return manager_; }

    // Puts the next layer in this one's place.
    void finishUpdate();

    // The kept version title, with one button: tag 0 checks again, tag 1 opens the kept address.
    void showVersionInfoAlert(int tag);

    // Also for the tour, which shows a download as it goes.
    void LLUpdateMgrBeginDownload(int fileCount) override;
    void LLUpdateMgrOnDownload(int tag, int percent, int number, float megabytes) override;
    void LLUpdateMgrDownOneFinish() override;
    void LLUpdateMgrAllDownloadsFinish() override;
    void LLUpdateMgrCheckVersionResult(GAMEVERSION_RESULT_CODE code, const std::string& title,
                                       const std::string& url) override;

protected:
    void onEnter() override;

private:
    void moveBarTo(float percent);

    NextLayer next_;
    std::string versionTitle_;
    std::string versionUrl_;
    RefPtr<Node> container_;
    RefPtr<Label> status_;
    RefPtr<Label> percentLabel_;
    RefPtr<ProgressBar> bar_;
    float percent_ = 0;
    RefPtr<LLUpdateManager> manager_;
    bool checked_ = false;
};

}  // namespace drel
