#pragma once
// A native object that Java sees as an implementation of a named Java interface. Each interface method
// it implements is a handler found by method name and parameter list, as Java overloads are; a call
// that matches none fails with JavaError. The runtime calls Invoke on the thread Java called from.
//
//   class Receiver : public JavaProxy {
//    public:
//     Receiver() : JavaProxy("com.example.IListener") {
//       Implement("OnResult", {JavaKind::String, JavaKind::Int}, [this](JavaArgsView args) { ... });
//     }
//   };

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaValue.h"

namespace engine {

using JavaArgsView = std::span<const JavaValue>;

class JavaProxy {
 public:
  using Handler = std::function<JavaValue(JavaArgsView args)>;

  explicit JavaProxy(std::string interfaceName);
  virtual ~JavaProxy() = default;
  JavaProxy(const JavaProxy&) = delete;
  JavaProxy& operator=(const JavaProxy&) = delete;

  const std::string& InterfaceName() const { return interfaceName_; }
  // Unique in the process, in creation order.
  std::uint64_t Id() const { return id_; }

  // Runs the handler of `method` with exactly `parameters`; throws JavaError when there is none or the
  // arguments do not fit. Exceptions of the handler pass through to the runtime.
  JavaValue Invoke(std::string_view method, std::span<const JavaKind> parameters, JavaArgsView args);
  bool Implements(std::string_view method, std::span<const JavaKind> parameters) const;

  struct Method {
    std::string name;
    JavaSignature parameters;
    JavaKind result = JavaKind::Void;
    Handler handler;
  };
  const std::vector<Method>& Methods() const { return methods_; }

 protected:
  // Adds (or replaces) the handler of one method of the interface.
  void Implement(std::string name, JavaSignature parameters, Handler handler,
                 JavaKind result = JavaKind::Void);
  template <class F>
  void ImplementVoid(std::string name, JavaSignature parameters, F&& body) {
    Implement(std::move(name), std::move(parameters), [body = std::forward<F>(body)](JavaArgsView args) {
      body(args);
      return JavaValue();
    });
  }

 private:
  const Method* Find(std::string_view method, std::span<const JavaKind> parameters) const;

  std::string interfaceName_;
  std::uint64_t id_;
  std::vector<Method> methods_;
};

}  // namespace engine
