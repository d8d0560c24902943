#pragma once

namespace Pellagon::Testing {

// True in a sanitizer build, which runs the game many times slower: long tests run fewer rounds.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool UnderSanitizer = true;
#else
inline constexpr bool UnderSanitizer = false;
#endif

}  // namespace Pellagon::Testing
