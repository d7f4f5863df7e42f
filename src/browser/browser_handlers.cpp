#include "browser/browser_handlers.h"

#include "catalogue/outfit_catalogue.h"
#include "core/program_values.h"

namespace dorvane {

std::string ContactLink() {
    return "tencent://message/?uin=" DORVANE_AUTHOR_CONTACT_NUMBER;
}

void ThumbnailPressed(PaneNavigator& window, std::string_view thumbnailBox, std::string_view pane) {
    if (const OutfitEntry* entry = CatalogueLookup(thumbnailBox)) {
        window.Navigate(pane, OutfitAddress(*entry));
    }
}

void ContactClicked(PaneNavigator& window, std::string_view pane) {
    window.Navigate(pane, ContactLink());
}

}  // namespace dorvane
