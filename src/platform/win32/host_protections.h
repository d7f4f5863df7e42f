// The protections Internet Explorer turns on for its own process and a
// program hosting the WebBrowser control does not get by itself: turned on
// for this process (CoInternetSetFeatureEnabled, SET_FEATURE_ON_PROCESS), with
// no registry writes. Must run before the first pane exists. Does not
// provide: anything the control's user interface shows (the program installs
// no customisation of it), the protections only the registry can set.
#pragma once

#include <urlmon.h>
#include <windows.h>

#include <span>

namespace dorvane {

// Turns every one of HostProtections() on; true when urlmon took each one.
bool TurnOnHostProtections();

// the feature controls TurnOnHostProtections turns on
std::span<const INTERNETFEATURELIST> HostProtections();

}  // namespace dorvane
