#pragma once
// The network status of desktop and editor runs: the engine's reachability, polled once a second of
// real time while the engine runs frames, each change reported through the status setter.

#include <map>
#include <memory>

#include "bridge/reachability/Reachability.h"
#include "engine/net/NetworkReachability.h"

namespace tapfit {

class ReachabilityEditor;

// The polling loop of a ReachabilityEditor. It runs at the start of each frame and ends with its handler
// (or StopChecking); a poll sees the engine's reachability as it is at that moment, so a change and its
// reversal between two polls go unnoticed.
class ReachabilityEditorHandler {
 public:
  static constexpr float NetworkReachabilityCheckFrequency = 1.0f;  // seconds between polls

  ReachabilityEditorHandler() = default;
  ~ReachabilityEditorHandler();
  ReachabilityEditorHandler(const ReachabilityEditorHandler&) = delete;
  ReachabilityEditorHandler& operator=(const ReachabilityEditorHandler&) = delete;

  // Records the current reachability without a report and starts polling; needs a running engine.
  void Initialize(ReachabilityEditor& editor);

 private:
  struct Loop;

  engine::NetworkReachability ApplicationNetworkReachability() const {
    return applicationNetworkReachability;
  }
  // A value other than the one seen last is kept and reported to the editor.
  void SetApplicationNetworkReachability(engine::NetworkReachability value);
  void CheckNetworkReachability(const std::shared_ptr<Loop>& token, float frequency);
  void StopChecking();

  engine::NetworkReachability applicationNetworkReachability = engine::NetworkReachability::NotReachable;
  // The running loop, shared with its frame hook; stopping it leaves the hook nothing to do.
  std::shared_ptr<Loop> cancellationTokenSource;
  ReachabilityEditor* reachability = nullptr;  // the owner of this handler
};

class ReachabilityEditor final : public Reachability {
 public:
  // Starts polling at once; needs a running engine.
  explicit ReachabilityEditor(StatusSetter setter);

  NetworkStatus GetNetworkStatus() override;
  void InternetReachabilityChanged(engine::NetworkReachability reachability);

  const std::map<engine::NetworkReachability, NetworkStatus> NetworkStatusByType = {
      {engine::NetworkReachability::NotReachable, NetworkStatus::NotReachable},
      {engine::NetworkReachability::ViaCarrierData, NetworkStatus::ReachableViaWwan},
      {engine::NetworkReachability::ViaLocalArea, NetworkStatus::ReachableViaWiFi},
  };

 private:
  NetworkStatus Mapped(engine::NetworkReachability reachability) const;

  std::unique_ptr<ReachabilityEditorHandler> handler_;
};

}  // namespace tapfit
