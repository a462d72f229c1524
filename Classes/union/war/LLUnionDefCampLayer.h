// The defence lineup of the own stronghold: ten posts on a tree, and the chooser of the member who holds one.
#pragma once

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"

namespace drel {

class LLCellMenuChoose;
class Sprite;

namespace ui {
class RowPager;
}

class LLUnionDefCampLayer : public Layer {
public:
    static constexpr int kPosts = 10;

    static LLUnionDefCampLayer* create(const LLJson& answer) { return drel::create<LLUnionDefCampLayer>(answer); }

    explicit LLUnionDefCampLayer(const LLJson& answer);

    // The post's name on an empty post, and where its icon stands on the tree; null for a job id outside 1 to 10.
    struct Post {
        const char* name;
        Point place;
    };
    static const Post* post(int jobId);

    void buildContentLayer(const LLJson& answer);
    void iconBtnOnTouched(int jobId);
    void requestForPlayers();
    void changeTroopSuccess(const LLJson& answer);
    void closeBtnOnTouched();

    bool mayChange() const { return mayChange_; }
    // The board that carries the posts.
    Node* board() const { return tree_; }

protected:
    void onExit() override;

private:
    Server server_;
    bool mayChange_ = false;
    int id_ = 0;
    LLJson posts_;
    RefPtr<Node> tree_;
    int tappedJob_ = 0;
};

class LLUnionDefCampChooseLayer : public Layer {
public:
    static LLUnionDefCampChooseLayer* create(const LLJson& answer) {
        return drel::create<LLUnionDefCampChooseLayer>(answer);
    }

    explicit LLUnionDefCampChooseLayer(const LLJson& answer);

    LLUnionDefCampLayer* getTargetLayer() const { return target_.get(); }
    void setTargetLayer(LLUnionDefCampLayer* target) { target_ = target; }
    int getJobId() const { return jobId_; }
    void setJobId(int jobId) { jobId_ = jobId; }

    void reload(const LLJson& answer);

    // The choice is a role id, and stays checked on every page that shows it (a page built again unchecked would hide
    // the general that "确 认" sends); choosing it again clears it.
    void selectedBtnOnTouched(int rid);
    void confirmBtnOnTouched();
    void checkCampBtnOnTouched(int rid);
    void requestChange();
    void requestCheckCamp(int rid);

    int chosen() const { return chosen_; }
    ui::RowPager* pager() const { return pager_; }

protected:
    void onExit() override;

private:
    Node* createCell(const LLJson& member);

    Server server_;
    LLJson members_;
    int id_ = 0;
    RefPtr<ui::RowPager> pager_;
    int jobId_ = 0;
    WeakRef<LLUnionDefCampLayer> target_;
    int chosen_ = 0;
    std::vector<WeakRef<LLCellMenuChoose>> boxes_;
};

}  // namespace drel
