/*
 * Passes raised errors through one throw, so range errors are Failures too.
 */
#include "platform/rtl/failure.h"

namespace rtl {

void RaiseFailure(const std::string& message) {
  throw Failure(message);
}

void RaiseRangeError() {
  RaiseFailure("Range check error");
}

}  // namespace rtl
