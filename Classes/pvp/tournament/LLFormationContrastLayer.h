// Two players' formations side by side, from a tournament's comparison answer: each one's name, level and combat
// power, a row for each general, and the full view of a unit from its row.
#pragma once

#include <array>

#include "model/card/LLBaseCamp.h"
#include "ui/dialog/LLAlertLayerNew.h"

namespace drel {

class LLFormationContrastLayer : public LLAlertLayerNew {
public:
    static LLFormationContrastLayer* create(const LLJson& answer) {
        return drel::create<LLFormationContrastLayer>(answer);
    }

    // "troopdata" holds the two; one that can't be read leaves its column empty.
    explicit LLFormationContrastLayer(const LLJson& answer);

    // The formation of a column, or null.
    LLBaseCamp* formation(int column) const { return formations_.at(column); }

private:
    void showQuizResult(const std::string& name, int level, int power, const LLBaseCamp& formation, int column);
    void showCardInfo(const LLBaseCamp& formation, int column, int row, int seat);
    void lookCallback(int tag);

    std::array<RefPtr<LLBaseCamp>, 2> formations_;
};

}  // namespace drel
