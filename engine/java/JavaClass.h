#pragma once
// A handle to a Java class found by its fully qualified name ("com.orvane.ZnActivity.ZnActivity"), with
// static calls on it. Making the handle checks that the class exists (JavaError if not); every call
// goes to the runtime in use at the time of the call.
//
//   JavaClass activity("com.orvane.ZnActivity.ZnActivity");
//   activity.CallStatic("ZnActivityShowToast", {"Press Back to exit"});
//   bool update = activity.CallStatic<bool>("ZnActivityIsNeedToUpdate", {});

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/java/JavaInterop.h"
#include "engine/java/JavaValue.h"

namespace engine {

class JavaClass {
 public:
  explicit JavaClass(std::string className);

  const std::string& Name() const { return name_; }

  void CallStatic(std::string_view method, const JavaArgs& args) const;
  // R is bool, std::int32_t or std::string (a null string result reads as empty).
  template <class R>
  R CallStatic(std::string_view method, const JavaArgs& args) const {
    if constexpr (std::is_same_v<R, bool>) {
      return Call(method, args, JavaKind::Bool).AsBool();
    } else if constexpr (std::is_same_v<R, std::int32_t>) {
      return Call(method, args, JavaKind::Int).AsInt();
    } else {
      static_assert(std::is_same_v<R, std::string>, "a static call returns bool, int or string");
      JavaValue result = Call(method, args, JavaKind::String);
      return result.IsNull() ? std::string() : result.AsString();
    }
  }
  std::string GetStaticString(std::string_view field) const;

 private:
  JavaValue Call(std::string_view method, const JavaArgs& args, JavaKind result) const;

  std::string name_;
};

}  // namespace engine
