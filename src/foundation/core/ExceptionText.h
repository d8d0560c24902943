#pragma once

#include <exception>
#include <string>

namespace Pellagon {

// The exception's type name as written in the code.
std::string ExceptionTypeName(const std::exception& exception);
// "type: message", the full text a log or crash report shows.
std::string ExceptionText(const std::exception& exception);

}  // namespace Pellagon
