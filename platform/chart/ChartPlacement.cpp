#include "chart/ChartPlacement.h"

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>
#include <vector>

#include "forms/Look.h"

namespace {

enum class Side { Right, Left, Below, Above };
constexpr std::array<Side, 4> Sides = {Side::Right, Side::Left, Side::Below, Side::Above};

// A rectangle of size on that side of the owner, level with its top (or its
// left edge), moved along the owner onto the available area; none where the
// side has no room for it.
std::optional<QRect> beside(const QRect& owner, QSize size, Side side, const QRect& available) {
    QPoint at;
    switch (side) {
        case Side::Right:
        case Side::Left:
            at.setX(side == Side::Right ? owner.x() + owner.width() : owner.x() - size.width());
            at.setY(MoveInto(owner.y(), size.height(), available.y(), available.height()));
            break;
        case Side::Below:
        case Side::Above:
            at.setX(MoveInto(owner.x(), size.width(), available.x(), available.width()));
            at.setY(side == Side::Below ? owner.y() + owner.height() : owner.y() - size.height());
            break;
    }
    const QRect placed(at, size);
    if (!available.contains(placed)) return std::nullopt;
    return placed;
}

// The room the available area leaves on that side of the owner.
QSize roomOn(const QRect& owner, Side side, const QRect& available) {
    switch (side) {
        case Side::Right:
            return {available.x() + available.width() - owner.x() - owner.width(), available.height()};
        case Side::Left: return {owner.x() - available.x(), available.height()};
        case Side::Below:
            return {available.width(), available.y() + available.height() - owner.y() - owner.height()};
        case Side::Above: return {available.width(), owner.y() - available.y()};
    }
    return {};
}

long long area(const QRect& r) { return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height(); }

}  // namespace

QRect PlaceBeside(const QRect& owner, QSize preferred, QSize minimum, const QRect& available) {
    preferred = preferred.boundedTo(available.size());
    minimum = minimum.boundedTo(preferred);
    for (Side side : Sides)
        if (std::optional<QRect> placed = beside(owner, preferred, side, available)) return *placed;

    // Smaller, in the preferred proportions, on the side with the most room.
    std::optional<QRect> best;
    for (Side side : Sides) {
        const QSize room = roomOn(owner, side, available);
        const double scale = std::min({1.0, static_cast<double>(room.width()) / preferred.width(),
                                       static_cast<double>(room.height()) / preferred.height()});
        const QSize size(static_cast<int>(preferred.width() * scale),
                         static_cast<int>(preferred.height() * scale));
        if (size.width() < minimum.width() || size.height() < minimum.height()) continue;
        std::optional<QRect> placed = beside(owner, size, side, available);
        if (placed && (!best || area(*placed) > area(*best))) best = placed;
    }
    if (best) return *best;

    // No room beside it: the least of the owner covered. The least overlap
    // lies where an edge meets an edge of the owner or of the area; the owner's
    // right side is tried first.
    const QSize size = minimum;
    const int right = available.x() + available.width() - size.width();
    const int bottom = available.y() + available.height() - size.height();
    const std::array<int, 4> xs = {owner.x() + owner.width(), owner.x() - size.width(), right, available.x()};
    const std::array<int, 5> ys = {owner.y(), owner.y() + owner.height(), owner.y() - size.height(), bottom,
                                   available.y()};
    QRect least;
    long long covered = -1;
    for (int x : xs) {
        for (int y : ys) {
            const QRect placed(QPoint(std::clamp(x, available.x(), std::max(available.x(), right)),
                                      std::clamp(y, available.y(), std::max(available.y(), bottom))),
                               size);
            const long long over = area(placed.intersected(owner));
            if (covered < 0 || over < covered) {
                least = placed;
                covered = over;
            }
        }
    }
    return least;
}

namespace {

long long covered(const QRect& r, const std::vector<QRect>& kept) {
    long long total = 0;
    for (const QRect& k : kept) total += area(r.intersected(k));
    return total;
}

// The placed rectangle made taller, up to height, covering no more of kept.
QRect tallerOver(const QRect& placed, int height, const std::vector<QRect>& kept, const QRect& available) {
    height = std::min(height, available.height());
    const long long before = covered(placed, kept);
    for (int h = height; h > placed.height(); --h) {
        // Grown down from its top, else up from its bottom; kept on the area.
        for (const int top : {placed.y(), placed.y() + placed.height() - h}) {
            const QRect grown(placed.x(), MoveInto(top, h, available.y(), available.height()), placed.width(),
                              h);
            if (covered(grown, kept) <= before) return grown;
        }
    }
    return placed;
}

// The places worth trying for a rectangle of size: against an edge of the
// owner, of a control or of the available area, on either side.
std::vector<QRect> placesFor(QSize size, const QRect& frame, const std::vector<QRect>& kept,
                             const QRect& available) {
    std::vector<int> xs = {frame.x() + frame.width(), frame.x() - size.width(), available.x(),
                           available.x() + available.width() - size.width()};
    std::vector<int> ys = {frame.y(), frame.y() + frame.height(), frame.y() - size.height(), available.y(),
                           available.y() + available.height() - size.height()};
    for (const QRect& k : kept) {
        xs.push_back(k.x() + k.width());
        xs.push_back(k.x() - size.width());
        ys.push_back(k.y() + k.height());
        ys.push_back(k.y() - size.height());
    }
    const int right = std::max(available.x(), available.x() + available.width() - size.width());
    const int bottom = std::max(available.y(), available.y() + available.height() - size.height());
    std::vector<QRect> places;
    for (const int x : xs)
        for (const int y : ys)
            places.emplace_back(
                QPoint(std::clamp(x, available.x(), right), std::clamp(y, available.y(), bottom)), size);
    return places;
}

// Of the places, the one covering the least of kept, then of the owner, then
// nearest the owner's right side, where a chart opens first.
QRect bestOf(const std::vector<QRect>& places, const QRect& frame, const std::vector<QRect>& kept) {
    const QPoint side(frame.x() + frame.width(), frame.y());
    const auto score = [&](const QRect& r) {
        return std::make_tuple(covered(r, kept), area(r.intersected(frame)),
                               (r.topLeft() - side).manhattanLength());
    };
    QRect best = places.front();
    for (const QRect& r : places)
        if (score(r) < score(best)) best = r;
    return best;
}

}  // namespace

QRect Taller(const QRect& placed, int height, const QRect& owner, const QRect& available) {
    return tallerOver(placed, height, {owner}, available);
}

QRect PlaceChart(const QRect& frame, const QRect& inner, const std::vector<QRect>& controls, QSize preferred,
                 QSize minimum, int rows, const QRect& available) {
    const QRect shown(QPoint(inner.left(), frame.top()), QPoint(inner.right(), frame.bottom()));
    const QRect placed = PlaceBeside(frame, preferred, minimum, available);
    if (!placed.intersects(shown)) return Taller(placed, rows, shown, available);

    // Over the owner, then, clear of its caption bar and every control.
    std::vector<QRect> kept = {
        QRect(QPoint(inner.left(), frame.top()), QPoint(inner.right(), inner.top() - 1))};
    for (const QRect& control : controls)
        kept.push_back(control.translated(inner.topLeft()).intersected(shown));
    preferred = preferred.boundedTo(available.size());
    minimum = minimum.boundedTo(preferred);
    for (double scale = 1;; scale -= 0.05) {
        QSize size(static_cast<int>(preferred.width() * scale), static_cast<int>(preferred.height() * scale));
        const bool last = size.width() <= minimum.width() || size.height() <= minimum.height();
        if (last) size = minimum;
        const QRect best = bestOf(placesFor(size, frame, kept, available), frame, kept);
        if (covered(best, kept) == 0) return tallerOver(best, rows, kept, available);
        if (last) return best;
    }
}
