/*
 * Chooses colours that stay legible or visible against given backgrounds. Candidates are judged by
 * the WCAG contrast ratio, computed from relative luminance. Text and selection colours aim at
 * 4.5:1, edges at a lower bound against the colours on both sides. A colour that falls short is
 * mixed stepwise towards black or white, and the first mix that passes is taken, so the result
 * stays near the original. Alpha plays no part in the measurements.
 */
#include "forms/Colours.h"

#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MinimumContrast = 4.5;

// Undoes the sRGB gamma per channel before weighting. The weights add up to 1, so black gives 0
// and white 1.
double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

}  // namespace

// The order of the arguments does not matter. Results run from 1 for equal colours to 21 for black
// on white (1.05 / 0.05); the 0.05 also keeps the divisor above zero.
double ContrastRatio(const QColor& a, const QColor& b) {
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// Gives the best the palette has, which may still be below MinimumContrast. On a tie the earlier
// role stays, WindowText first.
QColor ReadableOn(const QPalette& palette, const QColor& background) {
    QColor best = palette.color(QPalette::WindowText);
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::Highlight, QPalette::Base,
                            QPalette::Window, QPalette::Shadow}) {
        if (ContrastRatio(palette.color(role), background) > ContrastRatio(best, background))
            best = palette.color(role);
    }
    return best;
}

// A share of 0 gives `from`, 1 gives `to`; 100 towards 200 at 0.25 gives 125. The share must stay
// within 0 to 1 to keep channels in range.
QColor Mixed(const QColor& from, const QColor& to, double share) {
    const QColor a = from.toRgb(), b = to.toRgb();
    const auto channelMix = [share](int x, int y) {
        return static_cast<int>(std::lround(x + (y - x) * share));
    };
    return QColor(channelMix(a.red(), b.red()), channelMix(a.green(), b.green()),
                  channelMix(a.blue(), b.blue()));
}

// In steps of a twentieth: black or white itself reads at 4.58:1 at least on
// any background, so the last step always does.
QColor ReadableColour(const QColor& colour, const QColor& background) {
    const QColor opaque(colour.red(), colour.green(), colour.blue());
    if (ContrastRatio(opaque, background) >= MinimumContrast) return opaque;
    const QColor black(Qt::black), white(Qt::white);
    const QColor towards =
        ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
    for (int step = 1; step < 20; ++step) {
        const QColor candidate = Mixed(opaque, towards, step / 20.0);
        if (ContrastRatio(candidate, background) >= MinimumContrast) return candidate;
    }
    return towards;
}

QPalette WithReadableSelection(QPalette palette) {
    // The text colour stays and the highlight moves. The Disabled group is left as it was.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = palette.color(group, QPalette::HighlightedText);
        palette.setColor(group, QPalette::Highlight,
                         ReadableColour(palette.color(group, QPalette::Highlight), text));
    }
    return palette;
}

namespace {

// A little over 3:1, so that a line blended into a fractional pixel still shows.
constexpr double EdgeContrast = 3.2;

double shownAgainst(const QColor& edge, const QColor& outside, const QColor& inside) {
    return std::min(ContrastRatio(edge, outside), ContrastRatio(edge, inside));
}

// The least mix of the colour towards black or white (whichever contrasts
// more with the outside) that stands out from both; else the nearest.
QColor mixedUntilItShows(const QColor& from, const QColor& outside, const QColor& inside) {
    const QColor black(Qt::black), white(Qt::white);
    const QColor towards = ContrastRatio(black, outside) >= ContrastRatio(white, outside) ? black : white;
    // The end of the mix is not always the best: with white outside and black inside, black scores
    // 1 against the inside while a middle grey passes on both sides.
    QColor best = towards;
    for (int step = 0; step <= 100; ++step) {
        const QColor candidate = Mixed(from, towards, step / 100.0);
        if (shownAgainst(candidate, outside, inside) >= EdgeContrast) return candidate;
        if (shownAgainst(candidate, outside, inside) > shownAgainst(best, outside, inside)) best = candidate;
    }
    return best;
}

}  // namespace

QColor EdgeColour(const QPalette& palette, const QColor& outside, const QColor& inside) {
    for (const auto role : {QPalette::Dark, QPalette::Mid}) {
        const QColor own = palette.color(role);
        if (shownAgainst(own, outside, inside) >= EdgeContrast)
            return QColor(own.red(), own.green(), own.blue());
    }
    // Starting from the outside colour makes the edge a shade of its surroundings.
    return mixedUntilItShows(outside, outside, inside);
}

QColor FocusEdgeColour(const QColor& colour, const QColor& outside, const QColor& inside) {
    return mixedUntilItShows(QColor(colour.red(), colour.green(), colour.blue()), outside, inside);
}
