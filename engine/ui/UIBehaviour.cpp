/*
 * Lists the component with the layout pass while enabled; without a pass, both calls do nothing.
 */
#include "engine/ui/UIBehaviour.h"

#include "engine/ui/UILayoutPass.h"

namespace engine {

void UIBehaviour::OnEnable() {
  if (UILayoutPass* pass = UILayoutPass::Instance()) pass->Add(this);
}

void UIBehaviour::OnDisable() {
  if (UILayoutPass* pass = UILayoutPass::Existing()) pass->Remove(this);
}

}  // namespace engine
