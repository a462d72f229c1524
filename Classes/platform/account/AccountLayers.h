// The account boxes, and the tip strip that tells the player what went wrong.
#pragma once

#include <string>
#include <utility>

#include "core/LLJson.h"
#include "engine/widgets/CheckBox.h"
#include "engine/widgets/EditBox.h"
#include "ui/dialog/LLNotouchLayerColor.h"

namespace drel {

struct HttpResponse;

// A box of 350 x 250 on a dimmed window, with two fields and a check box, that asks one page of the account service.
class AccountBox : public LLNotouchLayerColor {
public:
    static constexpr Size kSize{350, 250};

    // Seconds within which a second press of the main button is refused while the first is out.
    static constexpr double kPatience = 2;

    Node* panel() const { return panel_; }
    EditBox* firstField() const { return first_; }
    EditBox* secondField() const { return second_; }
    CheckBox* checkBox() const { return check_; }

    // The main button: checks the two texts and asks the service.
    void submit();

protected:
    struct Look {
        const char* firstCaption;
        const char* secondCaption;
        const char* checkCaption;
        bool firstHidden;  // a password
        bool ticked;
        const char* firstTip;  // when the first text is too short or too long
    };

    explicit AccountBox(const Look& look);

    // The two texts in the order that they are checked and sent: the fields' order, unless a box says otherwise.
    virtual std::pair<std::string, std::string> texts() const;

    // The address of the request, from the two texts as typed.
    virtual std::string address(const std::string& first, const std::string& second) const = 0;

    // An answer with "code" 0.
    virtual void succeeded(const LLJson& answer) = 0;

    virtual void closeBtnOnTouched();

    // Shows the (new) password while ticked.
    void showPasswordWhileTicked();

private:
    void received(const HttpResponse& response);

    RefPtr<Node> panel_;
    RefPtr<EditBox> first_;
    RefPtr<EditBox> second_;
    RefPtr<CheckBox> check_;
    std::string firstTip_;
    double requestedAt_ = 0;  // 0 while none is out
};

class LoginLayer : public AccountBox {
public:
    static LoginLayer* create() { return drel::create<LoginLayer>(); }
    LoginLayer();

private:
    std::string address(const std::string& account, const std::string& password) const override;
    void succeeded(const LLJson& answer) override;
    void closeBtnOnTouched() override;
};

class RegisterLayer : public AccountBox {
public:
    static RegisterLayer* create() { return drel::create<RegisterLayer>(); }
    RegisterLayer();

private:
    std::string address(const std::string& account, const std::string& password) const override;
    void succeeded(const LLJson& answer) override;
};

class ModifyLayer : public AccountBox {
public:
    static ModifyLayer* create() { return drel::create<ModifyLayer>(); }
    ModifyLayer();

private:
    std::pair<std::string, std::string> texts() const override;
    std::string address(const std::string& newPassword, const std::string& oldPassword) const override;
    void succeeded(const LLJson& answer) override;
};

// Fades in, rises 100 points, waits a second and goes.
class TipShowLayer : public Layer {
public:
    static constexpr Size kSize{500, 50};

    static TipShowLayer* create(const std::string& text) { return drel::create<TipShowLayer>(text); }
    explicit TipShowLayer(const std::string& text);

protected:
    void onEnter() override;
};

}  // namespace drel
