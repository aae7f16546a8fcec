#pragma once

#include <string>

// The start of the client, for the game, the driver and tests.
namespace varnex::EntryPoint {

struct Options {
  // A name or a folder. Empty keeps the temporary profile.
  std::string profile;
  // Empty keeps the setting `host`.
  std::string server;
  bool boot = false;
};

// Chooses the profile and the server. Throws, saying why in one line, if the profile cannot be
// written, a settings file is broken or the content has not been packed.
void Configure(const Options& options);

// Makes the system object and asks for the first scene, which stands after the next frame.
void Start(const Options& options);

// Whether the run began in the developer launcher, which signs in without the platform.
bool IsDeveloperLaunch();

// Makes the system object on the packed content, with every table and text ready, and no server.
void StartOffline();

}  // namespace varnex::EntryPoint
