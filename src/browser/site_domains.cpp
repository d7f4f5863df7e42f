#include "browser/site_domains.h"

#include <algorithm>

#include "core/program_values.h"

namespace dorvane {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
    const auto lower = [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// host is domain, or ends in "." + domain ("evilqq.com" is not under "qq.com")
bool IsUnder(std::string_view host, std::string_view domain) {
    if (host.size() == domain.size()) return SameLetters(host, domain);
    return host.size() > domain.size() && host[host.size() - domain.size() - 1] == '.' &&
           SameLetters(host.substr(host.size() - domain.size()), domain);
}

}  // namespace

bool IsShowSiteHost(std::string_view host) {
    if (host.ends_with('.')) host.remove_suffix(1);  // "qq.com." names qq.com
    if (host.empty() || host.starts_with('.')) return false;
    return std::any_of(std::begin(ShowSiteDomains), std::end(ShowSiteDomains),
                       [host](std::string_view domain) { return IsUnder(host, domain); });
}

}  // namespace dorvane
