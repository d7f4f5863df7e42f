// Which hosts are the QQ Show site's own: where a page's main frame may go
// inside the program.
#include "browser/site_domains.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/program_values.h"

namespace dorvane {
namespace {

// Catches a suffix match without the dot (evilqq.com), a match anywhere in
// the name (qq.com.evil.example), case or a final dot changing the answer, and
// the site's own host, login or payment pages left out.
TEST(SiteDomainsTest, TheDomainsAndEveryNameUnderThemOnly) {
    struct Case {
        const char* host;
        bool site;
    };
    const std::vector<Case> cases = {
        {DORVANE_SHOW_SITE_HOST, true},
        {"qq.com", true},
        {"ptlogin2.qq.com", true},
        {"xui.ptlogin2.qq.com", true},
        {"pay.qq.com", true},
        {"tenpay.com", true},
        {"wx.tenpay.com", true},
        {"SHOW.QQ.COM", true},
        {"show.qq.com.", true},
        {"evilqq.com", false},
        {"qq.com.evil.example", false},
        {"show.qq.co", false},
        {"notenpay.com", false},
        {"elsewhere.example", false},
        {"127.0.0.1", false},
        {".qq.com", false},
        {"", false},
        {".", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsShowSiteHost(c.host), c.site) << c.host;
    }
}

}  // namespace
}  // namespace dorvane
