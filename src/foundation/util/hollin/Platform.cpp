/*
 * Answers questions about the device by passing them to the platform layer or by returning
 * constants. It keeps no state, and its request operations have empty bodies, so calling them
 * changes none of the answers.
 */
#include "foundation/util/hollin/Platform.h"

#include "foundation/util/hollin/HollinTexts.h"
#include "platform/AppPaths.h"
#include "platform/Device.h"

namespace Hollin {

using Device = Pellagon::Platform::Device;

std::string Platform::GetCountryCode() { return Device::CountryCode(); }
std::string Platform::GetSimCountryCode() { return Device::CountryCode(); }
std::string Platform::GetCountryName() { return ""; }
std::string Platform::GetSystemLanguage() { return Device::SystemLanguage(); }
std::string Platform::GetPackageName() { return std::string(HollinTexts::PackageName); }
// Always granted, so a caller that checks first never has to wait for the request below, which
// does nothing.
bool Platform::HasExternalStoragePermission() { return true; }
void Platform::RequestExternalStoragePermission() {}
// AppPaths tries to create the folder on each call, and the answer follows a later change of the
// data folder.
std::string Platform::GetExternalStorageDirectory() { return Pellagon::Platform::AppPaths::DataDir().string(); }
std::string Platform::GetDeviceId() { return Device::UniqueId(); }

void Platform::RequireIDFA() {}
void Platform::JumpToIDFASetting() {}
int Platform::GetIDFAAuthorizationStatus() { return 0; }
std::string Platform::GetIDFA() { return std::string(HollinTexts::IDFA); }

}  // namespace Hollin
