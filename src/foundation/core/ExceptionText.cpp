/*
 * Builds exception texts; typeid sees the object's real type, so a derived exception passed by
 * base reference keeps its own name.
 */
#include "foundation/core/ExceptionText.h"

#include <boost/core/demangle.hpp>

#include <typeinfo>

namespace Pellagon {

std::string ExceptionTypeName(const std::exception& exception) {
    return boost::core::demangle(typeid(exception).name());
}

std::string ExceptionText(const std::exception& exception) {
    return ExceptionTypeName(exception) + ": " + exception.what();
}

}  // namespace Pellagon
