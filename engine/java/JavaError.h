#pragma once
// The one failure of the Java interop: a class or method that is not there, arguments that fit no
// parameter list, or a Java exception thrown by the call. It names the class, the member and the cause.

#include <stdexcept>
#include <string>

namespace engine {

class JavaError : public std::runtime_error {
 public:
  JavaError(std::string className, std::string member, std::string cause)
      : std::runtime_error(className + (member.empty() ? "" : "." + member) + ": " + cause),
        className_(std::move(className)),
        member_(std::move(member)),
        cause_(std::move(cause)) {}

  const std::string& ClassName() const { return className_; }
  const std::string& Member() const { return member_; }  // the method or field; empty for a class
  const std::string& Cause() const { return cause_; }

 private:
  std::string className_;
  std::string member_;
  std::string cause_;
};

}  // namespace engine
