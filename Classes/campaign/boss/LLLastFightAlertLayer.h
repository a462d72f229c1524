// The last fight of a boss: who dealt the killing blow and when, the damage ranking and the lucky players, each row
// with a button that shows the player's formation.
#pragma once

#include <string>

#include "core/net/Server.h"
#include "ui/dialog/LLAlertLayerNew.h"
#include "ui/effect/SheetHold.h"

namespace drel {

class LLLastFightAlertLayer : public LLAlertLayerNew {
public:
    static constexpr Size kRowSize{590, 140};

    static LLLastFightAlertLayer* create(const LLJson& answer, const std::string& bossName) {
        return drel::create<LLLastFightAlertLayer>(answer, bossName);
    }

    LLLastFightAlertLayer(const LLJson& answer, const std::string& bossName);

    // The killer first, then the ranking with its places in the order given, then the lucky players.
    static std::vector<LLJson> addKillToTopValue(const LLJson& answer);

    // Closes without the button sound.
    void closeBtnOnTouched() override { close(); }

private:
    void requestForCamp(int rid);

    ui::SheetHold digits_{"ui_num_word"};
    Server server_{"大哥，网络不给力啊"};
};

}  // namespace drel
