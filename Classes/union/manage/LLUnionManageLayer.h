// Managing the union: its name, declaration and bulletin on the first tab, the review of applications on the second,
// and the ranking of the server's unions.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/EditBox.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/list/JsonTable.h"

namespace drel {

// Declares three screens, each built from a server answer passed to create(), and a dialog for
// renaming the union. The manage and check screens act as two tabs: each leaves the handler of its
// own tab empty and declares one for the other. The dialog collects a new name and holds one
// handler, bound to an owner, to report it. The three types that own a Server also override
// onExit().
class LLUnionManageLayer : public Layer {
public:
    static constexpr int kLongestDeclaration = 15;
    static constexpr int kBulletinField = 45;
    static constexpr int kLongestBulletin = 50;

    static LLUnionManageLayer* create(const LLJson& answer) { return drel::create<LLUnionManageLayer>(answer); }

    explicit LLUnionManageLayer(const LLJson& answer);

    // Empty because this screen is itself the tab being pressed.
    void manageTabBtnOnTouched() {}
    void checkTabBtnOnTouched();
    void returnBtnOnTouched();
    void changeBtnOnTouched();
    void changeNameBtnOnTouched();
    void alertDismiss(const std::string& newName);

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailure};
    RefPtr<Label> name_;
    RefPtr<EditBox> declaration_;
    RefPtr<EditBox> bulletin_;
};

class LLUnionChangeNameAlert : public LLAlertLayerNew {
public:
    static LLUnionChangeNameAlert* create() { return drel::create<LLUnionChangeNameAlert>(); }

    LLUnionChangeNameAlert();

    // Given the new name, or an empty text when it didn't change, as the dialog leaves.
    void onDismiss(const Owner& owner, std::function<void(const std::string&)> handler) {
        // One handler is kept, so a second call replaces the first.
        onDismiss_ = {owner, std::move(handler)};
    }

    void submitBtnOnTouched();
    // Leaves newName_ alone; it starts empty, the text that stands for an unchanged name.
    void cancelBtnOnTouched() { close(); }

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailure};
    RefPtr<EditBox> name_;
    std::string newName_;
    OwnedCallback<const std::string&> onDismiss_;
};

class LLUnionCheckLayer : public Layer {
public:
    static LLUnionCheckLayer* create(const LLJson& answer) { return drel::create<LLUnionCheckLayer>(answer); }

    explicit LLUnionCheckLayer(const LLJson& answer);

    void reload(const LLJson& answer);
    // Takes the applicant's role id, not a row number, so it doesn't depend on the order of the
    // table.
    void requestForAccept(int rid);
    void cancelallBtnOnTouched();
    void manageTabBtnOnTouched();
    void checkTabBtnOnTouched() {}
    void returnBtnOnTouched();

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailure};
    RefPtr<Label> count_;
    RefPtr<ui::JsonTable> table_;
};

class LLUnionRankingLayer : public Layer {
public:
    static LLUnionRankingLayer* create(const LLJson& answer) { return drel::create<LLUnionRankingLayer>(answer); }

    explicit LLUnionRankingLayer(const LLJson& answer);

    void reload(const LLJson& answer);
    void returnBtnOnTouched();

private:
    RefPtr<ui::JsonTable> table_;
};

}  // namespace drel
