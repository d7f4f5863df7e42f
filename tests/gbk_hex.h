// Texts pinned as hex GBK bytes: the tests are compiled as UTF-8, so a literal
// could not show a wrong execution charset in the code under test. The
// layout's names that the tests use are spelled here, once for all of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dorvane::testing {

inline std::string GbkFromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return bytes;
}

// the five panels, and all five in panel order
inline const std::string Yijing1 = GbkFromHex("D2E2BEB331");  // 意境1
inline const std::string Yijing2 = GbkFromHex("D2E2BEB332");  // 意境2
inline const std::string Yijing3 = GbkFromHex("D2E2BEB333");  // 意境3
inline const std::string Egao = GbkFromHex("B6F1B8E3");       // 恶搞
inline const std::string Keai = GbkFromHex("BFC9B0AE");       // 可爱
inline const std::vector<std::string> Panels = {Yijing1, Yijing2, Yijing3, Egao, Keai};

// the other controls by name
inline const std::string Group1 = GbkFromHex("B7D6D7E9BFF231");                // 分组框1
inline const std::string Group2 = GbkFromHex("B7D6D7E9BFF232");                // 分组框2
inline const std::string Group4 = GbkFromHex("B7D6D7E9BFF234");                // 分组框4
inline const std::string Browser1 = GbkFromHex("B3ACCEC4B1BEE4AFC0C0BFF231");  // 超文本浏览框1
inline const std::string Browser2 = GbkFromHex("B3ACCEC4B1BEE4AFC0C0BFF232");  // 超文本浏览框2
inline const std::string Contact = GbkFromHex("B3ACBCB6B0B4C5A531");           // 超级按钮1
inline const std::string Label2 = GbkFromHex("B1EAC7A932");                    // 标签2
inline std::string ThumbnailBoxName(int number) {
    return GbkFromHex("CDBCC6ACBFF2") + std::to_string(number);  // 图片框n
}
inline std::string Button(int number) {
    return GbkFromHex("B0B4C5A5") + std::to_string(number);  // 按钮n
}

}  // namespace dorvane::testing
