/*
 * Adds and removes one delegate for each update interface an object has; a null pointer means it
 * lacks that interface. Removal builds the delegate anew from the same object and method, so it
 * needs no handle from the registration.
 */
#include "core/Updater.h"

namespace tapfit {

void Updater::Register(IUpdatable* update, IFixedUpdatable* fixedUpdate, ILateUpdatable* lateUpdate) {
  if (update) OnUpdate.Add(Callback(update, &IUpdatable::CustomUpdate));
  if (fixedUpdate) OnFixedUpdate.Add(Callback(fixedUpdate, &IFixedUpdatable::CustomFixedUpdate));
  if (lateUpdate) OnLateUpdate.Add(Callback(lateUpdate, &ILateUpdatable::CustomLateUpdate));
}

void Updater::Unregister(IUpdatable* update, IFixedUpdatable* fixedUpdate, ILateUpdatable* lateUpdate) {
  if (update) OnUpdate.Remove(Callback(update, &IUpdatable::CustomUpdate));
  if (fixedUpdate) OnFixedUpdate.Remove(Callback(fixedUpdate, &IFixedUpdatable::CustomFixedUpdate));
  if (lateUpdate) OnLateUpdate.Remove(Callback(lateUpdate, &ILateUpdatable::CustomLateUpdate));
}

void Updater::UnregisterAll(IUpdatable* update, IFixedUpdatable* fixedUpdate, ILateUpdatable* lateUpdate) {
  if (update) {
    // Remove takes off one registration per call, so an object registered twice needs two
    // successful calls and a third that returns false to end the loop.
    while (OnUpdate.Remove(Callback(update, &IUpdatable::CustomUpdate))) {
    }
  }
  if (fixedUpdate) {
    while (OnFixedUpdate.Remove(Callback(fixedUpdate, &IFixedUpdatable::CustomFixedUpdate))) {
    }
  }
  if (lateUpdate) {
    while (OnLateUpdate.Remove(Callback(lateUpdate, &ILateUpdatable::CustomLateUpdate))) {
    }
  }
}

}  // namespace tapfit
