/*
 * Registers event systems with the input module while they are enabled; the module, which may not
 * exist yet, decides which one is current.
 */
#include "engine/ui/EventSystem.h"

#include "engine/ui/UIInputModule.h"

namespace engine {

EventSystem* EventSystem::Current() {
  UIInputModule* module = UIInputModule::Existing();
  return module ? module->CurrentEventSystem() : nullptr;
}

void EventSystem::OnEnable() {
  UIInputModule::Instance().AddEventSystem(this);
}

void EventSystem::OnDisable() {
  if (UIInputModule* module = UIInputModule::Existing()) module->RemoveEventSystem(this);
}

}  // namespace engine
