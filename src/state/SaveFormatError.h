#pragma once

#include <stdexcept>

namespace Pellagon::Save {

// A save file or a saved value that does not decode as its record. The message names the record,
// the key and what was found there.
class SaveFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Pellagon::Save
