#pragma once
// Where a chart window opens: beside its owner, whole on the screen's
// available area, on the side that has room, covering none of the owner
// where the screen has room for both. Pure geometry in the screen's logical
// pixels, outer (framed) rectangles throughout.

#include <QRect>
#include <QSize>
#include <vector>

// The outer rectangle of the chart: the preferred size beside the owner
// (right, left, below, above: the first side with room); else the largest
// size down to the minimum, of the preferred proportions, on the side that
// gives the most room; else the minimum size where it covers the least of the
// owner. Never larger than the available area.
QRect PlaceBeside(const QRect& owner, QSize preferred, QSize minimum, const QRect& available);

// The placed rectangle made taller, up to height (a class's rows), where the
// available area has room, covering no more of the owner: down first, then
// up. Its width and side stay as placed.
QRect Taller(const QRect& placed, int height, const QRect& owner, const QRect& available);

// Where a chart opens beside the owner of that outer frame and client area,
// whose controls lie at those rectangles of the client area: placed as
// PlaceBeside does, then made taller, up to rows, covering no more of the
// owner's frame less its thin side borders (those show nothing of it: a chart
// one pixel too wide for the room beside the owner lies over that border, and
// still grows). Where that would cover the owner, it opens over what the
// owner leaves empty instead, as large as it can down to the minimum, covering
// none of its controls nor its caption bar; only where not even the minimum
// has such a place does it cover the least of them.
QRect PlaceChart(const QRect& frame, const QRect& inner, const std::vector<QRect>& controls, QSize preferred,
                 QSize minimum, int rows, const QRect& available);
