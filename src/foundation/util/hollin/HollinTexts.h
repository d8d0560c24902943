/*
 * Holds text constants that the helpers of this namespace share, among them the pieces from which
 * FileUtils builds its log line for a failed read.
 */
#pragma once

#include <string_view>

// Fixed texts of the makers' library.
namespace Hollin::HollinTexts {

inline constexpr std::string_view PackageName = "com.pellagon.game";
inline constexpr std::string_view IDFA = "00000000-0000-0000-0000-000000000000";
// Keep this one character long: Utils::ListToString removes just one character after the last
// item.
inline constexpr std::string_view ListSeparator = ",";
inline constexpr std::string_view ReadFileFailed = "ReadFile failed: ";
inline constexpr std::string_view ReadFileBytesFailed = "ReadFileBytes failed: ";
inline constexpr std::string_view FailureReason = ", because ";

}  // namespace Hollin::HollinTexts
