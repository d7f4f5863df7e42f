// The web engine's start flags: ours added once, anything already set kept.
#include "platform/qt/chromium_flags.h"

#include <gtest/gtest.h>

#include <vector>

namespace dorvane {
namespace {

// Catches dropping a caller's flags (a test's proxy), adding a flag twice,
// matching a flag by prefix, and turning the sandbox off on our own.
TEST(ChromiumFlagsTest, AddsOursOnceAndKeepsTheRest) {
    struct Case {
        const char* existing;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"", "--disable-background-networking"},
        {"--proxy-server=127.0.0.1:8080",
         "--proxy-server=127.0.0.1:8080 --disable-background-networking"},
        {"--disable-background-networking", "--disable-background-networking"},
        {"--disable-background-networking-x",
         "--disable-background-networking-x --disable-background-networking"},
        {"--no-sandbox", "--no-sandbox --disable-background-networking"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        EXPECT_EQ(ChromiumFlags(c.existing), c.expected);
    }
}

}  // namespace
}  // namespace dorvane
