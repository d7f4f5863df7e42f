// Taking the run directory from the executable's path.
#pragma once

#include <bitset>
#include <string>
#include <string_view>

namespace dorvane {

// The bytes that begin a two-byte character in a code page.
using LeadBytes = std::bitset<256>;

// GBK's (code page 936): 0x81 to 0xFE.
LeadBytes GbkLeadBytes();

// The part before the last backslash, without it; empty when there is none.
// A backslash byte that is the second byte of a two-byte character of the
// path's code page is not a separator.
std::string RunDirectoryOf(std::string_view executablePath,
                           const LeadBytes& leadBytes = GbkLeadBytes());

}  // namespace dorvane
