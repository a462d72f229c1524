/*
 * Copies an entry's growth data into the card; the level goes through setLevel, since the base
 * keeps it private.
 */
#include "model/card/LLFightCardData.h"

namespace drel {

LLFightCardData::LLFightCardData(const CardEntry& entry)
    : LLBaseCardData(entry),
      base_(entry.base),
      growth_(entry.growth),
      addMoney_(entry.addMoney),
      addExp_(entry.addExp) {
    setLevel(entry.level);
}

}  // namespace drel
