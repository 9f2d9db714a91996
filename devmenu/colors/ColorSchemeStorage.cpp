/*
 * Finds the highest scheme id by a linear scan from -1: ids 3, 7, 5 give 7.
 */
#include "devmenu/colors/ColorSchemeStorage.h"

#include <algorithm>

namespace tapfit {

int ColorSchemeStorage::GetMaxSchemeId() const {
  int highest = -1;
  for (const ColorScheme& scheme : schemes)
    highest = std::max(highest, scheme.SchemeId());
  return highest;
}

}  // namespace tapfit
