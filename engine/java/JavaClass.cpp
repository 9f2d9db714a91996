/*
 * Sends each call, with the stored class name, through JavaInterop::Runtime(), holding no runtime
 * or method of its own.
 */
#include "engine/java/JavaClass.h"

namespace engine {

JavaClass::JavaClass(std::string className) : name_(std::move(className)) {
  JavaInterop::Runtime().FindClass(name_);
}

void JavaClass::CallStatic(std::string_view method, const JavaArgs& args) const {
  // Void is a demand as well: the in-process runtime refuses a method declared to return
  // something.
  Call(method, args, JavaKind::Void);
}

std::string JavaClass::GetStaticString(std::string_view field) const {
  return JavaInterop::Runtime().GetStaticString(name_, field);
}

JavaValue JavaClass::Call(std::string_view method, const JavaArgs& args, JavaKind result) const {
  return JavaInterop::Runtime().CallStatic(name_, method, args, result);
}

}  // namespace engine
