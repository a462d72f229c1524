// The hegemony around its brackets: the sign-up screen of a season, and the lists of last season's two divisions.
#pragma once

#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/button/LLCellMenu.h"
#include "ui/effect/Countdown.h"

namespace drel {

class LLHegemonyRegistrationLayer : public Layer {
public:
    static LLHegemonyRegistrationLayer* create(const LLJson& ready) {
        return drel::create<LLHegemonyRegistrationLayer>(ready);
    }

    // From the "ready" object: the sign-up's seconds left, "state" 1 while the player may sign up, and the season.
    explicit LLHegemonyRegistrationLayer(const LLJson& ready);

    void registrationBtnOnTouched();

    // "%02d:%02d:%02d" of hours, minutes and seconds.
    static std::string formateTime(int seconds);

protected:
    void onExit() override;

private:
    void showState(int state);

    Server server_;
    ui::Countdown time_{*this};
    int seasonId_ = 0;
    RefPtr<Label> countdown_;
    RefPtr<Label> hint_;
    RefPtr<Label> mark_;
    RefPtr<LLCellMenu> signUp_;
};

// Last season's heaven list, or with "type" 2 its earth list: who entered it, of which server.
class LLHegemonyListLayer : public Layer {
public:
    static LLHegemonyListLayer* create(const LLJson& answer) { return drel::create<LLHegemonyListLayer>(answer); }
    explicit LLHegemonyListLayer(const LLJson& answer);
};

}  // namespace drel
