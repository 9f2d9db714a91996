#pragma once
// Screens and popups for the GUI tests: items that write their stages to a journal, templates built in
// code (a canvas with a nested canvas, a visual controller over scale cells of given timing), and a
// content storage whose screen and popup entries lead to those templates.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/content/ContentStorage.h"
#include "core/content/GuiPopupType.h"
#include "core/content/GuiScreenType.h"
#include "core/content/PopupsStorage.h"
#include "core/content/ScreensStorage.h"
#include "core/managers/GameManager.h"
#include "engine/app/ApplicationState.h"
#include "engine/object/GameObject.h"
#include "engine/resources/ResourceSource.h"
#include "engine/resources/ResourceStore.h"
#include "engine/ui/Canvas.h"
#include "gui/GuiBasePopup.h"
#include "gui/GuiBaseScreen.h"
#include "gui/GuiVisualController.h"
#include "gui/ScaleCell.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace guikit {

// What the items and test subscribers did, in order. Cleared by each fixture.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

// Writes "<name>: <stage> hook" for each stage hook and "<name>: initialize" for OnInitialize.
template <class Base>
class JournalingItem : public Base {
 protected:
  void WasStartShowing() override {
    Base::WasStartShowing();
    Write("start showing hook");
  }
  void WasShowed() override {
    Base::WasShowed();
    Write("showed hook");
  }
  void WasStartHiding() override {
    Base::WasStartHiding();
    Write("start hiding hook");
  }
  void WasHided() override {
    Base::WasHided();
    Write("hided hook");
  }
  void OnInitialize() override {
    Base::OnInitialize();
    Write("initialize");
  }

 private:
  void Write(const char* what) { Journal().push_back(this->Name() + ": " + what); }
};

class KitScreen final : public JournalingItem<tapfit::GuiBaseScreen> {
  REFLECT_DERIVED(KitScreen, tapfit::GuiBaseScreen)
};

class KitPopup final : public JournalingItem<tapfit::GuiBasePopup> {
  REFLECT_DERIVED(KitPopup, tapfit::GuiBasePopup)
};

// A subscription to a static event for the length of a test (static events outlive the test's engine).
template <class... Args>
class Subscription {
 public:
  Subscription(engine::Event<Args...>& event, engine::Delegate<void(Args...)> handler)
      : event_(event), handler_(std::move(handler)) {
    event_.Add(handler_);
  }
  ~Subscription() { event_.Remove(handler_); }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

 private:
  engine::Event<Args...>& event_;
  engine::Delegate<void(Args...)> handler_;
};

// One cell of a template and its timing.
struct CellTiming {
  float showDelay = 0;
  float showDuration = 0;
  float hideDelay = 0;
  float hideDuration = 0;
};

// How to build a template; a missing piece makes a broken one.
struct ItemSpec {
  std::vector<CellTiming> cells;
  int rootOrder = 10;   // the root canvas's sorting order in the template
  int nestedOrder = 5;  // the nested canvas's
  bool nestedActive = true;
  bool withItem = true;
  bool withCanvas = true;
  bool withVisualController = true;
};

// A child of a detached template; it moves under the template before it has components, so nothing of
// it runs.
inline engine::GameObject* ChildOf(engine::GameObject& parent, std::string name) {
  engine::GameObject* child = engine::GameObject::Create(std::move(name));
  child->GetTransform()->SetParent(parent.GetTransform(), false);
  return child;
}

// Root: [Canvas], item, [GuiVisualController]; child "Nested" with a canvas; one child "CellN" with a
// ScaleCell per timing.
template <class Item>
std::unique_ptr<engine::GameObject> MakeTemplate(const std::string& name, const ItemSpec& spec) {
  std::unique_ptr<engine::GameObject> root = engine::GameObject::CreateDetached(name);
  if (spec.withCanvas) root->AddComponent<engine::Canvas>()->SetSortingOrder(spec.rootOrder);
  engine::GameObject* nested = ChildOf(*root, "Nested");
  nested->AddComponent<engine::Canvas>()->SetSortingOrder(spec.nestedOrder);
  nested->SetActive(spec.nestedActive);
  tapfit::GuiVisualController* controller =
      spec.withVisualController ? root->AddComponent<tapfit::GuiVisualController>() : nullptr;
  for (std::size_t i = 0; i < spec.cells.size() && controller; ++i) {
    const CellTiming& t = spec.cells[i];
    auto* cell = ChildOf(*root, "Cell" + std::to_string(i))->AddComponent<tapfit::ScaleCell>();
    controller->items.push_back({t.hideDelay, t.hideDuration, cell, t.showDelay, t.showDuration});
  }
  if (!spec.withItem) return root;
  Item* item = root->AddComponent<Item>();
  item->visualController = controller;
  item->FillCanvases();
  return root;
}

// An engine with a content storage whose screens and popups are built from `screens` and `popups`
// (read when a type's template is first asked for), plus the game manager that holds the touch lock.
class GuiTest : public testsupport::EngineTest {
 protected:
  GuiTest() {
    Journal().clear();
    folder_.Write("assets/Resources/ContentStorage.asset",
                  R"({"$type": "ContentStorage", "screensStorage": {"$asset": "Kit/Screens"},
                      "popupsStorage": {"$asset": "Kit/Popups"}})");
    Engine().GetApplication().SetDataPath(folder_.PathText() + "/assets");
    Serve<tapfit::ScreensStorage, KitScreen>("Kit/Screens", screens);
    Serve<tapfit::PopupsStorage, KitPopup>("Kit/Popups", popups);
    Engine().GetResources().AddSource(source_);
  }

  tapfit::GameManager& gameManager = *engine::GameObject::Create("Game")->AddComponent<tapfit::GameManager>();
  // Filled by each test before the first show of a type.
  std::map<tapfit::GuiScreenType, ItemSpec> screens;
  std::map<tapfit::GuiPopupType, ItemSpec> popups;

 private:
  // The storage at `path` holds an entry for each type in `specs` when first loaded; the template of a
  // type is built from its spec when first loaded.
  template <class Storage, class Item, class Type>
  void Serve(const std::string& path, const std::map<Type, ItemSpec>& specs) {
    source_->Add(path, [this, &specs] {
      auto storage = std::make_unique<Storage>();
      typename Storage::Map entries;
      for (const auto& [type, spec] : specs) {
        const std::string name = engine::EnumName(type);
        source_->Add("Kit/" + name, [name, &spec] { return MakeTemplate<Item>(name, spec); });
        tapfit::AssetLinkWrapper entry;
        entry.link = tapfit::AssetLink("Assets/Resources/Kit/" + name + ".prefab");
        entry.shouldUsePool = false;
        entries[type] = entry;
      }
      storage->SetPrefabs(std::move(entries));
      return storage;
    });
  }

  testsupport::TempFolder folder_;
  std::shared_ptr<engine::MemoryResourceSource> source_ = std::make_shared<engine::MemoryResourceSource>();
};

}  // namespace guikit
