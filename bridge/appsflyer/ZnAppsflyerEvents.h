/*
 * One X-macro list is expanded twice inside the class: first into string_view constants, then into
 * a table that pairs each constant's name with its value. Code that sends events uses the
 * constants, and code that needs to walk the whole set can iterate All. To add a name, add one X
 * line to the list, and both expansions pick it up. Every line of the list but the last must end
 * in a backslash, and a // comment inside it would swallow the lines joined after it.
 */
#pragma once
// The attribution service's standard event and parameter names. Each is "af_" and the constant's name in
// lower case, but for six names the service spells its own way (ADD_TO_WISH_LIST, SPENT_CREDIT,
// REGSITRATION_METHOD, PAYMENT_INFO_AVAILIBLE, LATITUDE, LONGTITUDE). The list is written once, below;
// the constants and the table of all of them both come from it.

#include <array>
#include <string_view>

// X(constant, value), in declared order.
#define TAPFIT_APPSFLYER_EVENTS(X)                                     \
  X(LEVEL_ACHIEVED, "af_level_achieved")                               \
  X(ADD_PAYMENT_INFO, "af_add_payment_info")                           \
  X(ADD_TO_CART, "af_add_to_cart")                                     \
  X(ADD_TO_WISH_LIST, "af_add_to_wishlist")                            \
  X(COMPLETE_REGISTRATION, "af_complete_registration")                 \
  X(TUTORIAL_COMPLETION, "af_tutorial_completion")                     \
  X(INITIATED_CHECKOUT, "af_initiated_checkout")                       \
  X(PURCHASE, "af_purchase")                                           \
  X(RATE, "af_rate")                                                   \
  X(SEARCH, "af_search")                                               \
  X(SPENT_CREDIT, "af_spent_credits")                                  \
  X(ACHIEVEMENT_UNLOCKED, "af_achievement_unlocked")                   \
  X(CONTENT_VIEW, "af_content_view")                                   \
  X(TRAVEL_BOOKING, "af_travel_booking")                               \
  X(SHARE, "af_share")                                                 \
  X(INVITE, "af_invite")                                               \
  X(LOGIN, "af_login")                                                 \
  X(RE_ENGAGE, "af_re_engage")                                         \
  X(UPDATE, "af_update")                                               \
  X(OPENED_FROM_PUSH_NOTIFICATION, "af_opened_from_push_notification") \
  X(LOCATION_CHANGED, "af_location_changed")                           \
  X(LOCATION_COORDINATES, "af_location_coordinates")                   \
  X(ORDER_ID, "af_order_id")                                           \
  X(LEVEL, "af_level")                                                 \
  X(SCORE, "af_score")                                                 \
  X(SUCCESS, "af_success")                                             \
  X(PRICE, "af_price")                                                 \
  X(CONTENT_TYPE, "af_content_type")                                   \
  X(CONTENT_ID, "af_content_id")                                       \
  X(CONTENT_LIST, "af_content_list")                                   \
  X(CURRENCY, "af_currency")                                           \
  X(QUANTITY, "af_quantity")                                           \
  X(REGSITRATION_METHOD, "af_registration_method")                     \
  X(PAYMENT_INFO_AVAILIBLE, "af_payment_info_available")               \
  X(MAX_RATING_VALUE, "af_max_rating_value")                           \
  X(RATING_VALUE, "af_rating_value")                                   \
  X(SEARCH_STRING, "af_search_string")                                 \
  X(DATE_A, "af_date_a")                                               \
  X(DATE_B, "af_date_b")                                               \
  X(DESTINATION_A, "af_destination_a")                                 \
  X(DESTINATION_B, "af_destination_b")                                 \
  X(DESCRIPTION, "af_description")                                     \
  X(CLASS, "af_class")                                                 \
  X(EVENT_START, "af_event_start")                                     \
  X(EVENT_END, "af_event_end")                                         \
  X(LATITUDE, "af_lat")                                                \
  X(LONGTITUDE, "af_long")                                             \
  X(CUSTOMER_USER_ID, "af_customer_user_id")                           \
  X(VALIDATED, "af_validated")                                         \
  X(REVENUE, "af_revenue")                                             \
  X(RECEIPT_ID, "af_receipt_id")                                       \
  X(PARAM_1, "af_param_1")                                             \
  X(PARAM_2, "af_param_2")                                             \
  X(PARAM_3, "af_param_3")                                             \
  X(PARAM_4, "af_param_4")                                             \
  X(PARAM_5, "af_param_5")                                             \
  X(PARAM_6, "af_param_6")                                             \
  X(PARAM_7, "af_param_7")                                             \
  X(PARAM_8, "af_param_8")                                             \
  X(PARAM_9, "af_param_9")                                             \
  X(PARAM_10, "af_param_10")

namespace tapfit {

// The order of the members matters. The initialiser of a static member inside the class sees only
// what is declared above it, so the constants and Entry must both come before All. The constants
// view string literals and own nothing, so they stay valid for the whole program; a caller that
// needs a std::string has to build one explicitly.
class ZnAppsflyerEvents {
 public:
// The semicolon belongs to this macro and the comma to the entry macro further down, which is why
// the list itself has no separators between its X lines.
#define TAPFIT_APPSFLYER_CONSTANT(name, value) static constexpr std::string_view name = value;
  // For example, X(LATITUDE, "af_lat") becomes a static constexpr string_view LATITUDE equal to
  // "af_lat". Listing a constant twice fails to compile as a redeclaration, but two constants with
  // the same value would compile, and in a parameter map keyed by these names the later one would
  // overwrite the earlier.
  TAPFIT_APPSFLYER_EVENTS(TAPFIT_APPSFLYER_CONSTANT)
#undef TAPFIT_APPSFLYER_CONSTANT

  struct Entry {
    // Made with the preprocessor's # operator, so it matches the identifier letter for letter,
    // including unusual spellings such as REGSITRATION_METHOD. Renaming a constant therefore
    // changes this text too.
    std::string_view name;  // the constant's name
    // Read from the constant declared above, not from the list's second argument, so the LATITUDE
    // entry is {"LATITUDE", "af_lat"}. The array deduces its element type and length from the
    // entries, so no count has to be kept in step with the list.
    std::string_view value;
  };
  // Every constant, in declared order.
  static constexpr std::array All = {
#define TAPFIT_APPSFLYER_ENTRY(name, value) Entry{#name, name},
      TAPFIT_APPSFLYER_EVENTS(TAPFIT_APPSFLYER_ENTRY)
#undef TAPFIT_APPSFLYER_ENTRY
  };
};

}  // namespace tapfit
