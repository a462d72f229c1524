// The union's members in pages of ten, the two popups of a member, and the rights of each rank over the others.
#pragma once

#include <string>

#include "core/data/UiText.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/Callbacks.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/list/RowPager.h"

namespace drel {

class LLUnionMemberMgr : public Ref {
public:
    using Callback = PendingOutcome::Callback;

    // The rank numbers of the server: 1 leads the union, 4 is a member without a post.
    static constexpr int kLeader = 1;
    static constexpr int kMember = 4;

    struct member {
        int rid = 0;
        int guildid = 0;
        int authority = 0;
        int rolelv = 0;
        int capacity = 0;
        std::string guildclass;
        std::string username;
        std::string lastlogin;
    };

    static LLUnionMemberMgr* create() { return drel::create<LLUnionMemberMgr>(); }

    // False, changing nothing, for a value without "members".
    bool init(const LLJson& answer);

    int getMembersNum() const { return members_.isArray() ? members_.size() : 0; }
    LLJson getMembers() const { return members_; }
    int getMaxNum() const { return maxNum_; }
    int getMyAuthority() const { return myAuthority_; }

    // A default record when none has that role id.
    member getMemberById(int rid) const;
    member getSelfInfo() const;

    static std::string getMemberAuthorityPicName(const member& record);

    // Each replaces the callbacks of a request still out.
    void requestPromotion(int rid, Callback success, Callback failure = {});
    void requestForRemoveJob(int rid, Callback success, Callback failure = {});
    void requestForFire(int rid, Callback success, Callback failure = {});
    void requestForCheckCamp(int rid, Callback success = {}, Callback failure = {});
    void requestForQuit(int rid, Callback success, Callback failure = {});

private:
    void send(ServerCall call, bool changesList, Callback success, Callback failure);

    Server server_{LLTools::getUItextForKey("request_error_msg")};
    LLJson members_;
    int myAuthority_ = 0;
    int maxNum_ = 0;
    int guildId_ = 0;
    PendingOutcome outcome_;
};

// What a member of one rank may do to one of another, as the popup shows it and checks a press.
struct MemberRights {
    bool promote = false;
    bool checkCamp = true;
    bool removeJob = false;
    bool fire = false;

    static MemberRights of(int own, int target);
};

enum class MemberPress { allowed, refused, ignored };
enum class MemberButton { promote = 100, checkCamp = 200, removeJob = 300, fire = 400 };
MemberPress checkPress(MemberButton button, int own, int target);

class LLUnionMemberOthersAlert : public LLAlertLayerNew {
public:
    LLUnionMemberOthersAlert(LLUnionMemberMgr* manager, const LLUnionMemberMgr::member& record);

    void reload();

private:
    void btnOnTouched(MemberButton button);
    void requestSuccess(MemberButton button);

    RefPtr<LLUnionMemberMgr> manager_;
    LLUnionMemberMgr::member record_;
    RefPtr<Label> level_;
    RefPtr<Node> title_;
    std::map<MemberButton, RefPtr<LLCellMenu>> buttons_;
};

class LLUnionMemberMyAlert : public LLAlertLayerNew {
public:
    LLUnionMemberMyAlert(LLUnionMemberMgr* manager, const LLUnionMemberMgr::member& record);

private:
    RefPtr<LLUnionMemberMgr> manager_;
    LLUnionMemberMgr::member record_;
};

class LLUnionMemberLayer : public Layer {
public:
    static LLUnionMemberLayer* create(const LLJson& answer) { return drel::create<LLUnionMemberLayer>(answer); }

    explicit LLUnionMemberLayer(const LLJson& answer);

    void reload();
    void btnInCellOnTouched(int rid);
    void returnBtnOnTouched();

    LLUnionMemberMgr* manager() const { return manager_; }
    ui::RowPager* pager() const { return pager_; }

private:
    Node* row(int index);

    RefPtr<LLUnionMemberMgr> manager_;
    RefPtr<Label> count_;
    RefPtr<ui::RowPager> pager_;
};

}  // namespace drel
