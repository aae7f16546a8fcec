/*
 * Raises the error outside the template, which keeps diagnostics.h out of ptr.h.
 */
#include "engine/base/ptr.h"

#include "engine/base/diagnostics.h"

namespace varnex {

void ThrowAbsent(const std::type_info& pointerType) {
  throw AbsentError("absent " + ReadableName(pointerType) + " dereferenced" + DescribeCallers());
}

}  // namespace varnex
