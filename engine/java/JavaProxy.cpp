/*
 * Keeps a proxy's method table and dispatches Java's calls through it. Implement fills the table,
 * and Find looks up a name with its exact list of kinds for both Implements and Invoke. Invoke
 * then checks the arguments before it runs the handler.
 */
#include "engine/java/JavaProxy.h"

#include <algorithm>
#include <atomic>

#include "engine/java/JavaError.h"

namespace engine {
namespace {

std::atomic<std::uint64_t> nextProxyId{1};

bool SameParameters(std::span<const JavaKind> a, std::span<const JavaKind> b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

// fetch_add returns the value before the increment, so the first proxy gets id 1. Relaxed order is
// enough, since the ids only need to differ.
JavaProxy::JavaProxy(std::string interfaceName)
    : interfaceName_(std::move(interfaceName)), id_(nextProxyId.fetch_add(1, std::memory_order_relaxed)) {}

void JavaProxy::Implement(std::string name, JavaSignature parameters, Handler handler, JavaKind result) {
  for (Method& method : methods_) {
    // Replacing in place keeps each pair of name and parameter list unique in the table, so Find's
    // first match is the only one.
    if (method.name == name && SameParameters(method.parameters, parameters)) {
      method.handler = std::move(handler);
      method.result = result;
      return;
    }
  }
  methods_.push_back({std::move(name), std::move(parameters), result, std::move(handler)});
}

const JavaProxy::Method* JavaProxy::Find(std::string_view method,
                                         std::span<const JavaKind> parameters) const {
  for (const Method& candidate : methods_) {
    if (candidate.name == method && SameParameters(candidate.parameters, parameters)) return &candidate;
  }
  return nullptr;
}

bool JavaProxy::Implements(std::string_view method, std::span<const JavaKind> parameters) const {
  return Find(method, parameters) != nullptr;
}

JavaValue JavaProxy::Invoke(std::string_view method, std::span<const JavaKind> parameters,
                            JavaArgsView args) {
  const Method* found = Find(method, parameters);
  if (!found) {
    throw JavaError(interfaceName_, std::string(method) + JavaSignatureText(parameters),
                    "the proxy implements no such method");
  }
  if (!JavaArgsFit(args, parameters)) {
    throw JavaError(interfaceName_, std::string(method) + JavaSignatureText(parameters),
                    "the arguments do not fit the parameter list");
  }
  // An empty handler makes the method a known one that answers null, whatever its declared result
  // kind.
  if (!found->handler) return JavaValue();
  return found->handler(args);
}

}  // namespace engine
