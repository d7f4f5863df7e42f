#include "style_sheet.h"

#include <cmath>

namespace dorvane::skin {
namespace {

using Text = std::string_view;

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

Text Trim(Text t) {
    while (!t.empty() && IsSpace(t.front())) {
        t.remove_prefix(1);
    }
    while (!t.empty() && IsSpace(t.back())) {
        t.remove_suffix(1);
    }
    return t;
}

void SkipSpaces(Text& t) {
    while (!t.empty() && IsSpace(t.front())) {
        t.remove_prefix(1);
    }
}

bool Take(Text& t, Text prefix) {
    if (t.substr(0, prefix.size()) != prefix) {
        return false;
    }
    t.remove_prefix(prefix.size());
    return true;
}

// A plain decimal number: digits with an optional fraction; no exponent.
bool ReadNumber(Text& t, float& value) {
    SkipSpaces(t);
    const bool negative = Take(t, "-");
    float result = 0;
    float scale = 0;
    bool any = false;
    while (!t.empty() &&
           ((t.front() >= '0' && t.front() <= '9') || (t.front() == '.' && scale == 0))) {
        if (t.front() == '.') {
            scale = 1;
        } else if (scale == 0) {
            result = result * 10 + static_cast<float>(t.front() - '0');
            any = true;
        } else {
            scale /= 10;
            result += scale * static_cast<float>(t.front() - '0');
            any = true;
        }
        t.remove_prefix(1);
    }
    value = negative ? -result : result;
    return any;
}

// "9px" or "9": whole pixels, never negative.
bool ReadPixels(Text& t, int& pixels) {
    float value = 0;
    if (!ReadNumber(t, value) || value < 0 || value > 4096) {
        return false;
    }
    Take(t, "px");
    pixels = static_cast<int>(value + 0.5f);
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// NaN gives 0 too: never a float-to-integer cast out of range.
std::uint8_t Clamp255(float v) {
    return !(v > 0) ? 0 : v >= 255 ? 255 : static_cast<std::uint8_t>(v + 0.5f);
}

// A stop's place, 0..1, in the look's ten-thousandths.
std::uint16_t StopPlace(float v) {
    return !(v > 0) ? 0
           : v >= 1 ? StopScale
                    : static_cast<std::uint16_t>(std::lround(v * StopScale));
}

std::uint32_t Argb(std::uint32_t a, std::uint32_t r, std::uint32_t g, std::uint32_t b) {
    return a << 24 | r << 16 | g << 8 | b;
}

// The parts of a comma-separated list, commas inside brackets kept.
template <typename Each>
void ForEachPart(Text list, char separator, Each each) {
    int depth = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= list.size(); ++i) {
        const char c = i < list.size() ? list[i] : separator;
        if (c == '(') {
            ++depth;
        } else if (c == ')') {
            --depth;
        } else if (c == separator && depth <= 0) {
            each(Trim(list.substr(start, i - start)));
            start = i + 1;
        }
    }
}

bool ReadGradient(Text t, Fill& fill) {
    if (!Take(t, "qlineargradient(") || t.empty() || t.back() != ')') {
        return false;
    }
    t.remove_suffix(1);
    Fill result;
    result.count = 0;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool ok = true;
    ForEachPart(t, ',', [&](Text part) {
        const std::size_t colon = part.find(':');
        if (colon == Text::npos) {
            ok = false;
            return;
        }
        const Text key = Trim(part.substr(0, colon));
        Text value = part.substr(colon + 1);
        if (key == "stop") {
            GradientStop stop;
            float at = 0;
            SkipSpaces(value);
            if (!ReadNumber(value, at)) {
                ok = false;
                return;
            }
            stop.at = StopPlace(at);
            SkipSpaces(value);
            if (result.count < Fill::MaxStops && ReadColour(value, stop.argb)) {
                result.stops[result.count++] = stop;
            }
        } else if (key == "x1" || key == "y1" || key == "x2" || key == "y2") {
            float& into = key == "x1" ? x1 : key == "y1" ? y1 : key == "x2" ? x2 : y2;
            ok = ok && ReadNumber(value, into);
        }
    });
    if (!ok || result.count == 0) {
        return false;
    }
    result.horizontal = x1 != x2 && y1 == y2;
    fill = result;
    return true;
}

bool ReadFill(Text t, Fill& fill) {
    if (ReadGradient(t, fill)) {
        return true;
    }
    std::uint32_t argb = 0;
    if (!ReadColour(t, argb)) {
        return false;
    }
    fill = Fill{};
    fill.count = 1;
    fill.stops[0] = {0, argb};
    return true;
}

// "1px solid #df86b0", "none", or any of the three alone.
void ReadBorder(Text t, SheetBox& box) {
    SkipSpaces(t);
    while (!t.empty()) {
        int pixels = 0;
        std::uint32_t argb = 0;
        if (Take(t, "none")) {
            box.borderWidth = 0;
            box.set |= SheetBox::HasBorderWidth;
        } else if (Take(t, "solid")) {
            box.dashed = false;
            box.set |= SheetBox::HasDashed;
        } else if (Take(t, "dashed") || Take(t, "dotted")) {
            box.dashed = true;
            box.set |= SheetBox::HasDashed;
        } else if (!t.empty() && t.front() >= '0' && t.front() <= '9' && ReadPixels(t, pixels)) {
            box.borderWidth = pixels;
            box.set |= SheetBox::HasBorderWidth;
        } else if (ReadColour(t, argb)) {
            box.borderColour = argb;
            box.set |= SheetBox::HasBorderColour;
        } else {
            return;
        }
        SkipSpaces(t);
    }
}

void ReadDeclaration(Text name, Text value, SheetBox& box) {
    int pixels = 0;
    if (name == "color") {
        if (ReadColour(value, box.text)) box.set |= SheetBox::HasText;
    } else if (name == "background" || name == "background-color") {
        if (ReadFill(value, box.fill)) box.set |= SheetBox::HasFill;
    } else if (name == "border") {
        ReadBorder(value, box);
    } else if (name == "border-color") {
        if (ReadColour(value, box.borderColour)) box.set |= SheetBox::HasBorderColour;
    } else if (name == "border-width") {
        if (ReadPixels(value, box.borderWidth)) box.set |= SheetBox::HasBorderWidth;
    } else if (name == "border-style") {
        ReadBorder(value, box);
    } else if (name == "border-radius") {
        if (ReadPixels(value, box.radius)) box.set |= SheetBox::HasRadius;
    } else if (name == "margin-top") {
        if (ReadPixels(value, box.marginTop)) box.set |= SheetBox::HasMarginTop;
    } else if (name == "left") {
        if (ReadPixels(value, box.left)) box.set |= SheetBox::HasLeft;
    } else if (name == "padding" && ReadPixels(value, pixels)) {
        box.paddingY = box.paddingX = pixels;
        if (ReadPixels(value, pixels)) box.paddingX = pixels;
        box.set |= SheetBox::HasPadding;
    }
}

// The style sheet's rules in order; comments dropped on the way.
template <typename Each>
void ForEachRule(Text sheet, Each each) {
    while (!sheet.empty()) {
        const std::size_t open = sheet.find('{');
        const std::size_t comment = sheet.find("/*");
        if (comment != Text::npos && comment < open) {
            const std::size_t end = sheet.find("*/", comment + 2);
            sheet.remove_prefix(end == Text::npos ? sheet.size() : end + 2);
            continue;
        }
        const std::size_t close = open == Text::npos ? Text::npos : sheet.find('}', open);
        if (close == Text::npos) {
            return;
        }
        each(sheet.substr(0, open), sheet.substr(open + 1, close - open - 1));
        sheet.remove_prefix(close + 1);
    }
}

constexpr int Normal = static_cast<int>(ButtonState::Normal);
constexpr int Hover = static_cast<int>(ButtonState::Hover);
constexpr int Pressed = static_cast<int>(ButtonState::Pressed);
constexpr int Disabled = static_cast<int>(ButtonState::Disabled);

// Lays the rules of each selector over the box, selector by selector (the
// later ones more specific), the rules of one selector in the sheet's order.
void LaySheet(Text sheet, Text const (&selectors)[4], SheetBox& box) {
    for (Text selector : selectors) {
        if (selector.empty()) {
            continue;
        }
        ForEachRule(sheet, [&](Text selectorList, Text declarations) {
            bool matches = false;
            ForEachPart(selectorList, ',', [&](Text s) { matches = matches || s == selector; });
            if (matches) {
                ReadDeclarations(declarations, box);
            }
        });
    }
}

}  // namespace

void SheetBox::LayOver(const SheetBox& later) {
    if (later.Has(HasFill)) fill = later.fill;
    if (later.Has(HasText)) text = later.text;
    if (later.Has(HasBorderWidth)) borderWidth = later.borderWidth;
    if (later.Has(HasBorderColour)) borderColour = later.borderColour;
    if (later.Has(HasDashed)) dashed = later.dashed;
    if (later.Has(HasRadius)) radius = later.radius;
    if (later.Has(HasMarginTop)) marginTop = later.marginTop;
    if (later.Has(HasLeft)) left = later.left;
    if (later.Has(HasPadding)) paddingX = later.paddingX, paddingY = later.paddingY;
    set |= later.set;
}

bool ReadColour(Text& t, std::uint32_t& argb) {
    SkipSpaces(t);
    if (Take(t, "#")) {
        std::size_t digits = 0;
        std::uint32_t value = 0;
        while (digits < t.size() && HexDigit(t[digits]) >= 0) {
            value = value << 4 | static_cast<std::uint32_t>(HexDigit(t[digits++]));
        }
        if (digits == 3) {
            const std::uint32_t r = value >> 8, g = value >> 4 & 0xF, b = value & 0xF;
            argb = Argb(0xFF, r * 17, g * 17, b * 17);
        } else if (digits == 6) {
            argb = 0xFF000000u | value;
        } else if (digits == 8) {
            argb = value;  // Qt's #AARRGGBB
        } else {
            return false;
        }
        t.remove_prefix(digits);
        return true;
    }
    if (Take(t, "transparent")) {
        argb = 0;
        return true;
    }
    if (Take(t, "white")) {
        argb = 0xFFFFFFFFu;
        return true;
    }
    if (Take(t, "black")) {
        argb = 0xFF000000u;
        return true;
    }
    const bool alpha = Take(t, "rgba(");
    if (!alpha && !Take(t, "rgb(")) {
        return false;
    }
    float channels[4] = {0, 0, 0, 255};
    for (int i = 0; i < (alpha ? 4 : 3); ++i) {
        SkipSpaces(t);
        if ((i > 0 && !Take(t, ",")) || !ReadNumber(t, channels[i])) {
            return false;
        }
        SkipSpaces(t);
    }
    if (!Take(t, ")")) {
        return false;
    }
    argb = Argb(Clamp255(channels[3]), Clamp255(channels[0]), Clamp255(channels[1]),
                Clamp255(channels[2]));
    return true;
}

void ReadDeclarations(Text declarations, SheetBox& box) {
    SheetBox laid;
    ForEachPart(declarations, ';', [&](Text declaration) {
        const std::size_t colon = declaration.find(':');
        if (colon != Text::npos) {
            ReadDeclaration(Trim(declaration.substr(0, colon)), Trim(declaration.substr(colon + 1)),
                            laid);
        }
    });
    box.LayOver(laid);
}

namespace {

// Colours of a plain light look, for roles the theme leaves out.
constexpr std::uint32_t Plain[] = {0xFFEFEFEF, 0xFF000000, 0xFFFFFFFF, 0xFFF7F7F7, 0xFFFFFFDC,
                                   0xFF000000, 0xFF808080, 0xFF000000, 0xFFEFEFEF, 0xFF000000,
                                   0xFFFFFFFF, 0xFFFFFFFF, 0xFFCACACA, 0xFF9F9F9F, 0xFFB8B8B8,
                                   0xFF767676, 0xFF308CC6, 0xFFFFFFFF, 0xFF0000FF, 0xFFFF00FF};
static_assert(std::size(Plain) == static_cast<std::size_t>(PaletteRole::Count));
constexpr std::uint32_t PlainDisabledText = 0xFFBEBEBE;
// Where a sheet gives no margin-top: below the middle of a caption in the
// window's 9-point font.
constexpr int PlainFrameTop = 8;

struct Palette {
    std::uint32_t colours[std::size(Plain)];
    std::uint32_t disabledText = PlainDisabledText;

    std::uint32_t operator[](PaletteRole role) const {
        return colours[static_cast<std::size_t>(role)];
    }
};

Palette PaletteOf(const std::vector<PaletteEntry>& entries) {
    Palette palette;
    std::copy(std::begin(Plain), std::end(Plain), palette.colours);
    for (const PaletteEntry& e : entries) {
        if (e.group == PaletteGroup::All || e.group == PaletteGroup::Active) {
            palette.colours[static_cast<std::size_t>(e.role)] = e.argb;
        } else if (e.group == PaletteGroup::Disabled && e.role == PaletteRole::ButtonText) {
            palette.disabledText = e.argb;
        }
    }
    return palette;
}

SheetBox Plainly(std::uint32_t fill, std::uint32_t text, int borderWidth, std::uint32_t border) {
    SheetBox box;
    box.fill.count = 1;
    box.fill.stops[0] = {0, fill};
    box.text = text;
    box.borderWidth = borderWidth;
    box.borderColour = border;
    return box;
}

// A size of the sheet's, within what the skin file holds.
struct Bounded {
    const char* what;
    std::string& error;

    std::uint8_t operator()(int value, std::uint8_t most, const char* property) const {
        if (value > most && error.empty()) {
            error = std::string(what) + ": " + property + " " + std::to_string(value) +
                    "px is over the " + std::to_string(most) + "px a skin file holds";
        }
        return static_cast<std::uint8_t>(value > most ? most : value);
    }
};

Box ToBox(const SheetBox& sheet, const char* what, std::string& error) {
    const Bounded bounded{what, error};
    Box box;
    box.fill = sheet.fill;
    box.text = sheet.text;
    box.borderColour = sheet.borderColour;
    box.borderWidth = bounded(sheet.borderWidth, MaxBorderWidth, "border width");
    box.dashed = sheet.dashed;
    box.radius = bounded(sheet.radius, MaxRadius, "radius");
    box.paddingX = bounded(sheet.paddingX, MaxPadding, "padding");
    box.paddingY = bounded(sheet.paddingY, MaxPadding, "padding");
    for (std::size_t i = 1; i < box.fill.count; ++i) {
        if (box.fill.stops[i].at < box.fill.stops[i - 1].at && error.empty()) {
            error = std::string(what) + ": gradient stops out of order";
        }
    }
    return box;
}

}  // namespace

LookResult MakeLook(const std::vector<PaletteEntry>& entries, const TileRecipe& tile, Text sheet) {
    const Palette palette = PaletteOf(entries);
    const Text none;

    // What the palette alone makes of each box, before the style sheet.
    SheetBox button = Plainly(palette[PaletteRole::Button], palette[PaletteRole::ButtonText], 1,
                              palette[PaletteRole::Dark]);
    button.radius = 2;
    SheetBox buttons[ButtonStates];
    LaySheet(sheet, {"QPushButton", none, none, none}, button);
    for (int state : {Normal, Hover, Pressed, Disabled}) {
        constexpr Text names[] = {"", "QPushButton:hover", "QPushButton:pressed",
                                  "QPushButton:disabled"};
        buttons[state] = button;
        LaySheet(sheet, {names[state], none, none, none}, buttons[state]);
    }
    SheetBox flatButtons[ButtonStates];
    for (int state : {Normal, Hover, Pressed, Disabled}) {
        constexpr Text names[] = {"", "QPushButton:flat:hover", "QPushButton:flat:pressed",
                                  "QPushButton:flat:disabled"};
        flatButtons[state] = buttons[state];
        LaySheet(sheet, {"QPushButton:flat", names[state], none, none}, flatButtons[state]);
    }
    SheetBox focus;
    LaySheet(sheet, {"QPushButton:focus", none, none, none}, focus);
    SheetBox groupBox;  // no fill: the window shows through
    groupBox.text = palette[PaletteRole::WindowText];
    groupBox.borderWidth = 1;
    groupBox.borderColour = palette[PaletteRole::Mid];
    LaySheet(sheet, {"QGroupBox", none, none, none}, groupBox);
    SheetBox groupTitle;
    groupTitle.left = 8;
    groupTitle.paddingX = 2;
    LaySheet(sheet, {"QGroupBox::title", none, none, none}, groupTitle);
    if (!groupTitle.Has(SheetBox::HasText)) groupTitle.text = groupBox.text;
    SheetBox label;
    label.text = palette[PaletteRole::WindowText];
    LaySheet(sheet, {"QLabel", "QLabel[wordWrap=\"true\"]", none, none}, label);
    SheetBox messageText = label;
    LaySheet(sheet, {"QMessageBox QLabel", "QMessageBox QLabel[wordWrap=\"true\"]", none, none},
             messageText);
    SheetBox tip = Plainly(palette[PaletteRole::ToolTipBase], palette[PaletteRole::ToolTipText], 1,
                           palette[PaletteRole::Dark]);
    LaySheet(sheet, {"QToolTip", none, none, none}, tip);

    LookResult result;
    std::string& error = result.error;
    Look look;
    constexpr const char* stateNames[] = {"", ":hover", ":pressed", ":disabled"};
    for (int state : {Normal, Hover, Pressed, Disabled}) {
        look.button[state] =
            ToBox(buttons[state], (std::string("QPushButton") + stateNames[state]).c_str(), error);
        look.flatButton[state] =
            ToBox(flatButtons[state], (std::string("QPushButton:flat") + stateNames[state]).c_str(),
                  error);
    }
    look.focusBorder =
        focus.Has(SheetBox::HasBorderColour) ? focus.borderColour : palette[PaletteRole::Highlight];
    look.groupBox = ToBox(groupBox, "QGroupBox", error);
    look.groupTitle = ToBox(groupTitle, "QGroupBox::title", error);
    look.label = ToBox(label, "QLabel", error);
    look.messageText = ToBox(messageText, "QMessageBox QLabel", error);
    look.tip = ToBox(tip, "QToolTip", error);
    const Bounded group{"QGroupBox", error};
    look.groupFrameTop =
        group(groupBox.Has(SheetBox::HasMarginTop) ? groupBox.marginTop : PlainFrameTop, MaxPadding,
              "margin-top");
    look.titleLeft = Bounded{"QGroupBox::title", error}(groupTitle.left, MaxPadding, "left");
    look.window = palette[PaletteRole::Window] | 0xFF000000u;
    look.windowText = palette[PaletteRole::WindowText];
    look.disabledText = palette.disabledText;
    look.tile = tile;
    if (error.empty()) {
        result.look = look;
    }
    return result;
}

}  // namespace dorvane::skin
