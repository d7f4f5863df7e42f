// The skin's look (format/skin_look.h) drawn by a style of the engine's own,
// laid over the theme's base style: the push buttons' boxes in their states,
// pills for flat and tool buttons, the group boxes with their caption pills,
// the word-wrapped labels' cards and the tool tips, each as the look says.
// An application style sheet would draw the same, but makes Qt polish every
// widget through its slowest path; this style does its work in a handful of
// paint calls and changes a widget only where the look needs it (a label's
// card; a property telling a flat button that paints its own fill to leave it
// to the pill), undoing it in unpolish.
// It lives in the engine library, so the engine replaces it with a plain base
// style before the library is unloaded (see skin_attach.cpp).
#pragma once

#include <QProxyStyle>
#include <QStyleOption>

#include "format/skin_look.h"

namespace dorvane::skin {

class SkinStyle : public QProxyStyle {
  public:
    // takes ownership of base; keeps a copy of the look
    SkinStyle(QStyle* base, const Look& look);

    using QProxyStyle::polish;
    using QProxyStyle::unpolish;
    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option,
                         const QWidget* widget) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;

  private:
    const Box& ButtonBox(const QStyleOptionButton& option) const;
    QRect CaptionRect(const QStyleOptionGroupBox& box) const;

    Look look_;
};

}  // namespace dorvane::skin
