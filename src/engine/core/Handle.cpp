/*
 * Raises the error for going through an empty handle, naming the handle's type.
 */
#include "engine/core/Handle.h"

#include <stdexcept>

#include "engine/core/Strings.h"

namespace gb {

void ThrowEmptyHandle(const std::type_info& handleType) {
    throw std::runtime_error("use of an empty " + TypeName(handleType));
}

}  // namespace gb
