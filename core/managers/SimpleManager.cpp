/*
 * Registers a manager with the updater only when it implements an update interface, and withdraws
 * it on deinitialisation.
 */
#include "core/managers/SimpleManager.h"

#include "core/Updater.h"
#include "core/singletons/Singleton.h"

namespace tapfit {

void SimpleManager::Initialize() {
  if (Updater::HasUpdateInterface(this)) Singleton<Updater>::Instance().Register(this);
}

void SimpleManager::Deinitialize() {
  if (Updater::HasUpdateInterface(this)) Singleton<Updater>::Instance().Unregister(this);
}

void SimpleManager::OnDestroy() {
  // Runs without relying on an earlier Deinitialize; the updater may be absent here.
  if (Updater* updater = Singleton<Updater>::InstanceIfCreated()) updater->UnregisterAll(this);
}

}  // namespace tapfit
