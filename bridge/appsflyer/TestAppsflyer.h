#pragma once
// An on-screen test panel for the attribution service, drawn in every GUI pass: the application id, the
// developer key (masked: never its characters), and buttons that initialise the service, send a test
// event and send a test purchase.

#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/reflect/Reflect.h"

namespace tapfit {

class TestAppsflyer final : public engine::Behaviour {
 public:
  // What the panel shows for the developer key: whether one is set, not how long it is.
  static std::string MaskedDevKey(std::string_view devKey);

 protected:
  void OnGUI() override;

 private:
  static void SendTestPurchase();

  REFLECT_DERIVED(TestAppsflyer, engine::Behaviour)
};

}  // namespace tapfit
