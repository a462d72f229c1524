// The garrison of the own stronghold with its tea eggs, and the reinforcements of the union's attack.
#pragma once

#include <functional>

#include "core/LLJson.h"
#include "core/net/Server.h"
#include "engine/scene/Layer.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/effect/Countdown.h"

namespace drel {

class LLUnionWarDefReforceLayer : public Layer {
public:
    static constexpr int kReloadSeconds = 600;

    static LLUnionWarDefReforceLayer* create(const LLJson& answer) {
        return drel::create<LLUnionWarDefReforceLayer>(answer);
    }

    explicit LLUnionWarDefReforceLayer(const LLJson& answer);

    void buildTopContent(const LLJson& answer);
    void reload(const LLJson& answer) { buildTopContent(answer); }
    void recruitBtnOnTouched(const LLJson& type) { requestForRecruit(type); }
    // The offer's "type" goes out as it came.
    void requestForRecruit(const LLJson& type);
    void addEggsBtnOnTouched();
    void requestForAddEggs();
    void requestForReload();
    void ruleBtnOnTouched();
    void closeBtnOnTouched();

    bool isReloadPending() const { return reloadPending_; }

protected:
    void onExit() override;

private:
    void answered(const LLJson& answer);
    void startReloadCounter();

    Server server_{kNetworkFailureShort};
    int id_ = 0;
    RefPtr<Node> top_;
    RefPtr<Label> serviceLine_;
    bool reloadPending_ = false;
    LLJson eggsQuote_;  // the answer the screen was built from, whose amount and price of tea eggs the dialog shows
    ui::Countdown service_{*this};
    ui::Countdown reloadCounter_{*this};
};

class LLUnionWarAddEggsAlert : public LLAlertLayerNew {
public:
    // Only "补 充" calls `onSupply`; closing the dialog in any other way sends nothing.
    LLUnionWarAddEggsAlert(const LLJson& quote, std::function<void()> onSupply);

    void confirmBtnOnTouched();

private:
    std::function<void()> onSupply_;
};

class LLUnionWarReforceLayer : public Layer {
public:
    static LLUnionWarReforceLayer* create(const LLJson& answer) { return drel::create<LLUnionWarReforceLayer>(answer); }

    explicit LLUnionWarReforceLayer(const LLJson& answer);

    void reload(const LLJson& answer);
    void recruitBtnOnTouched(const LLJson& type) { requestForRecruit(type); }
    // The offer's "type" goes out as it came.
    void requestForRecruit(const LLJson& type);
    void ruleBtnOnTouched();
    void closeBtnOnTouched();

protected:
    void onExit() override;

private:
    Server server_{kNetworkFailureShort};
};

}  // namespace drel
