/*
 * Lets a driver script play the platform's part: it sets a code for the next login to fail with,
 * sets the launching state, or hands the game a launch URL.
 */
#include "drive/driver.h"
#include "platform/desktop/desktop_library.h"
#include "platform/services/url_scheme_receiver.h"

namespace varnex::drive {
namespace {

std::string FailLogin(const Arguments& arguments) {
  DesktopLibrary::Get().FailNextLogin(arguments.Integer(0));
  return "";
}

std::string SetLaunchingState(const Arguments& arguments) {
  // The number becomes the state as given; the listed values are not checked here.
  DesktopLibrary::Get().SetLaunchingState(DesktopLibrary::LaunchingState{arguments.Integer(0)});
  return "";
}

std::string OpenLaunchUrl(const Arguments& arguments) {
  UrlScheme::UrlSchemeReceiver::Instance()->Receive(arguments.Word(0));
  return "";
}

const bool kRegistered = RegisterCommand("fail-login", "CODE", FailLogin) &&
                         RegisterCommand("launching-state", "0|2|8 (open, update due, maintenance)",
                                         SetLaunchingState) &&
                         RegisterCommand("launch-url", "URL", OpenLaunchUrl);

}  // namespace
}  // namespace varnex::drive
