#pragma once

#include <string_view>

// Fixed texts of the foundation core: log prefixes, breadcrumb marks, crash-report keys and labels.
namespace Pellagon::CoreTexts {

// Logging prefixes.
inline constexpr std::string_view LOG_PREFIX = "[Pellagon]";
inline constexpr std::string_view LOG_WARNING_PREFIX = "[Warning] ";
inline constexpr std::string_view LOG_ERROR_PREFIX = "[Error] ";
inline constexpr std::string_view LOG_EXCEPTION_PREFIX = "[Exception] ";

// Breadcrumb marks and separators.
inline constexpr std::string_view UpSign = " >>";
inline constexpr std::string_view DownSign = " <<";
inline constexpr std::string_view OtherSign = " **";
inline constexpr std::string_view OpenWindowSign = " +open";
inline constexpr std::string_view closeWindowSign = " -close";
inline constexpr std::string_view trigButtonSign = " @ ";
inline constexpr std::string_view messageShortName = "tip";
inline constexpr std::string_view listSplitStr = "\n";
inline constexpr std::string_view logListName = "breadcrumbs_";
inline constexpr std::string_view keyValueSplitStr = ": ";
inline constexpr std::string_view splitStr = ";";  // also the group separator of the list texts

// Crash-report custom keys.
inline constexpr std::string_view sendCommondDetailName = "last_command";
inline constexpr std::string_view commondBackDetailName = "last_reply";
inline constexpr std::string_view userInfoName = "role_snapshot";
inline constexpr std::string_view deviceInfoName = "device";

// Device description labels, in the order they are written.
inline constexpr std::string_view DeviceModelLabel = "model=";
inline constexpr std::string_view GraphicsNameLabel = "gpu=";
inline constexpr std::string_view GraphicsVendorLabel = "gpuVendor=";
inline constexpr std::string_view ProcessorLabel = "cpu=";
inline constexpr std::string_view OperatingSystemLabel = "os=";
inline constexpr std::string_view SystemMemoryLabel = "memMB=";
inline constexpr std::string_view GraphicsMemoryLabel = "gpuMemMB=";
inline constexpr std::string_view GraphicsApiLabel = "gpuApi=";

// Texts of the crash-report side's own failures.
inline constexpr std::string_view CrashLogText = "crash log: ";
inline constexpr std::string_view CrashExceptionText = "handled exception: ";
inline constexpr std::string_view CrashSdkFailedText = "crash report failed: ";
inline constexpr std::string_view BreadcrumbFailedText = "breadcrumb failed: ";
inline constexpr std::string_view UserInfoFailedText = "role snapshot failed: ";

// The doors upward (fmt formats of the port's "layer::Name").
inline constexpr std::string_view PortLeftEmpty = "port {} is left empty: nothing fills it at start-up";
inline constexpr std::string_view PortFilledTwice = "port {} is filled already; its first filler stays";
inline constexpr std::string_view PortFilledWithNothing = "port {} cannot be filled with nothing";
inline constexpr std::string_view PortUsedEmpty = "port {} is used while nothing fills it";

}  // namespace Pellagon::CoreTexts
