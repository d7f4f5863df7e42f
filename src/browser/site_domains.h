// Whether an address's host belongs to the QQ Show site's own domains
// (ShowSiteDomains): the domain itself or any name under it. Plain text work:
// no Qt here.
#pragma once

#include <string_view>

namespace dorvane {

// host as a URL gives it (letters of any case, an optional final dot)
bool IsShowSiteHost(std::string_view host);

}  // namespace dorvane
