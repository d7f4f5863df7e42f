#include "ink.h"

#include <QLinearGradient>
#include <QPainter>
#include <cmath>
#include <numbers>

namespace dorvane::assets::ink {

QColor Colour(Rgb rgb, int alpha) {
    return QColor((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, alpha);
}

Rgb RgbOf(const QColor& c) {
    return static_cast<Rgb>(c.rgb()) & 0xffffff;
}

QColor Darker(Rgb rgb, int factor) {
    return Colour(rgb).darker(factor);
}

QColor Lighter(Rgb rgb, int factor) {
    return Colour(rgb).lighter(factor);
}

void FillOutlined(QPainter& painter, const QPainterPath& shape, Rgb fill, double rim) {
    painter.setBrush(Colour(fill));
    if (rim > 0.0)
        painter.setPen(QPen(Darker(fill, 165), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    else
        painter.setPen(Qt::NoPen);
    painter.drawPath(shape);
}

void FillGradient(QPainter& painter, const QRectF& area, Rgb top, Rgb bottom) {
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0.0, Colour(top));
    gradient.setColorAt(1.0, Colour(bottom));
    painter.fillRect(area, gradient);
}

QPainterPath Circle(QPointF centre, double radius) {
    return Ellipse(centre, radius, radius);
}

QPainterPath Ellipse(QPointF centre, double rx, double ry) {
    QPainterPath path;
    path.addEllipse(centre, rx, ry);
    return path;
}

QPainterPath Heart(QPointF c, double s) {
    QPainterPath path;
    path.moveTo(c.x(), c.y() + s * 0.9);
    path.cubicTo(c.x() - s * 1.3, c.y() + s * 0.1, c.x() - s * 0.9, c.y() - s * 0.9, c.x(),
                 c.y() - s * 0.35);
    path.cubicTo(c.x() + s * 0.9, c.y() - s * 0.9, c.x() + s * 1.3, c.y() + s * 0.1, c.x(),
                 c.y() + s * 0.9);
    return path;
}

QPainterPath Star(QPointF c, double outer, double inner, int points, double turn) {
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const double r = (i % 2 == 0) ? outer : inner;
        const double a = turn + std::numbers::pi * i / points - std::numbers::pi / 2;
        const QPointF p(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath Flower(QPointF c, double s, int petals) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < petals; ++i) {
        const double a = 2 * std::numbers::pi * i / petals;
        path.addEllipse(QPointF(c.x() + s * 0.55 * std::cos(a), c.y() + s * 0.55 * std::sin(a)),
                        s * 0.45, s * 0.45);
    }
    return path;
}

}  // namespace dorvane::assets::ink
