/*
 * Tells, before any Qt application object exists, whether a chosen Qt platform can show windows.
 * The platform list comes from the explicit option or else QT_QPA_PLATFORM, is split at
 * semicolons, and each entry is tested in turn until one answers. X is tested by really
 * connecting, Wayland only by a named WAYLAND_DISPLAY, and any other non-empty name counts as
 * available.
 */
#include "app/display.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <string>
#include <string_view>

namespace app {
namespace {

bool environmentNames(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return value != nullptr && *value != '\0';
}

bool xDisplayAnswers() {
  if (!environmentNames("DISPLAY")) return false;
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool connected = xcb_connection_has_error(connection) == 0;
  // The connection is closed whether or not it failed; only its error state is kept.
  xcb_disconnect(connection);
  return connected;
}

// One platform of a list such as "wayland;xcb", without its options ("xcb:option").
bool platformAvailable(std::string_view platform) {
  // For "xcb:opt" this keeps "xcb"; without a colon, find gives npos and the whole entry stays.
  platform = platform.substr(0, platform.find(':'));
  if (platform == "xcb") return xDisplayAnswers();
  if (platform.starts_with("wayland")) return environmentNames("WAYLAND_DISPLAY");
  // An empty entry, as from "xcb;;" or a trailing ";", is not available.
  return !platform.empty();
}

std::string chosenPlatforms(const std::optional<std::string>& platformOption) {
  const char* chosen = std::getenv("QT_QPA_PLATFORM");
  // An option that is present, even an empty one, wins over the environment.
  return platformOption ? *platformOption : chosen != nullptr ? chosen : "";
}

}  // namespace

bool displayAvailable(const std::optional<std::string>& platformOption) {
  const std::string platforms = chosenPlatforms(platformOption);
  if (platforms.empty()) return environmentNames("WAYLAND_DISPLAY") || xDisplayAnswers();
  std::string_view rest = platforms;
  while (true) {
    const auto end = rest.find(';');
    // For "wayland;xcb", "wayland" is tried first; if it fails, rest becomes "xcb" and is tried
    // last.
    if (platformAvailable(rest.substr(0, end))) return true;
    if (end == std::string_view::npos) return false;
    rest.remove_prefix(end + 1);
  }
}

bool userScreenAvailable(const std::optional<std::string>& platformOption) {
  const std::string platforms = chosenPlatforms(platformOption);
  const bool onScreen =
      platforms.empty() || platforms.starts_with("xcb") || platforms.starts_with("wayland");
  return onScreen && displayAvailable(platformOption);
}

}  // namespace app
