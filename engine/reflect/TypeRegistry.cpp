/*
 * Keeps one shared set of lookup tables from names and C++ types to TypeInfo records. Register
 * fills them, and the Find calls and All only read them. The tables hold pointers to the records
 * and views of their names, so a registered TypeInfo must stay in place with its names unchanged.
 */
#include "engine/reflect/TypeRegistry.h"

#include <new>
#include <unordered_map>
#include <vector>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct Tables {
  std::vector<const TypeInfo*> all;
  std::unordered_map<std::string_view, const TypeInfo*> byFullName;
  std::unordered_map<std::string_view, const TypeInfo*> bySimpleName;  // nullptr: ambiguous
  std::unordered_map<std::type_index, const TypeInfo*> byTypeIndex;
};

// Never destroyed: values held by other statics may still ask for their types during exit.
Tables& Registry() {
  alignas(Tables) static unsigned char storage[sizeof(Tables)];
  // Built on the first call, so a registration during static initialisation finds the tables ready
  // whatever the order of the files.
  static Tables* tables = ::new (storage) Tables();
  return *tables;
}

}  // namespace

const TypeInfo* TypeRegistry::FindByName(std::string_view name) {
  if (const TypeInfo* type = FindByFullName(name)) return type;
  auto found = Registry().bySimpleName.find(name);
  return found == Registry().bySimpleName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::FindByFullName(std::string_view fullName) {
  auto found = Registry().byFullName.find(fullName);
  return found == Registry().byFullName.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::FindByTypeIndex(std::type_index type) {
  auto found = Registry().byTypeIndex.find(type);
  return found == Registry().byTypeIndex.end() ? nullptr : found->second;
}

std::span<const TypeInfo* const> TypeRegistry::All() {
  // The span points into the vector, so a later Register may invalidate it.
  return Registry().all;
}

void TypeRegistry::Register(const TypeInfo& type) {
  Tables& tables = Registry();
  tables.all.push_back(&type);
  tables.byTypeIndex.emplace(type.typeIndex, &type);
  if (!tables.byFullName.emplace(type.fullName, &type).second) {
    Log::Warning("Type registry: two types are named '" + type.fullName + "'; the first keeps the name.");
    return;
  }
  auto [simple, inserted] = tables.bySimpleName.emplace(type.name, &type);
  // The null entry stays: after a::Item and b::Item, a later c::Item finds the key taken and
  // "Item" remains ambiguous.
  if (!inserted) simple->second = nullptr;
}

}  // namespace engine
