// The handlers of the window's bound events: type buttons, thumbnails and
// the contact button, against the recording platform.
#include <gtest/gtest.h>

#include "browser/browser_handlers.h"
#include "catalogue/outfit_catalogue.h"
#include "gbk_hex.h"
#include "layout/main_window_layout.h"
#include "recording_platform.h"
#include "window/main_window.h"
#include "window/panel_switch.h"

namespace dorvane {
namespace {

using namespace testing;

// Records the visibility writes the window receives, by panel.
class PanelRecorder : public RecordingPlatform {
  public:
    std::vector<PanelWrite> writes;
    void SetControlShown(std::string_view name, bool shown) override {
        writes.push_back({name, shown});
    }
};

struct Fixture {
    PanelRecorder platform;
    ApplicationState state;
    MainWindow window{platform, platform, state};

    const ControlLayout& Row(std::string_view name) {
        const ControlLayout* row = FindControl(TheMainWindowLayout(), name);
        EXPECT_NE(row, nullptr);
        return *row;
    }
};

// Would catch: a switch that skips the writes that change nothing, writes
// out of panel order, or shows more than one panel; a name that is no panel
// showing one.
TEST(PanelSwitch, EachPanelMakesFiveWritesInPanelOrderWithOneShown) {
    for (std::size_t k = 0; k < PanelCount; ++k) {
        const auto writes = PanelSwitch(Panels[k]);
        for (std::size_t i = 0; i < PanelCount; ++i) {
            EXPECT_EQ(writes[i].panel, PanelOrder()[i]) << "panel " << k;
            EXPECT_EQ(writes[i].shown, i == k) << "panel " << k;
        }
    }
    for (const std::string& other : {Group2, ThumbnailBoxName(1), std::string()}) {
        for (const PanelWrite& write : PanelSwitch(other)) EXPECT_FALSE(write.shown) << other;
    }
}

// Panel order pinned as GBK bytes, so a wrong source charset cannot pass.
TEST(PanelSwitch, PanelOrderIsTheFiveGroupBoxesInGbk) {
    EXPECT_EQ(std::vector<std::string>(PanelOrder().begin(), PanelOrder().end()), Panels);
}

// Clicking any sequence of buttons 1..5 leaves only the last one's panel
// visible, and always five writes, even when nothing changes.
TEST(TypeButtons, AnySequenceLeavesTheLastClickedPanelVisible) {
    Fixture f;
    const std::vector<int> clicks = {4, 4, 1, 5, 2, 2, 3, 5};
    for (int k : clicks) {
        f.platform.writes.clear();
        f.window.ControlEvent(f.Row(Button(k)));
        ASSERT_EQ(f.platform.writes.size(), 5u) << "button " << k;
        const auto expected = PanelSwitch(Panels[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(f.platform.writes, std::vector<PanelWrite>(expected.begin(), expected.end()));
        for (std::size_t i = 0; i < PanelCount; ++i) {
            EXPECT_EQ(f.window.PanelVisible(PanelOrder()[i]), static_cast<int>(i) + 1 == k);
        }
    }
}

// Would catch: stored flags that start apart from the layout's.
TEST(TypeButtons, StartStateIsTheFirstPanelOnly) {
    Fixture f;
    for (std::size_t i = 0; i < PanelCount; ++i) {
        EXPECT_EQ(f.window.PanelVisible(PanelOrder()[i]), i == 0);
    }
}

// 按钮6 shows the notice and writes no panel. Caption 非诚勿扰 and text pinned as GBK.
TEST(TypeButtons, SixthButtonShowsTheNoticeAndLeavesThePanels) {
    Fixture f;
    f.window.ControlEvent(f.Row(Button(3)));
    f.platform.writes.clear();
    f.window.ControlEvent(f.Row(Button(6)));

    EXPECT_TRUE(f.platform.writes.empty());
    EXPECT_TRUE(f.window.PanelVisible(PanelOrder()[2]));
    EXPECT_EQ(f.platform.noticeCaption, GbkFromHex("B7C7B3CFCEF0C8C5"));  // 非诚勿扰
    EXPECT_EQ(f.platform.noticeText,
              GbkFromHex("B4FAD7F6D5E6C8CBD0E3") + "," +
                  GbkFromHex("C1AACFB5") +  // 代做真人秀,联系
                  "TamselQQ2839475610(Tamsel" + GbkFromHex("CAC7D7F6C9FAD2E2") + "," +  // 是做生意
                  GbkFromHex("B2BBCAC7D7F6B4C8C9C6") + ")");  // 不是做慈善
}

// A press navigates the main pane to the box's own address; the contact
// button reaches only the hidden pane, and never with an outfit address.
TEST(BrowsingHandlers, ThumbnailAndContactGoToTheirOwnPanes) {
    Fixture f;
    f.window.ControlEvent(f.Row(ThumbnailBoxName(41)));
    f.window.ControlEvent(f.Row(Contact));
    f.window.ControlEvent(f.Row(Contact));

    const std::vector<std::string> expected = {
        "Navigate " + Browser1 + " http://show.qq.com/p/f?t=13&i=1122547&u=2046183357",
        "Navigate " + Browser2 + " tencent://message/?uin=2839475610",
        "Navigate " + Browser2 + " tencent://message/?uin=2839475610",
    };
    EXPECT_EQ(f.platform.calls, expected);
}

// Every thumbnail row of the layout reaches the catalogue: sixty presses,
// sixty different addresses, all to the main pane.
TEST(BrowsingHandlers, EveryThumbnailNavigatesToItsEntry) {
    Fixture f;
    int thumbnails = 0;
    for (const ControlLayout& row : TheMainWindowLayout().controls) {
        if (row.handler != EventHandler::ThumbnailPressed) continue;
        ++thumbnails;
        f.platform.calls.clear();
        f.window.ControlEvent(row);
        const OutfitEntry* entry = CatalogueLookup(row.name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(f.platform.calls,
                  std::vector<std::string>{"Navigate " + Browser1 + " " + OutfitAddress(*entry)});
    }
    EXPECT_EQ(thumbnails, 60);
}

// Would catch: a size outside 0..4 reaching the pane, or an in-range one changed.
TEST(BrowsingHandlers, TextSizeIsClampedIntoTheFiveSizes) {
    const std::vector<std::pair<int, int>> cases = {{-3, 0}, {0, 0}, {2, 2}, {4, 4}, {7, 4}};
    for (auto [given, applied] : cases) EXPECT_EQ(ClampTextSize(given), applied) << given;
}

}  // namespace
}  // namespace dorvane
