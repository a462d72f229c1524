// The country whose story the player follows.
#pragma once

namespace drel {

enum eCountryType : int { kCountryNone = 0, kCountryWei = 1, kCountryShu = 2, kCountryWu = 3 };

}  // namespace drel
