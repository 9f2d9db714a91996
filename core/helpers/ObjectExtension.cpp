/*
 * Answers the null test for reflected values by asking the variant itself.
 */
#include "core/helpers/ObjectExtension.h"

namespace tapfit {

bool ObjectExtension::IsNull(const engine::Variant& obj) {
  return obj.IsNone();
}

}  // namespace tapfit
