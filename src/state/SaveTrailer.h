#pragma once

#include <string>
#include <string_view>

namespace Pellagon::Save {

// What follows a save file's MessagePack value: a marker and the CRC-32 of the value's bytes. A
// reader takes the first value and ignores what follows it, so a build that knows no trailer
// still reads the file; a file written before the trailer has none and loads as it is, and gets
// one with its next write.
class SaveTrailer {
public:
    // The byte that starts the marker is one MessagePack never uses.
    static constexpr std::string_view Marker{"\xc1PCK", 4};
    static constexpr std::size_t Size = Marker.size() + 4;

    // The value followed by its trailer: the bytes of the file.
    static std::string Append(std::string_view value);

    // The bytes of the value in a file: those before its trailer, or the whole file when it ends
    // in none. SaveFormatError when the trailer does not match the value or is cut short (a
    // damaged file).
    static std::string_view Value(std::string_view file);
};

}  // namespace Pellagon::Save
