// What a thumbnail press and a contact-button click do: each navigates the
// browser pane its layout row names. The program reads nothing back from a pane.
#pragma once

#include <string>
#include <string_view>

#include "browser/pane_navigator.h"

namespace dorvane {

// "tencent://message/?uin=" + AuthorContactNumber
std::string ContactLink();

// `pane` to the box's OutfitAddress; nothing for a box outside the catalogue
void ThumbnailPressed(PaneNavigator& window, std::string_view thumbnailBox, std::string_view pane);
// `pane` to ContactLink
void ContactClicked(PaneNavigator& window, std::string_view pane);

}  // namespace dorvane
