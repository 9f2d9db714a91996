/*
 * Turns one parsed JSON value into one owned engine object, chosen by its "$type". A settings
 * asset is created through its reflected type and filled at once; a template grows as a detached
 * tree whose components are queued in pending_ and filled after the tree stands. Field values go
 * through the ValueReader, which calls back into Builder::Resolve for references, so root_ has to
 * be set while a template's fields are read. Problems go to the reader with a field path such as
 * "children[0].transform", and reading goes on wherever the bad part can be skipped.
 */
#include "engine/resources/AssetReader.h"

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/resources/ValueReader.h"

namespace engine {
namespace {

constexpr std::string_view kNameKey = "name";
constexpr std::string_view kEnabledKey = "enabled";
// The two lists name keys consumed before ReadFields runs: ReadName takes the name and
// AddComponent takes "enabled". Without them ReadFields would meet keys that are not meant as
// fields.
constexpr std::string_view kSettingsSkip[] = {kNameKey};
constexpr std::string_view kComponentSkip[] = {kEnabledKey};

// The empty path stands for the document's root, so Member("", "tag") is "tag" with no leading
// dot, while Member("transform", "scale") is "transform.scale".
std::string Member(const std::string& path, std::string_view name) {
  return path.empty() ? std::string(name) : path + "." + std::string(name);
}

// Counts from zero: the third child is "children[2]", and its first component
// "children[2].components[0]".
std::string Indexed(const std::string& path, std::size_t index) {
  return path + "[" + std::to_string(index) + "]";
}

// The result points into `members`, so it lasts only as long as the document is left unchanged.
const Variant* Find(const VariantDict& members, std::string_view key) {
  auto it = members.find(key);
  return it == members.end() ? nullptr : &it->second;
}

bool IsTemplateType(std::string_view name) {
  return name == AssetReader::kTemplateType || name == "engine::GameObject";
}

// A template's objects can only be made inside a scene: a new object starts as a scene root and moves
// under the detached parent at once, before it has any component, so nothing of it ever runs.
GameObject* CreateChildOf(GameObject& parent, std::string name) {
  GameObject* child = GameObject::Create(std::move(name));
  child->GetTransform()->SetParent(parent.GetTransform(), false);
  return child;
}

// Holds the state of a single read. pending_ is not emptied afterwards, so a second document needs
// a new Builder. Copies are deleted because the reader's callback captures `this`: a copy's reader
// would resolve references against the original's tree.
class Builder {
 public:
  // `links` is kept by reference and has to outlive the builder.
  Builder(const std::string& file, const AssetLinks& links)
      : links_(links), reader_(file, [this](const VariantDict& reference, std::string& problem) {
          return Resolve(reference, problem);
        }) {}
  Builder(const Builder&) = delete;
  Builder& operator=(const Builder&) = delete;

  // Template names are tested before the registry is asked, so a GameObject goes to ReadTemplate
  // and not through the checks for settings types. A nullptr from here has been reported first.
  std::unique_ptr<Object> Read(const Variant& document, const std::string& defaultName) {
    const VariantDict* members = document.TryGet<VariantDict>();
    if (!members) {
      reader_.Problem("", "an asset file holds one JSON object");
      return nullptr;
    }
    const Variant* typeName = Find(*members, "$type");
    const std::string* name = typeName ? typeName->TryGet<std::string>() : nullptr;
    // A "$type" that is not a text, such as 5, ends here too and gets the same report as a missing
    // one.
    if (!name) {
      reader_.Problem("$type", "missing: say \"GameObject\" or the settings asset's type");
      return nullptr;
    }
    if (IsTemplateType(*name)) return ReadTemplate(*members, defaultName);
    const TypeInfo* type = TypeRegistry::FindByName(*name);
    if (!type) {
      reader_.Problem("$type", "no reflected type \"" + *name + "\"");
      return nullptr;
    }
    // Every reflected component is a Behaviour (the Transform is built in).
    if (!type->isObject || type->IsAssignableTo(TypeOf<Behaviour>())) {
      reader_.Problem("$type", type->name +
                                   " is neither an asset type (an engine Object that is not a "
                                   "component) nor a GameObject");
      return nullptr;
    }
    // ReadSettings calls CreateObject without a test of its own, so a type that has none must be
    // turned away here.
    if (!type->CreateObject) {
      reader_.Problem("$type",
                      type->name + " cannot be created" + (type->isAbstract ? " (it is abstract)" : ""));
      return nullptr;
    }
    return ReadSettings(*members, *type, defaultName);
  }

 private:
  std::unique_ptr<Object> ReadSettings(const VariantDict& members, const TypeInfo& type,
                                       const std::string& defaultName) {
    std::unique_ptr<Object> asset = type.CreateObject();
    asset->SetName(ReadName(members, "", defaultName));
    reader_.ReadFields(members, type, type.FromObject(asset.get()), "", kSettingsSkip);
    return asset;
  }

  // Built in two passes: the objects and components first, then the components' fields, so a "$ref"
  // finds any part of the tree wherever it sits.
  std::unique_ptr<Object> ReadTemplate(const VariantDict& members, const std::string& defaultName) {
    std::unique_ptr<GameObject> root = GameObject::CreateDetached(ReadName(members, "", defaultName));
    // A "$ref" is looked up from this borrowed pointer, so it is set before the loop below reads
    // any field. It is cleared before the tree's ownership passes to the caller.
    root_ = root.get();
    ReadObject(*root, members, "");
    for (const PendingComponent& pending : pending_) {
      const TypeInfo& type = *pending.component->Type();
      reader_.ReadFields(*pending.members, type, type.FromObject(pending.component), pending.path,
                         kComponentSkip);
    }
    root_ = nullptr;
    return root;
  }

  // A missing name falls back silently, a name of another type falls back with a report, and an
  // empty text is taken as given.
  std::string ReadName(const VariantDict& members, const std::string& path, const std::string& fallback) {
    const Variant* name = Find(members, kNameKey);
    if (!name) return fallback;
    if (const std::string* text = name->TryGet<std::string>()) return *text;
    reader_.Problem(Member(path, kNameKey), "expected a text");
    return fallback;
  }

  // Fills an object that already exists and, through AddChildren, recurses into its children. Keys
  // come in the map's order and not the file's, so no branch may count on another key having been
  // handled; `active` is therefore held back until the loop ends.
  void ReadObject(GameObject& object, const VariantDict& members, const std::string& path) {
    bool active = true;
    for (const auto& [key, value] : members) {
      const std::string keyPath = Member(path, key);
      if (key == kNameKey) continue;  // read by the caller, before the object was made
      if (key == "$type") {
        // A wrong "$type" is only reported: the object stays and its other keys are still read.
        const std::string* name = value.TryGet<std::string>();
        if (!name || !IsTemplateType(*name))
          reader_.Problem(keyPath, "the objects of a template are GameObjects");
      } else if (key == "tag") {
        std::string tag = object.Tag();
        if (reader_.Read(value, TypeOf<std::string>(), &tag, keyPath)) object.SetTag(std::move(tag));
      } else if (key == "layer") {
        ReadLayer(object, value, keyPath);
      } else if (key == "active") {
        reader_.Read(value, TypeOf<bool>(), &active, keyPath);
      } else if (key == "transform") {
        ReadTransform(*object.GetTransform(), value, keyPath);
      } else if (key == "components") {
        AddComponents(object, value, keyPath);
      } else if (key == "children") {
        AddChildren(object, value, keyPath);
      } else {
        reader_.Problem(keyPath,
                        "not a key of a template object (name, tag, layer, active, transform, "
                        "components, children)");
      }
    }
    // Only ever switched off: a detached object stays out of every scene whatever its flag says.
    if (!active) object.SetActive(false);
  }

  void ReadLayer(GameObject& object, const Variant& value, const std::string& path) {
    std::int32_t layer = object.Layer();
    if (!reader_.Read(value, TypeOf<std::int32_t>(), &layer, path)) return;
    // Both ends are allowed: 31 is set, while 32 or -1 is reported and the object keeps its
    // present layer.
    if (layer < 0 || layer > 31) {
      reader_.Problem(path, "a layer is 0 to 31, not " + std::to_string(layer));
      return;
    }
    object.SetLayer(layer);
  }

  void ReadTransform(Transform& transform, const Variant& value, const std::string& path) {
    const VariantDict* members = value.TryGet<VariantDict>();
    if (!members) {
      reader_.Problem(path, "expected an object with position, rotation and scale");
      return;
    }
    for (const auto& [key, member] : *members) {
      const std::string keyPath = Member(path, key);
      if (key == "position") {
        // Seeded with the present value because a short list fills only its leading fields: [1, 2]
        // sets x and y and leaves z as it was. The rotation and scale reads start from present
        // values for the same reason.
        Vector3 position = transform.LocalPosition();
        if (reader_.Read(member, TypeOf<Vector3>(), &position, keyPath)) transform.SetLocalPosition(position);
      } else if (key == "rotation") {
        ReadRotation(transform, member, keyPath);
      } else if (key == "scale") {
        Vector3 scale = transform.LocalScale();
        if (reader_.Read(member, TypeOf<Vector3>(), &scale, keyPath)) transform.SetLocalScale(scale);
      } else {
        reader_.Problem(keyPath, "not a key of a transform (position, rotation, scale)");
      }
    }
  }

  // Euler degrees, or a quaternion when it has a w.
  void ReadRotation(Transform& transform, const Variant& value, const std::string& path) {
    const VariantDict* members = value.TryGet<VariantDict>();
    const VariantList* items = value.TryGet<VariantList>();
    // The shape decides: {"y": 90} and [0, 90, 0] are Euler angles, while a "w" member or exactly
    // four items make a quaternion. Anything else, a text for example, falls through to the
    // Vector3 read, which reports it.
    if ((members && members->contains(std::string_view("w"))) || (items && items->size() == 4)) {
      Quaternion rotation = transform.LocalRotation();
      // Rounded numbers are rarely of unit length: 0.707 twice gives a squared length of about
      // 0.9997. Normalising keeps such a rotation from bringing a scale with it.
      if (reader_.Read(value, TypeOf<Quaternion>(), &rotation, path))
        transform.SetLocalRotation(rotation.Normalized());
      return;
    }
    Vector3 euler = transform.LocalEulerAngles();
    if (reader_.Read(value, TypeOf<Vector3>(), &euler, path)) transform.SetLocalEulerAngles(euler);
  }

  void AddComponents(GameObject& object, const Variant& value, const std::string& path) {
    const VariantList* items = value.TryGet<VariantList>();
    if (!items) {
      reader_.Problem(path, "expected a list of components");
      return;
    }
    // The index is the position in the file's list, so paths still match the file after a bad item
    // has been skipped.
    for (std::size_t i = 0; i < items->size(); ++i)
      AddComponent(object, (*items)[i], Indexed(path, i));
  }

  void AddComponent(GameObject& object, const Variant& value, const std::string& path) {
    const VariantDict* members = value.TryGet<VariantDict>();
    const Variant* typeName = members ? Find(*members, "$type") : nullptr;
    // A null `name` covers three cases at once: the item is not an object, has no "$type", or has
    // one that is not a text.
    const std::string* name = typeName ? typeName->TryGet<std::string>() : nullptr;
    if (!name) {
      reader_.Problem(path, "a component is an object with its \"$type\"");
      return;
    }
    const TypeInfo* type = TypeRegistry::FindByName(*name);
    if (!type) {
      reader_.Problem(Member(path, "$type"), "no reflected type \"" + *name + "\"");
      return;
    }
    Component* component = object.AddComponent(*type);
    if (!component) {
      reader_.Problem(Member(path, "$type"), type->name + " is not a component type that can be created");
      return;
    }
    // Applied now and not with the fields, so a behaviour is already switched off when its fields
    // are filled. Only a value read as false acts; true leaves the component's state untouched.
    if (const Variant* enabled = Find(*members, kEnabledKey)) {
      auto* behaviour = dynamic_cast<Behaviour*>(component);
      bool on = true;
      if (!behaviour) {
        reader_.Problem(Member(path, kEnabledKey), type->name + " is not a behaviour; it is always enabled");
      } else {
        if (reader_.Read(*enabled, TypeOf<bool>(), &on, Member(path, kEnabledKey)) && !on)
          behaviour->SetEnabled(false);
      }
    }
    // Queued even when "enabled" was reported as wrong, since the fields can still be read.
    pending_.push_back({component, members, path});
  }

  void AddChildren(GameObject& object, const Variant& value, const std::string& path) {
    const VariantList* items = value.TryGet<VariantList>();
    if (!items) {
      reader_.Problem(path, "expected a list of objects");
      return;
    }
    for (std::size_t i = 0; i < items->size(); ++i) {
      const std::string childPath = Indexed(path, i);
      const VariantDict* members = (*items)[i].TryGet<VariantDict>();
      if (!members) {
        reader_.Problem(childPath, "expected an object");
        continue;
      }
      // The name is needed to create the child, so it is read ahead of the other keys. An unnamed
      // child is called "GameObject"; the file's default name is for the root alone.
      GameObject* child = CreateChildOf(object, ReadName(*members, childPath, "GameObject"));
      ReadObject(*child, *members, childPath);
    }
  }

  // The reader's callback for a reference. "$ref" ends inside the tree being built; "$guid" is
  // first turned into a resource path and then takes the same load as "$asset". On failure
  // `problem` carries the reason back to the reader.
  Object* Resolve(const VariantDict& reference, std::string& problem) {
    const std::string_view kind = ValueReader::ReferenceKind(reference);
    // at() needs the key to be present, so this relies on being called only with a dictionary that
    // ReferenceKind recognises.
    const std::string* target = reference.at(kind).TryGet<std::string>();
    if (!target) {
      problem = std::string(kind) + " takes a text";
      return nullptr;
    }
    if (kind == "$ref") return FindInTemplate(*target, problem);
    std::string resourcePath = *target;
    if (kind == "$guid") {
      std::optional<std::string> found;
      // Either link may be an empty std::function, and calling one throws, so each is tested
      // before use.
      if (links_.resolveGuid) {
        found = links_.resolveGuid(*target, problem);
      } else {
        problem = "GUIDs cannot be resolved here";
      }
      if (!found) return nullptr;
      resourcePath = std::move(*found);
    }
    if (!links_.load) {
      problem = "other assets cannot be loaded here";
      return nullptr;
    }
    return links_.load(resourcePath, problem);
  }

  Object* FindInTemplate(const std::string& path, std::string& problem) {
    // No root means a settings asset is being read, which has no tree to search.
    if (!root_) {
      problem = "$ref points into a template and works only there; use $asset or $guid";
      return nullptr;
    }
    if (path.empty() || path == ".") return root_;
    Transform* found = root_->GetTransform()->Find(path);
    if (!found) {
      problem = "no object \"" + path + "\" in this template";
      return nullptr;
    }
    return found->GetGameObject();
  }

  // The component belongs to its object and `members` to the document, so both must stay in place
  // until ReadTemplate's loop has run. The path is an own copy because the caller's string is a
  // temporary.
  struct PendingComponent {
    Component* component;
    const VariantDict* members;
    std::string path;
  };

  const AssetLinks& links_;
  ValueReader reader_;
  GameObject* root_ = nullptr;  // while a template is read
  std::vector<PendingComponent> pending_;
};

}  // namespace

std::unique_ptr<Object> AssetReader::Read(const Variant& document, const std::string& file,
                                          const std::string& defaultName, const AssetLinks& links) {
  // A fresh Builder for each call keeps a read started from inside links.load apart from the tree
  // of the outer one.
  Builder builder(file, links);
  return builder.Read(document, defaultName);
}

}  // namespace engine
