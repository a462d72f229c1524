// The activity centre: a strip of the running activities' icons across the top, and the page of the selected one.
#pragma once

#include "activity/centre/LLActivity.h"
#include "engine/draw/NinePatch.h"

namespace drel {

class LLScrollView;

// Posted by a screen that wants another page while the centre is already shown; the page's type is in the state
// store's function-guide entry.
inline constexpr const char* kNoticeSwitchActivity = "LLACTIVITY_SWITCH_ACITVITY";

class LLActivityLayer : public Layer, public LLActivityDataSource {
public:
    static LLActivityLayer* create() { return drel::create<LLActivityLayer>(); }

    LLActivityLayer();

    // Takes an "eventlist" answer.
    void reloadActivitys(const LLJson& answer);
    void switchActivity();

    Json::Value getJsonValue(int type, unsigned index) override;
    void setNewJsonValue(Json::Value& value, int type, unsigned index) override;
    void removeJsonValue(int type, unsigned index) override;
    void shouldRefresh(int type, unsigned index) override;

    const Json::Value& list() const { return list_; }
    unsigned selectedIndex() const { return selected_; }
    LLActivity* page() const;
    LLScrollView* strip() const { return strip_; }

    void iconBtnOnTouched(int position);

protected:
    void onEnter() override;
    void onExit() override;

private:
    void reload();
    void buildStrip();
    void showIconHightlight(unsigned old, unsigned now);
    void loadActivityContents();
    int typeAt(unsigned index) const;

    Json::Value list_;
    unsigned selected_ = 0;
    int typeToOpen_ = 0;
    RefPtr<NinePatch> topBar_;
    RefPtr<LLScrollView> strip_;
    RefPtr<Node> content_;
};

// Whether the page's slice is the whole entry or its "content".
bool isWholeEntrySlice(int type);

}  // namespace drel
