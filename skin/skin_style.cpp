#include "skin_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLinearGradient>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>
#include <QToolButton>
#include <QVariant>
#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

#include "format/skin_call.h"

namespace dorvane::skin {
namespace {

// ---- the look as Qt's brushes and colours -----------------------------------

// The caption pill has always been this much wider than its text as Qt
// measures it (the style sheet the look was first drawn with made it so).
constexpr int CaptionSlack = 4;

QColor ColourOf(std::uint32_t argb) {
    return QColor::fromRgba(static_cast<QRgb>(argb));
}

// A gradient is stretched over whatever is filled, as the skin's always were.
QBrush BrushOf(const Fill& fill) {
    if (fill.count == 0) return QBrush();
    if (fill.count == 1) return QBrush(ColourOf(fill.stops[0].argb));
    QLinearGradient gradient(0, 0, fill.horizontal ? 1 : 0, fill.horizontal ? 0 : 1);
    gradient.setCoordinateMode(QGradient::ObjectBoundingMode);
    for (std::size_t i = 0; i < fill.count; ++i) {
        gradient.setColorAt(fill.stops[i].at / qreal(StopScale), ColourOf(fill.stops[i].argb));
    }
    return QBrush(gradient);
}

const Box& InState(const std::array<Box, ButtonStates>& boxes, ButtonState state) {
    return boxes[static_cast<std::size_t>(state)];
}

Box ButtonLook(const Look& look, QStyle::State state) {
    if (!(state & QStyle::State_Enabled)) return InState(look.button, ButtonState::Disabled);
    Box box = InState(look.button, ButtonState::Normal);
    if (state & QStyle::State_MouseOver) box = InState(look.button, ButtonState::Hover);
    if (state & QStyle::State_Sunken) box = InState(look.button, ButtonState::Pressed);
    if (state & QStyle::State_HasFocus) box.borderColour = look.focusBorder;
    return box;
}

// Flat push buttons and tool buttons: no focus colour.
const Box& PillLook(const Look& look, QStyle::State state) {
    if (!(state & QStyle::State_Enabled)) return InState(look.flatButton, ButtonState::Disabled);
    if (state & QStyle::State_Sunken) return InState(look.flatButton, ButtonState::Pressed);
    if (state & QStyle::State_MouseOver) return InState(look.flatButton, ButtonState::Hover);
    return InState(look.flatButton, ButtonState::Normal);
}

// A box's contents: inside its border and padding.
QRect Inside(const QRect& r, const Box& box) {
    const int x = box.borderWidth + box.paddingX, y = box.borderWidth + box.paddingY;
    return r.adjusted(x, y, -x, -y);
}

// ---- drawing --------------------------------------------------------------

// A corner that does not fit the rectangle is square.
int FittingRadius(const QRect& r, int radius) {
    return 2 * radius > r.width() || 2 * radius > r.height() ? 0 : radius;
}

// The outline a one-pixel border runs along, half a pixel inside the box; the
// background is filled along it rather than clipped to it, for smooth corners,
// and a gradient spans it.
QPainterPath Outline(const QRect& box, int radius) {
    QPainterPath path;
    path.addRoundedRect(QRectF(box).adjusted(0.5, 0.5, -0.5, -0.5), radius - 0.5, radius - 0.5);
    return path;
}

// One-pixel border: each side is a strip (or a dotted line) ending where its
// corners begin, and draws the halves of its two corners next to it, in the
// direction a dotted corner's dots follow.
void DrawBorder(QPainter* p, const QRect& box, const QColor& colour, int radius, bool dashed) {
    const QRectF r(box);
    const qreal right = r.x() + r.width();
    const qreal bottom = r.y() + r.height();
    const Qt::PenStyle line = dashed ? Qt::DotLine : Qt::SolidLine;
    const auto side = [&](qreal x1, qreal y1, qreal x2, qreal y2) {
        if (dashed) {
            p->setPen(QPen(colour, 1, line, Qt::FlatCap));
            p->setBrush(Qt::NoBrush);
            p->drawLine(QLineF(x1, y1, x2 - 1, y2 - 1));
        } else {
            p->setPen(Qt::NoPen);
            p->setBrush(colour);
            p->drawRect(QRectF(x1, y1, x2 - x1, y2 - y1));
        }
    };
    // square caps: the halves meet without a gap
    const auto arc = [&](qreal left, qreal top, int startDegrees, int spanDegrees) {
        if (radius == 0) return;
        p->setPen(QPen(colour, 1, line, Qt::SquareCap));
        p->setBrush(Qt::NoBrush);
        p->drawArc(QRectF(left + 0.5, top + 0.5, 2.0 * radius - 1, 2.0 * radius - 1),
                   startDegrees * 16, spanDegrees * 16);
    };
    const qreal cornerRight = right - 2.0 * radius;
    const qreal cornerBottom = bottom - 2.0 * radius;
    // bottom, right, left, top: later sides lie over earlier ones
    side(r.x() + radius, bottom - 1, right - radius, bottom);
    arc(r.x(), cornerBottom, -90, -45);
    arc(cornerRight, cornerBottom, -90, 45);
    side(right - 1, r.y() + radius, right, bottom - radius);
    arc(cornerRight, r.y(), 45, -45);
    arc(cornerRight, cornerBottom, 315, 45);
    side(r.x(), r.y() + radius, r.x() + 1, bottom - radius);
    arc(r.x(), r.y(), 135, 45);
    arc(r.x(), cornerBottom, 180, 45);
    side(r.x() + radius, r.y(), right - radius, r.y() + 1);
    arc(r.x(), r.y(), 135, -45);
    arc(cornerRight, r.y(), 45, 45);
}

void DrawBox(QPainter* p, const QRect& rect, const Box& box) {
    if (!rect.isValid()) return;
    const int radius = FittingRadius(rect, box.radius);
    const QBrush fill = BrushOf(box.fill);
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    if (radius > 0) {
        p->fillPath(Outline(rect, radius), fill);
    } else {
        p->fillRect(rect, fill);
    }
    // a wider border is rings of one pixel, each inside the one before
    for (int ring = 0; ring < box.borderWidth; ++ring) {
        const QRect inner = rect.adjusted(ring, ring, -ring, -ring);
        if (!inner.isValid()) break;
        DrawBorder(p, inner, ColourOf(box.borderColour), std::max(radius - ring, 0), box.dashed);
    }
    p->restore();
}

// ---- which widgets the look reaches ----------------------------------------

bool InMessageBox(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (qobject_cast<const QMessageBox*>(w) != nullptr) return true;
    }
    return false;
}

// A word-wrapped label stands on a card, except in message boxes and tips.
bool IsCard(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    return label != nullptr && label->wordWrap() && !label->inherits("QTipLabel") &&
           !InMessageBox(label);
}

bool IsTip(const QWidget* widget) {
    return widget != nullptr && widget->inherits("QTipLabel");
}

bool IsFlatButton(const QWidget* widget) {
    const auto* button = qobject_cast<const QPushButton*>(widget);
    return button != nullptr && button->isFlat();
}

bool IsPill(const QStyleOptionButton& option) {
    return option.features & QStyleOptionButton::Flat;
}

// What polish changed on a widget, kept on the widget itself (so it goes with
// it) as [palette before, flags].
const char* const SavedProperty = "_dorvane_skin_saved";
enum SavedFlag { HadOwnPalette = 1, HadStyledBackground = 2 };

}  // namespace

SkinStyle::SkinStyle(QStyle* base, const Look& look) : QProxyStyle(base), look_(look) {}

const Box& SkinStyle::ButtonBox(const QStyleOptionButton& option) const {
    return InState(IsPill(option) ? look_.flatButton : look_.button, ButtonState::Normal);
}

// The caption pill stands at the left, whatever the box's alignment: the
// look has always put it there.
QRect SkinStyle::CaptionRect(const QStyleOptionGroupBox& box) const {
    const Box& title = look_.groupTitle;
    const QSize text(box.fontMetrics.horizontalAdvance(box.text), box.fontMetrics.height());
    const QSize size(text.width() + 2 * (title.borderWidth + title.paddingX) + CaptionSlack,
                     text.height() + 2 * (title.borderWidth + title.paddingY));
    return QRect(QPoint(box.rect.left() + look_.titleLeft, box.rect.top()), size);
}

void SkinStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    const bool card = IsCard(widget);
    const bool flat = IsFlatButton(widget);
    const QWidget* parent = widget->parentWidget();
    // Each widget takes the application's colours, not a parent's own (the
    // black that a group box sets for its caption would reach the borders of
    // the pictures inside it).
    const bool cutOff = !widget->isWindow() && parent != nullptr &&
                        parent->testAttribute(Qt::WA_SetPalette) &&
                        !widget->testAttribute(Qt::WA_SetPalette);
    const bool tip = IsTip(widget);
    if (flat) widget->setProperty(PaintsPanelProperty, true);
    if (!card && !cutOff && !tip) return;

    if (!widget->property(SavedProperty).isValid()) {
        const int flags =
            (widget->testAttribute(Qt::WA_SetPalette) ? HadOwnPalette : 0) |
            (widget->testAttribute(Qt::WA_StyledBackground) ? HadStyledBackground : 0);
        widget->setProperty(SavedProperty, QVariantList{widget->palette(), flags});
    }
    QPalette palette = cutOff ? QApplication::palette(widget) : widget->palette();
    if (card || tip) {
        // the label fills itself with its Button colour, then asks for its
        // card; a tip's window shows its Window colour at the pill's corners
        const QColor background = ColourOf((card ? look_.label : look_.tip).fill.ColourAt(0));
        for (QPalette::ColorRole role :
             {QPalette::Base, QPalette::Button, QPalette::Window, widget->backgroundRole()}) {
            palette.setColor(role, background);
        }
        widget->setAttribute(Qt::WA_StyledBackground, true);  // drawn under the text, too
    }
    widget->setPalette(palette);
}

void SkinStyle::unpolish(QWidget* widget) {
    if (widget->property(PaintsPanelProperty).isValid()) {
        widget->setProperty(PaintsPanelProperty, QVariant());
    }
    const QVariant saved = widget->property(SavedProperty);
    if (saved.isValid()) {
        const QVariantList values = saved.toList();
        const int flags = values.value(1).toInt();
        widget->setPalette((flags & HadOwnPalette) ? values.value(0).value<QPalette>()
                                                   : QPalette());
        widget->setAttribute(Qt::WA_StyledBackground, (flags & HadStyledBackground) != 0);
        widget->setProperty(SavedProperty, QVariant());
    }
    QProxyStyle::unpolish(widget);
}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_Widget:
            if (IsCard(widget) || IsTip(widget)) {
                DrawBox(painter, option->rect, IsTip(widget) ? look_.tip : look_.label);
                return;
            }
            break;
        case PE_PanelButtonTool:
            DrawBox(painter, option->rect, PillLook(look_, option->state));
            return;
        case PE_PanelTipLabel:
            DrawBox(painter, option->rect, look_.tip);
            return;
        case PE_FrameFocusRect:
            if (qobject_cast<const QToolButton*>(widget) != nullptr) return;
            break;
        default:
            break;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button != nullptr && element == CE_PushButtonBevel) {
        DrawBox(
            painter, button->rect,
            IsPill(*button) ? PillLook(look_, button->state) : ButtonLook(look_, button->state));
        return;
    }
    if (button != nullptr && element == CE_PushButton) {
        proxy()->drawControl(CE_PushButtonBevel, button, painter, widget);
        QStyleOptionButton label(*button);
        label.rect = proxy()->subElementRect(SE_PushButtonContents, button, widget);
        proxy()->drawControl(CE_PushButtonLabel, &label, painter, widget);
        if (button->state & State_HasFocus) {
            QStyleOptionFocusRect focus;
            focus.QStyleOption::operator=(*button);
            focus.rect = proxy()->subElementRect(SE_PushButtonFocusRect, button, widget);
            proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
        }
        return;
    }
    if (button != nullptr && element == CE_PushButtonLabel && !(button->state & State_Enabled)) {
        // the disabled colour follows the state, whatever group the palette is in
        QStyleOptionButton label(*button);
        label.palette.setCurrentColorGroup(QPalette::Disabled);
        QProxyStyle::drawControl(element, &label, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

QSize SkinStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                  const QSize& contents, const QWidget* widget) const {
    // A button is its contents in its border and padding, with no least
    // width: captions wrap inside the window's 96 x 24 type buttons.
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    const Box* box = type == CT_PushButton && button != nullptr ? &ButtonBox(*button)
                     : type == CT_ToolButton ? &InState(look_.flatButton, ButtonState::Normal)
                                             : nullptr;
    if (box != nullptr) {
        return contents + QSize(2 * (box->borderWidth + box->paddingX),
                                2 * (box->borderWidth + box->paddingY));
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || box == nullptr || (box->subControls & SC_GroupBoxCheckBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    if (box->subControls & SC_GroupBoxFrame) {
        DrawBox(painter, proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxFrame, widget),
                look_.groupBox);
    }
    if ((box->subControls & SC_GroupBoxLabel) && !box->text.isEmpty()) {
        const QRect caption = proxy()->subControlRect(CC_GroupBox, box, SC_GroupBoxLabel, widget);
        DrawBox(painter, caption, look_.groupTitle);
        const QRect text = Inside(caption, look_.groupTitle);
        proxy()->drawItemText(painter, text, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                              box->state & State_Enabled, box->text, QPalette::WindowText);
    }
}

QRect SkinStyle::subElementRect(SubElement element, const QStyleOption* option,
                                const QWidget* widget) const {
    switch (element) {
        case SE_PushButtonContents:
        case SE_PushButtonFocusRect:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                return Inside(option->rect, ButtonBox(*button));
            }
            break;
        case SE_FrameContents:
        case SE_ShapedFrameContents:
            if (IsCard(widget)) return Inside(option->rect, look_.label);
            break;
        default:
            break;
    }
    return QProxyStyle::subElementRect(element, option, widget);
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl subControl, const QWidget* widget) const {
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control == CC_GroupBox && box != nullptr && !(box->subControls & SC_GroupBoxCheckBox)) {
        switch (subControl) {
            case SC_GroupBoxFrame:
                return box->rect.adjusted(0, look_.groupFrameTop, 0, 0);
            case SC_GroupBoxContents:
                return Inside(box->rect.adjusted(0, look_.groupFrameTop, 0, 0), look_.groupBox);
            case SC_GroupBoxLabel:
                return CaptionRect(*box);
            default:
                break;
        }
    }
    return QProxyStyle::subControlRect(control, option, subControl, widget);
}

}  // namespace dorvane::skin
