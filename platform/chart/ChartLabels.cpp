#include <algorithm>
#include <cmath>

#include "chart/ChartLayoutParts.h"

using namespace ChartMetrics;

namespace ChartLayoutParts {

namespace {

// Liang-Barsky: whether the part of the stroke's middle line inside the box
// grown by half the stroke's width is not empty.
bool strokeHits(const Obstacles::Stroke& stroke, const QRectF& box) {
    const QRectF r = box.adjusted(-stroke.halfWidth, -stroke.halfWidth, stroke.halfWidth, stroke.halfWidth);
    const double dx = stroke.b.x() - stroke.a.x(), dy = stroke.b.y() - stroke.a.y();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {stroke.a.x() - r.left(), r.right() - stroke.a.x(), stroke.a.y() - r.top(),
                        r.bottom() - stroke.a.y()};
    double t0 = 0, t1 = 1;
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1) return false;
    }
    return true;
}

}  // namespace

bool Obstacles::hit(const QRectF& box) const {
    for (const QRectF& other : boxes)
        if (other.intersects(box)) return true;
    for (const Stroke& stroke : strokes)
        if (strokeHits(stroke, box)) return true;
    return false;
}

bool Obstacles::hitOtherThan(const QRectF& box, const QRectF& own) const {
    for (const QRectF& other : boxes)
        if (other != own && other.intersects(box)) return true;
    for (const Stroke& stroke : strokes)
        if (strokeHits(stroke, box)) return true;
    return false;
}

QRectF TextBox(const QString& label, const QFontMetricsF& metrics) {
    return QRectF(0, 0, metrics.horizontalAdvance(label) + 4, metrics.height());
}

QRectF PointBox(QPointF centre) {
    const double r = PointRadius + 2;
    return QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
}

namespace {

// Whether the box's corner or edge nearest its own point is clearly nearer
// that point than any other: a label is read against the point its near end
// is at.
bool nearestIsOwn(const QRectF& box, QPointF own, const std::vector<QPointF>& others) {
    const QPointF anchor(std::clamp(own.x(), box.left(), box.right()),
                         std::clamp(own.y(), box.top(), box.bottom()));
    const auto distance = [&](QPointF p) { return std::hypot(p.x() - anchor.x(), p.y() - anchor.y()); };
    const double mine = distance(own);
    return std::none_of(others.begin(), others.end(),
                        [&](QPointF other) { return distance(other) <= 1.5 * mine; });
}

// The places tried for a label of size w x h at a distance d from p: the
// corners and sides first, then round the point every 15 degrees.
std::vector<QRectF> placesAround(QPointF p, double d, double w, double h) {
    std::vector<QRectF> places = {
        {p.x() + d, p.y() - d - h, w, h},      // upper right
        {p.x() + d, p.y() + d, w, h},          // lower right
        {p.x() - d - w, p.y() - d - h, w, h},  // upper left
        {p.x() - d - w, p.y() + d, w, h},      // lower left
        {p.x() - w / 2, p.y() - d - h, w, h},  // above
        {p.x() - w / 2, p.y() + d, w, h},      // below
        {p.x() + d, p.y() - h / 2, w, h},      // right
        {p.x() - d - w, p.y() - h / 2, w, h},  // left
    };
    for (int degrees = 15; degrees < 360; degrees += 15) {
        if (degrees % 45 == 0) continue;
        const double angle = degrees * M_PI / 180;
        // The box's edge nearest p at about d along the direction.
        const QPointF centre(p.x() + std::cos(angle) * (d + w / 2), p.y() - std::sin(angle) * (d + h / 2));
        places.emplace_back(centre.x() - w / 2, centre.y() - h / 2, w, h);
    }
    return places;
}

}  // namespace

bool PlaceNearPoint(QRectF& box, QPointF p, const QRectF& inside, const Obstacles& obstacles,
                    const std::vector<QPointF>& others, const std::function<bool(const QRectF&)>& allowed) {
    // Clear of the point's own mark and ring by a pixel, then a little further:
    // further still it would stand for another place.
    for (const double d : {PointRadius + 3, PointRadius + 6, PointRadius + 10}) {
        for (const QRectF& candidate : placesAround(p, d, box.width(), box.height())) {
            if (inside.contains(candidate) && !obstacles.hit(candidate) &&
                nearestIsOwn(candidate, p, others) && (!allowed || allowed(candidate))) {
                box = candidate;
                return true;
            }
        }
    }
    return false;
}

bool PlaceBesideSegment(QRectF& box, QPointF a, QPointF b, const QRectF& inside, const Obstacles& obstacles) {
    const QPointF along = b - a;
    const double length = std::hypot(along.x(), along.y());
    const QPointF normal = length > 0 ? QPointF(-along.y() / length, along.x() / length) : QPointF(0, -1);
    const double w = box.width(), h = box.height();
    // How far the box reaches from its centre towards the normal.
    const double reach = std::abs(normal.x()) * w / 2 + std::abs(normal.y()) * h / 2;
    for (const double d : {4.0, 10.0, 18.0})
        for (const double t : {0.5, 0.4, 0.6, 0.3, 0.7, 0.2, 0.8})
            for (const double side : {-1.0, 1.0}) {
                const QPointF centre = a + along * t + normal * side * (d + reach);
                const QRectF candidate(centre.x() - w / 2, centre.y() - h / 2, w, h);
                if (inside.contains(candidate) && !obstacles.hit(candidate)) {
                    box = candidate;
                    return true;
                }
            }
    return false;
}

}  // namespace ChartLayoutParts
