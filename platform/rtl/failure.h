// The one failure the platform raises: a range check, a list index out of bounds, a file error in
// a region that lets file errors through. The dispatcher of each event catches it and shows it.
#pragma once

#include <stdexcept>
#include <string>

namespace rtl {

class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[noreturn]] void RaiseFailure(const std::string& message);

// "Range check error".
[[noreturn]] void RaiseRangeError();

}  // namespace rtl
