#include "bridge/reachability/ReachabilityEditor.h"

#include "engine/Engine.h"
#include "engine/event/Delegate.h"
#include "engine/net/Network.h"
#include "engine/object/FrameLoop.h"
#include "engine/time/Clock.h"

namespace tapfit {

// The loop's state, shared by the handler and its frame hook. The hook outlives a stopped loop as an
// inert entry until the engine ends, because the handler cannot tell whether the engine's frame loop is
// still there when it stops (at engine shutdown it is not).
struct ReachabilityEditorHandler::Loop {
  ReachabilityEditorHandler* handler = nullptr;  // null once stopped
  engine::Clock* clock = nullptr;
  float frequency = 0;
  float nextPoll = 0;  // real time of the next poll
};

ReachabilityEditorHandler::~ReachabilityEditorHandler() {
  StopChecking();
}

void ReachabilityEditorHandler::Initialize(ReachabilityEditor& editor) {
  reachability = &editor;
  applicationNetworkReachability = engine::Network::Reachability();
  StopChecking();
  cancellationTokenSource = std::make_shared<Loop>();
  CheckNetworkReachability(cancellationTokenSource, NetworkReachabilityCheckFrequency);
}

void ReachabilityEditorHandler::SetApplicationNetworkReachability(engine::NetworkReachability value) {
  if (value == applicationNetworkReachability) return;
  applicationNetworkReachability = value;
  reachability->InternetReachabilityChanged(value);
}

void ReachabilityEditorHandler::CheckNetworkReachability(const std::shared_ptr<Loop>& token,
                                                         float frequency) {
  engine::Engine& engine = engine::Engine::Current();
  token->handler = this;
  token->clock = &engine.GetClock();
  token->frequency = frequency;
  // The first poll is now; each later one `frequency` seconds of real time after the one before.
  SetApplicationNetworkReachability(engine::Network::Reachability());
  token->nextPoll = token->clock->RealtimeSinceStartup() + frequency;
  engine.GetFrameLoop().Phase(engine::FramePhase::Input).Add(engine::Delegate<void()>([token] {
    if (!token->handler || token->clock->RealtimeSinceStartup() < token->nextPoll) return;
    token->nextPoll = token->clock->RealtimeSinceStartup() + token->frequency;
    token->handler->SetApplicationNetworkReachability(engine::Network::Reachability());
  }));
}

void ReachabilityEditorHandler::StopChecking() {
  if (cancellationTokenSource) cancellationTokenSource->handler = nullptr;
  cancellationTokenSource.reset();
}

ReachabilityEditor::ReachabilityEditor(StatusSetter setter)
    : Reachability(std::move(setter)), handler_(std::make_unique<ReachabilityEditorHandler>()) {
  handler_->Initialize(*this);
}

NetworkStatus ReachabilityEditor::GetNetworkStatus() {
  return Mapped(engine::Network::Reachability());
}

void ReachabilityEditor::InternetReachabilityChanged(engine::NetworkReachability value) {
  Report(Mapped(value));
}

NetworkStatus ReachabilityEditor::Mapped(engine::NetworkReachability value) const {
  auto it = NetworkStatusByType.find(value);
  return it == NetworkStatusByType.end() ? NetworkStatus::NotReachable : it->second;
}

}  // namespace tapfit
