/*
 * Holds the options and the chosen index, and builds the open list from scratch each time it is
 * shown. The list is a separate root object with its own canvas, holding a full-screen blocker and
 * a panel of entries that refer back to the dropdown. A press on the blocker calls Hide and a
 * click on an entry calls Choose. Disabling or destroying the dropdown also removes the list,
 * which is not its child.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/app/Screen.h"
#include "engine/log/Log.h"
#include "engine/object/ObjectOps.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayer.h"
#include "engine/ui/detail/DropdownList.h"

namespace engine {
namespace {

// Above every canvas a game authors: the front layer, and an order no template uses.
constexpr int kListSortingOrder = 30000;

RectTransform* AddRect(GameObject* object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot,
                       Vector2 position, Vector2 size) {
  auto* rect = object->AddComponent<RectTransform>();
  rect->SetAnchorMin(anchorMin);
  rect->SetAnchorMax(anchorMax);
  rect->SetPivot(pivot);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

GameObject* Child(GameObject* parent, const char* name) {
  GameObject* child = GameObject::Create(name);
  child->GetTransform()->SetParent(parent->GetTransform(), false);
  return child;
}

}  // namespace

void DropdownBlocker::OnPointerDown(const PointerEventData& /*eventData*/) {
  if (Dropdown* dropdown = owner.Get()) dropdown->Hide();
}

void DropdownItem::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  if (Dropdown* dropdown = owner.Get()) dropdown->Choose(index);
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  for (const std::string& entry : texts)
    options.push_back({entry});
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // The choice is dropped without raising OnValueChanged.
  value = -1;
  RefreshShownValue();
}

void Dropdown::Set(int index, bool notify) {
  // The size is cast to int because against an unsigned size -1 would convert to a huge number and
  // be rejected.
  if (index < -1 || index >= static_cast<int>(options.size())) {
    Log::Warning("Dropdown: value " + std::to_string(index) + " is outside its " +
                     std::to_string(options.size()) + " options; it reads as -1.",
                 this);
    index = -1;
  }
  const bool changed = index != value;
  value = index;
  RefreshShownValue();
  if (changed && notify) onValueChanged_.Raise(value);
}

void Dropdown::RefreshShownValue() const {
  Text* caption = captionText.Get();
  if (!caption) return;
  // The index is checked again here, as authored data can hold a value that never passed through
  // Set.
  const bool shown = value >= 0 && value < static_cast<int>(options.size());
  caption->SetText(shown ? options[value].text : std::string());
}

void Dropdown::OnPointerClick(const PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !interactable || !IsActiveAndEnabled()) return;
  if (IsExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::Choose(int index) {
  // The list closes before the value is set, so listeners find the dropdown collapsed; the
  // reference guards against the dropdown going away in between.
  const Ref<Dropdown> self(this);
  Hide();
  if (self) SetValue(index);
}

void Dropdown::OnDisable() {
  Hide();
}

void Dropdown::OnDestroy() {
  Hide();
}

void Dropdown::Show() {
  if (IsExpanded() || options.empty() || !IsActiveAndEnabled()) return;
  BuildList();
}

void Dropdown::Hide() {
  // Does no harm when the list is already closed, so callers need not check. Clearing list_ makes
  // IsExpanded false at once.
  items_.clear();
  if (GameObject* list = list_.Get()) Destroy(list);
  list_ = nullptr;
}

void Dropdown::BuildList() {
  const auto* own = GetComponent<RectTransform>();
  const Canvas* canvas = own ? own->GetCanvas() : nullptr;
  if (!canvas) {
    Log::Warning("Dropdown: not under an active canvas; the list is not shown.", this);
    return;
  }
  // Screen pixels become canvas units here: at a scale of 2, a box at x 200 and 300 wide becomes
  // 100 and 150. The list's scaler gets the same factor, so these units hold there too.
  const float scale = canvas->ScaleFactor() > 0.0f ? canvas->ScaleFactor() : 1.0f;
  const Rect box = own->ScreenRect();
  const Vector2 at(box.x / scale, box.y / scale);
  const Vector2 size(box.width / scale, box.height / scale);
  const float screenHeight = static_cast<float>(Screen::Height()) / scale;

  GameObject* root = GameObject::Create("Dropdown List");
  list_ = root;
  auto* listCanvas = root->AddComponent<Canvas>();
  const std::vector<SortingLayer> layers = SortingLayer::Layers();
  if (!layers.empty()) listCanvas->SetSortingLayerName(layers.back().name);
  listCanvas->SetSortingOrder(kListSortingOrder);
  auto* scaler = root->AddComponent<CanvasScaler>();
  scaler->scaleFactor = scale;

  // Created before the panel: a later sibling lies above, so entries take the pointer first and
  // the blocker gets presses outside the list.
  GameObject* blocker = Child(root, "Blocker");
  AddRect(blocker, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {});
  blocker->AddComponent<Image>()->SetColor(Color::Clear());
  blocker->AddComponent<DropdownBlocker>()->owner = this;

  // Below the control when it fits, else above it, else from the top of the screen down.
  const float height = size.y * static_cast<float>(options.size());
  // Y runs upward. With 5 rows of 40 the list is 200 high; a control at y 150 has no room below,
  // so the list's bottom goes to 190 and needs a screen at least 390 high.
  Vector2 pivot(0.0f, 1.0f);
  Vector2 position(at.x, at.y);
  if (at.y - height < 0.0f) {
    const bool fitsAbove = at.y + size.y + height <= screenHeight;
    pivot = fitsAbove ? Vector2(0.0f, 0.0f) : Vector2(0.0f, 1.0f);
    position = fitsAbove ? Vector2(at.x, at.y + size.y) : Vector2(at.x, screenHeight);
  }
  GameObject* panel = Child(root, "List");
  AddRect(panel, {0, 0}, {0, 0}, pivot, position, {size.x, height});
  panel->AddComponent<Image>()->SetColor(listColor);

  const Text* caption = captionText.Get();
  // Without a caption the font follows the row: a height of 30 gives 13, and the result is at
  // least 1.
  const int fontSize = caption ? caption->FontSize() : std::max(1, static_cast<int>(size.y * 0.45f));
  for (std::size_t i = 0; i < options.size(); ++i) {
    GameObject* item = Child(panel, ("Item " + std::to_string(i)).c_str());
    // Anchored to the panel's top edge and stretched across it, with 2 units free on every side.
    // With rows of 40, entry 1 spans 42 to 78 below the top.
    AddRect(item, {0, 1}, {1, 1}, {0.5f, 1.0f}, {0.0f, -size.y * static_cast<float>(i) - 2.0f},
            {-4.0f, size.y - 4.0f});
    const bool chosen = static_cast<int>(i) == value;
    item->AddComponent<Image>()->SetColor(chosen ? Color::Lerp(itemColor, Color::White(), 0.25f) : itemColor);
    auto* entry = item->AddComponent<DropdownItem>();
    entry->owner = this;
    entry->index = static_cast<int>(i);
    GameObject* label = Child(item, "Label");
    AddRect(label, {0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-16.0f, 0.0f});
    auto* text = label->AddComponent<Text>();
    text->SetText(options[i].text);
    text->SetFontSize(fontSize);
    text->SetAlignment(TextAnchor::MiddleLeft);
    text->SetColor(itemTextColor);
    // The label is no pointer target, so a click on the text lands on the entry behind it.
    text->SetRaycastTarget(false);
    items_.emplace_back(item);
  }
}

}  // namespace engine
