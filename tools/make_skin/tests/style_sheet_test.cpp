// What the generator makes of the theme's style sheet: the values it reads,
// the rule order that decides each box of the look, what the palette alone
// gives, and sizes the skin file cannot hold.
#include "style_sheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "theme_source.h"

namespace dorvane::skin {
namespace {

// A wrong channel order or a lost alpha would paint every control wrong.
TEST(StyleSheetColour, ReadsTheFormsTheSkinUses) {
    const struct {
        std::string_view text;
        bool ok;
        std::uint32_t argb;
        std::string_view rest;
    } cases[] = {
        {"#fdeef5", true, 0xFFFDEEF5, ""},
        {"#abc;", true, 0xFFAABBCC, ";"},
        {"#80aabbcc", true, 0x80AABBCC, ""},  // Qt's #AARRGGBB
        {"rgba(255, 250, 253, 215)", true, 0xD7FFFAFD, ""},
        {"rgb(1,2,3) x", true, 0xFF010203, " x"},
        {"transparent", true, 0, ""},
        {"  #000000", true, 0xFF000000, ""},
        {"#12345", false, 0, ""},
        {"rgba(1, 2)", false, 0, ""},
        {"rgb(1, 2, 3", false, 0, ""},
        {"", false, 0, ""},
        {"pink", false, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string_view text = c.text;
        std::uint32_t argb = 0;
        ASSERT_EQ(ReadColour(text, argb), c.ok);
        if (c.ok) {
            EXPECT_EQ(argb, c.argb);
            EXPECT_EQ(text, c.rest);
        }
    }
}

// Each property the painter relies on, and values that must not be taken.
TEST(StyleSheetDeclarations, ReadBordersGradientsAndSpacing) {
    SheetBox box;
    ReadDeclarations(
        "border: 1px dashed #ec97c0; border-radius: 6px; padding: 0px 6px;"
        "margin-top: 8px; left: 10px; color: #5a1e45",
        box);
    EXPECT_EQ(box.borderWidth, 1);
    EXPECT_TRUE(box.dashed);
    EXPECT_EQ(box.borderColour, 0xFFEC97C0u);
    EXPECT_EQ(box.radius, 6);
    EXPECT_EQ(box.paddingY, 0);
    EXPECT_EQ(box.paddingX, 6);
    EXPECT_EQ(box.marginTop, 8);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.text, 0xFF5A1E45u);

    // commas inside rgba() must not split the gradient's stops
    ReadDeclarations(
        "background: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 0,"
        " stop: 0 rgba(255, 250, 253, 215), stop: 1 #ece2ff); border: none",
        box);
    ASSERT_EQ(box.fill.count, 2);
    EXPECT_TRUE(box.fill.horizontal);
    EXPECT_EQ(box.fill.stops[0].argb, 0xD7FFFAFDu);
    EXPECT_EQ(box.fill.stops[1].at, StopScale);
    EXPECT_EQ(box.borderWidth, 0);
    EXPECT_EQ(box.borderColour, 0xFFEC97C0u) << "border: none keeps the colour set before";

    SheetBox untouched;
    ReadDeclarations("border-radius: -3px; background: qlineargradient(stop: 0); color: red",
                     untouched);
    EXPECT_EQ(untouched.set, 0) << "nothing it could not read counts as set";
}

TEST(StyleSheetFill, InterpolatesBetweenStopsAndHoldsBeyondThem) {
    Fill fill;
    fill.count = 3;
    fill.stops[0] = {0, 0xFF000000};
    fill.stops[1] = {5000, 0xFF6400C8};
    fill.stops[2] = {StopScale, 0x00FFFFFF};
    const struct {
        float at;
        std::uint32_t argb;
    } cases[] = {
        {-1, 0xFF000000},    {0, 0xFF000000}, {0.25f, 0xFF320064}, {0.5f, 0xFF6400C8},
        {0.75f, 0x80B280E4}, {1, 0x00FFFFFF}, {2, 0x00FFFFFF},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fill.ColourAt(c.at), c.argb) << c.at;
    }
    EXPECT_EQ(Fill{}.ColourAt(0.5f), 0u) << "no fill is transparent";

    // stops a hostile sheet places beyond float range still give colours
    SheetBox far;
    ReadDeclarations("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 1" +
                         std::string(60, '9') + " #ffffff, stop: 2" + std::string(60, '9') +
                         " #000000)",
                     far);
    ASSERT_EQ(far.fill.count, 2);
    EXPECT_EQ(far.fill.ColourAt(0.5f), 0xFFFFFFFFu);
}

TEST(StyleSheetOver, BlendsByTheTopColoursAlpha) {
    EXPECT_EQ(Over(0x00FFFFFF, 0xFF102030), 0xFF102030u);
    EXPECT_EQ(Over(0xFFFFFFFF, 0xFF102030), 0xFFFFFFFFu);
    EXPECT_EQ(Over(0x80FFFFFF, 0xFF000000), 0xFF808080u);
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The theme source's look, as make_skin makes it for the carried file.
Look ThemeLook() {
    const ThemeSourceResult source =
        ParseThemeSource(ReadText(DORVANE_SKIN_THEME_DIR "/theme.txt"));
    EXPECT_TRUE(source.source) << source.error;
    const LookResult look = MakeLook(source.source->theme.palette, source.source->tile,
                                     ReadText(DORVANE_SKIN_THEME_DIR "/dorvane.qss"));
    EXPECT_TRUE(look.look) << look.error;
    return look.look.value_or(Look{});
}

// The theme's boxes: which rule wins where several match.
TEST(StyleSheetTheme, EachBoxTakesTheRulesThatMatchItInOrder) {
    const Look look = ThemeLook();
    const auto& normal = look.button[static_cast<int>(ButtonState::Normal)];
    const auto& hover = look.button[static_cast<int>(ButtonState::Hover)];
    const auto& pressed = look.button[static_cast<int>(ButtonState::Pressed)];
    const auto& flat = look.flatButton[static_cast<int>(ButtonState::Normal)];
    const auto& flatHover = look.flatButton[static_cast<int>(ButtonState::Hover)];
    const struct {
        const char* what;
        std::uint32_t got, want;
    } cases[] = {
        {"window colour", look.window, 0xFFFDEEF5},
        {"button text", normal.text, 0xFF5A1E45},
        {"button top", normal.fill.ColourAt(0), 0xFFFFF0F7},
        {"button bottom", normal.fill.ColourAt(1), 0xFFF3A6CA},
        {"button middle stop", normal.fill.stops[1].at, 4500},
        {"button radius", normal.radius, 9},
        {"hover border", hover.borderColour, 0xFFC9609A},
        {"hover keeps the text", hover.text, 0xFF5A1E45},
        {"pressed top", pressed.fill.ColourAt(0), 0xFFEC94BD},
        {"flat over gradient", flat.fill.count, 1},
        {"flat fill", flat.fill.ColourAt(0), 0xFFFFF4FA},
        {"flat radius", flat.radius, 4},
        {"flat hover over plain hover", flatHover.fill.ColourAt(0), 0xFFFDE0EE},
        {"focus border", look.focusBorder, 0xFF9B7FD4},
        {"group margin", look.groupFrameTop, 8},
        {"group top", look.groupBox.fill.ColourAt(0), 0xD7FFFAFD},
        {"title left", look.titleLeft, 10},
        {"title padding", look.groupTitle.paddingX, 6},
        {"title runs across", look.groupTitle.fill.horizontal ? 1u : 0u, 1},
        {"title text is the group's", look.groupTitle.text, 0xFF3F1D36},
        {"label card", look.label.fill.ColourAt(0), 0xB9FFFFFF},
        {"label dashed", look.label.dashed ? 1u : 0u, 1},
        {"message text has no card", look.messageText.fill.ColourAt(0), 0},
        {"message text has no border", look.messageText.borderWidth, 0},
        {"tip fill", look.tip.fill.ColourAt(0), 0xFFFFF5FA},
        {"tip radius", look.tip.radius, 4},
        {"disabled text", look.disabledText, 0xFFB497A9},
        {"tile side", look.tile.side, 64},
        {"tile heart", look.tile.heart, 0xFFF8D5E7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.got, c.want) << c.what;
    }
}

TEST(StyleSheetPlainTheme, FallsBackToThePaletteAlone) {
    const std::vector<PaletteEntry> palette = {
        {PaletteRole::Button, PaletteGroup::All, 0xFF123456},
        {PaletteRole::Button, PaletteGroup::Disabled, 0xFF999999},
    };
    const LookResult made = MakeLook(palette, {}, "");
    ASSERT_TRUE(made.look);
    const Look& look = *made.look;
    EXPECT_EQ(look.button[0].fill.ColourAt(0), 0xFF123456u)
        << "the disabled group is not the button's";
    EXPECT_EQ(look.tile.side, 0);
    EXPECT_EQ(look.groupBox.borderWidth, 1);
    EXPECT_EQ(look.groupFrameTop, 8);
}

// A size the skin file cannot carry stops the generator with the rule's
// name, rather than a file the engines would refuse or a size cut silently.
TEST(StyleSheetBounds, SizesOverTheFilesBoundsAreRefused) {
    const struct {
        const char* sheet;
        const char* named;
    } cases[] = {
        {"QPushButton { border-radius: 65px; }", "QPushButton: radius"},
        {"QGroupBox { border: 17px solid #000; }", "QGroupBox: border width"},
        {"QGroupBox::title { padding: 0px 65px; }", "QGroupBox::title: padding"},
        {"QGroupBox { margin-top: 100px; }", "QGroupBox: margin-top"},
        {"QToolTip { background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
         " stop: 1 #fff, stop: 0 #000); }",
         "QToolTip: gradient stops out of order"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        const LookResult made = MakeLook({}, {}, c.sheet);
        EXPECT_FALSE(made.look);
        EXPECT_EQ(made.error.rfind(c.named, 0), 0u) << made.error;
    }
    EXPECT_TRUE(MakeLook({}, {}, "QPushButton { border-radius: 64px; }").look);
}

}  // namespace
}  // namespace dorvane::skin
