// The 96-dpi layout at a display's scale: MulDiv's rounding, every edge of
// the whole table scaled by the one rule, neighbours that stay neighbours,
// the client area and the start place at a monitor's scale.
#include "layout/display_scale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace dorvane {
namespace {

// 120, 144, 192: the scales Windows offers (125, 150, 200 %); the others are
// odd ones a custom scale or another monitor gives
constexpr std::int32_t Dpis[] = {96, 97, 110, 120, 125, 144, 168, 192, 250, 288};

const MainWindowLayout& Layout() {
    return TheMainWindowLayout();
}

// Would catch: rounding down or to even, a 32-bit product overflowing, an
// unknown dpi taken as 0 (every control collapsed into the corner).
TEST(DisplayScale, LengthsRoundAsMulDivDoes) {
    struct Case {
        std::int32_t length, fromDpi, toDpi, scaled;
    };
    constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {984, 96, 120, 1230},
        {8, 96, 120, 10},
        {1, 96, 120, 1},  // 1.25
        {2, 96, 120, 3},  // 2.5: away from zero
        {-2, 96, 120, -3},
        {-1, 96, 144, -2},
        {0, 96, 192, 0},
        {134, 96, 168, 235},
        {72, 96, 144, 108},
        {-11, 96, 192, -22},
        {-22, 192, 144, -17},  // a font between dpis
        {656, 96, 0, 656},
        {656, 0, 96, 656},
        {656, -1, 144, 984},
        {Highest, 96, 192, Highest},  // clamped, not wrapped
        {Highest / 2, 96, 192, Highest - 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RescaleLength(c.length, c.fromDpi, c.toDpi), c.scaled)
            << c.length << " from " << c.fromDpi << " to " << c.toDpi;
    }
    EXPECT_EQ(ScaleToDpi(648, 144), 972);
}

// Would catch: a size scaled on its own (left + MulDiv(width)), a group box's
// children scaled in its own coordinates (their edges then drift from the
// window's by a pixel), the two queries disagreeing.
TEST(DisplayScale, EveryEdgeOfTheTableIsItsScaledEdge) {
    for (const std::int32_t dpi : Dpis) {
        for (const ControlLayout& control : Layout().controls) {
            const Point at96 = PlaceInWindow(Layout(), control);
            const Rect scaled = PlaceInWindowAtDpi(Layout(), control, dpi);
            EXPECT_EQ(scaled.left, ScaleToDpi(at96.x, dpi));
            EXPECT_EQ(scaled.top, ScaleToDpi(at96.y, dpi));
            EXPECT_EQ(scaled.Right(), ScaleToDpi(at96.x + control.width, dpi));
            EXPECT_EQ(scaled.Bottom(), ScaleToDpi(at96.y + control.height, dpi));

            const ControlLayout* parent =
                control.parent.empty() ? nullptr : FindControl(Layout(), control.parent);
            const Rect inParent = PlaceInParentAtDpi(control, parent, dpi);
            const Rect parentPlace =
                parent ? PlaceInWindowAtDpi(Layout(), *parent, dpi) : Rect{0, 0, 0, 0};
            EXPECT_EQ((Rect{parentPlace.left + inParent.left, parentPlace.top + inParent.top,
                            inParent.width, inParent.height}),
                      scaled)
                << "at " << dpi;
        }
    }
}

// Every vertical edge of the table (lefts and rights) with the client area's,
// likewise the horizontal ones.
std::vector<std::int32_t> Edges(bool vertical, std::int32_t dpi) {
    std::vector<std::int32_t> edges = {0, ScaleToDpi(vertical ? 984 : 624, dpi)};
    for (const ControlLayout& control : Layout().controls) {
        const Rect place = PlaceInWindowAtDpi(Layout(), control, dpi);
        edges.push_back(vertical ? place.left : place.top);
        edges.push_back(vertical ? place.Right() : place.Bottom());
    }
    return edges;
}

// Would catch: seams or overlaps between boxes that meet (分组框1 and the
// panels, 分组框2 over 意境1 over 分组框4), a thumbnail pushed onto its
// neighbour or out of its panel, a control past the client area.
TEST(DisplayScale, NeighboursStayNeighboursAndNoEdgesTradePlaces) {
    for (const bool vertical : {true, false}) {
        const std::vector<std::int32_t> at96 = Edges(vertical, LayoutDpi);
        for (const std::int32_t dpi : Dpis) {
            const std::vector<std::int32_t> scaled = Edges(vertical, dpi);
            for (std::size_t a = 0; a < at96.size(); ++a) {
                for (std::size_t b = 0; b < at96.size(); ++b) {
                    if (at96[a] == at96[b]) {
                        EXPECT_EQ(scaled[a], scaled[b]) << dpi;
                    } else if (at96[a] < at96[b]) {
                        EXPECT_LT(scaled[a], scaled[b]) << dpi;
                    }
                }
            }
        }
    }
}

TEST(DisplayScale, At96DpiTheLayoutIsItself) {
    for (const ControlLayout& control : Layout().controls) {
        const ControlLayout* parent =
            control.parent.empty() ? nullptr : FindControl(Layout(), control.parent);
        EXPECT_EQ(PlaceInParentAtDpi(control, parent, LayoutDpi),
                  (Rect{control.left, control.top, control.width, control.height}));
    }
}

// Would catch: the outer size scaled (the frame's own size does not scale
// linearly, so the client area would come out short or long), the frame
// counted twice.
TEST(DisplayScale, TheClientAreaIsThe96DpiOneScaled) {
    struct Case {
        Size frameAt96;
        std::int32_t dpi;
        Size client;
    };
    const Case cases[] = {
        {{6, 25}, 96, {986, 631}},    // the layout's 992 x 656 outer size
        {{6, 25}, 120, {1233, 789}},  // 788.75
        {{6, 25}, 144, {1479, 947}},  // 946.5: away from zero
        {{6, 25}, 192, {1972, 1262}}, {{0, 0}, 192, {1984, 1312}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClientSizeAtDpi(Layout().window, c.frameAt96, c.dpi), c.client) << c.dpi;
    }
}

// Would catch: centring on the whole screen (under the taskbar), an area's
// offset left out (a taskbar on the left, a second monitor), rounding down
// instead of toward zero.
TEST(DisplayScale, TheStartPlaceCentresOnTheArea) {
    struct Case {
        Rect area;
        Size outer;
        Point place;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1040}, {1488, 984}, {216, 28}},
        {{48, 0, 1872, 1080}, {1488, 984}, {240, 48}},       // taskbar on the left
        {{-1920, 0, 1920, 1040}, {992, 656}, {-1456, 192}},  // a monitor left of the primary
        {{0, 0, 1366, 729}, {1250, 830}, {58, -50}},         // -101 / 2: toward zero
    };
    for (const Case& c : cases) EXPECT_EQ(StartPlaceOnArea(c.area, c.outer), c.place);
}

}  // namespace
}  // namespace dorvane
