#pragma once
// The failures the system names, as standard exceptions.

#include <stdexcept>
#include <string>

namespace engine {

class InvalidOperationError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class ArgumentNullError : public std::invalid_argument {
 public:
  explicit ArgumentNullError(std::string paramName)
      : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
        paramName_(std::move(paramName)) {}
  const std::string& ParamName() const { return paramName_; }

 private:
  std::string paramName_;
};

class NotImplementedError : public std::logic_error {
 public:
  NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
  using std::logic_error::logic_error;
};

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Dereferencing an empty engine reference (never set, or its object was destroyed).
class NullReferenceError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

}  // namespace engine
