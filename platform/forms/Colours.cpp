#include "forms/Colours.h"

#include <QColor>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

double luminance(const QColor& colour) {
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double x = luminance(a);
    const double y = luminance(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

QColor ReadableOn(const QPalette& palette, const QColor& background) {
    QColor best = palette.color(QPalette::WindowText);
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::Highlight, QPalette::Base,
                            QPalette::Window, QPalette::Shadow}) {
        if (ContrastRatio(palette.color(role), background) > ContrastRatio(best, background))
            best = palette.color(role);
    }
    return best;
}

QPalette WithReadableSelection(QPalette palette) {
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        QColor highlight = palette.color(group, QPalette::Highlight);
        const QColor text = palette.color(group, QPalette::HighlightedText);
        const bool darker = luminance(text) > 0.5;
        for (int step = 0; step < 40 && ContrastRatio(highlight, text) < 4.5; ++step)
            highlight = darker ? highlight.darker(110) : highlight.lighter(110);
        palette.setColor(group, QPalette::Highlight, highlight);
    }
    return palette;
}
