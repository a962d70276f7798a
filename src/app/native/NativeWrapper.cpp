/*
 * Holds the device calls that need some work before they are handed to the activity, such as
 * choosing a package, stamping a save or splitting a version code.
 */
#include "app/native/NativeWrapper.h"

#include <fmt/chrono.h>

#include "app/config/AppConfig.h"
#include "engine/core/Time.h"

namespace gb {

// Has to run before the calls that go through impl, which is null until then. The table follows
// the order of AppURLSchemeType.
void NativeWrapper::Init(std::function<void(const std::string&)> inOnInternetAvailabilityChanged) {
    onInternetAvailabilityChanged = std::move(inOnInternetAvailabilityChanged);
    nativeAlertShowing = false;
    impl = &Activity::Instance();
    appURLSchemes = {{{"fb://", "com.facebook.katana"},
                      {"instagram://", "com.instagram.android"},
                      {"twitter://", "com.twitter.android"}}};
}

void NativeWrapper::ShowAlert(const std::string& title, const std::string& message) {
    nativeAlertShowing = true;
    impl->ShowAlert(title, message);
}

bool NativeWrapper::IsAppInstalled(AppURLSchemeType app) const {
    return impl->IsAppInstalled(appURLSchemes.at(static_cast<size_t>(app)).androidScheme);
}

void NativeWrapper::RateApp() {
    impl->OpenUrl(AppConfig::Instance().GetRateAppURL());
}

void NativeWrapper::WriteGoogleCloudSave(const std::string& name, const std::string& data) {
    // The clock gives milliseconds, while localtime takes whole seconds. The stamp is in the
    // device's time zone.
    impl->WriteCloudSave(name, data, fmt::format("{:%x %X}", fmt::localtime(Time::UtcMilliseconds() / 1000)));
}

// Splits from the right: three digits for the last part, two for each of the three before it, and
// the rest for the first. So 20300 becomes "0.0.0.20.300".
std::string NativeWrapper::DottedVersion(int code) {
    return fmt::format("{}.{}.{}.{}.{}", code / 1'000'000'000, code / 10'000'000 % 100, code / 100'000 % 100,
                       code / 1000 % 100, code % 1000);
}

}  // namespace gb
