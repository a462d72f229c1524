// Finding a union: the list of the server's unions in pages, applying from a row or by name, and the player's
// applications, which he may withdraw. Both tabs work on one manager, which keeps the two lists.
#pragma once

#include "core/data/UiText.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"
#include "ui/Callbacks.h"
#include "ui/layout/TopBar.h"
#include "ui/list/JsonTable.h"
#include "ui/list/RowPager.h"

namespace drel {

class LLUnionJoinMgr : public Ref {
public:
    using Callback = PendingOutcome::Callback;

    static LLUnionJoinMgr* create() { return drel::create<LLUnionJoinMgr>(); }

    // Takes a "guildlist" member that is an array, and an "applylist" that is one. Nothing for null.
    void init(const LLJson& answer);

    LLJson getUnionList() const { return unions_; }
    LLJson getApplyList() const { return applications_; }

    // A request replaces the callbacks of one that is still out.
    void requestForApply(int guildId, Callback success, Callback failure = {});
    void requestForApply(const std::string& name, Callback success, Callback failure = {});
    void reqeustForCancle(int guildId, Callback success, Callback failure = {});

    // What an answer's "targetguild" does to the lists.
    void applied(const LLJson& target);
    void cancelled(const LLJson& target);

private:
    void send(const std::string& action, JsonMember member, bool applying, Callback success, Callback failure);

    Server server_{LLTools::getUItextForKey("request_error_msg")};
    LLJson unions_;
    LLJson applications_ = LLJson(Json::Value(Json::arrayValue));
    PendingOutcome outcome_;
};

// One union: its name, level, members and declaration, with "申 请" (mode 1) or "取 消" (mode 2).
class LLUnionListCell {
public:
    static constexpr int kApplyMode = 1;
    static constexpr int kCancelMode = 2;
    static constexpr Size kSize{640, 151};

    // The button plays the sound and gives the union's id.
    static Node* create(const LLJson& entry, int mode, std::function<void(int guildId)> onTap, Node* into = nullptr);
};

class LLUnionListLayer : public Layer {
public:
    static LLUnionListLayer* create(LLUnionJoinMgr* manager) { return drel::create<LLUnionListLayer>(manager); }

    explicit LLUnionListLayer(LLUnionJoinMgr* manager);

    void reload();
    void applyBtnOnTouched();
    void btnInCellOnTouched(int guildId);
    void successApply();

    ui::RowPager* pager() const { return pager_; }

private:
    RefPtr<LLUnionJoinMgr> manager_;
    RefPtr<EditBox> search_;
    RefPtr<ui::RowPager> pager_;
    std::vector<LLJson> rows_;
};

class LLUnionApplyedLayer : public Layer {
public:
    static LLUnionApplyedLayer* create(LLUnionJoinMgr* manager) { return drel::create<LLUnionApplyedLayer>(manager); }

    explicit LLUnionApplyedLayer(LLUnionJoinMgr* manager);

    void btnOnTouched(int guildId);
    void successCancel();

private:
    RefPtr<LLUnionJoinMgr> manager_;
    RefPtr<ui::JsonTable> table_;
};

class LLUnionJoinLayer : public Layer {
public:
    static LLUnionJoinLayer* create(const LLJson& answer) { return drel::create<LLUnionJoinLayer>(answer); }

    explicit LLUnionJoinLayer(const LLJson& answer);

    void listBtnOnTouched();
    void applylistBtnOnTouched();
    void backBtnOnTouched();

    LLUnionJoinMgr* manager() const { return manager_; }

private:
    void showPage(int tab);

    RefPtr<LLUnionJoinMgr> manager_;
    RefPtr<ui::Tabs> tabs_;
    RefPtr<Node> page_;
};

}  // namespace drel
