/*
 * Dresses windows with a shared font, icon and background, chooses colours by contrast, and fits
 * window positions to the screen. Relative luminance feeds ContrastRatio, on which ReadableOn and
 * WithReadableSelection base their choices. ShowAsResult colours a label once and leaves an event
 * filter on it, which works the colours out again from the parent's palette when the label's
 * palette or parent changes.
 */
#include "Look.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <cmath>

// The picture of the MAINICON resource, linked in from the shell.
extern const char* const MAINICON[];

QFont FormFont() {
    QFont font;
    QStringList families;
    for (const char* family : FormFontFamilies) families << family;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FormFontPixelSize);
    return font;
}

QIcon MainIcon() {
    // Built on the first call, since a QPixmap needs the application object to exist.
    static const QIcon icon{QPixmap(MAINICON)};
    return icon;
}

void ApplyFormLook(QWidget* window) {
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
    window->setPalette(palette);
    window->setAutoFillBackground(true);
    window->setFont(FormFont());
    window->setWindowIcon(MainIcon());
}

namespace {

// Undoes the sRGB curve of each channel before weighting it; black gives 0 and white 1.
double luminance(const QColor& colour) {
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const QColor rgb = colour.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) + 0.0722 * channel(rgb.blueF());
}

// Sets the result colours from the parent's palette whenever that changes.
class ResultColours : public QObject {
public:
    using QObject::QObject;

    static void apply(QLabel* label) {
        const QPalette source = label->parentWidget() ? label->parentWidget()->palette() : QPalette();
        const QColor background = source.color(QPalette::HighlightedText);
        const QColor text = ReadableOn(source, background);
        QPalette palette = label->palette();
        // setPalette sends the label a PaletteChange, which comes back here through the filter;
        // stopping when the colours already match ends that loop.
        if (palette.color(QPalette::Window) == background && palette.color(QPalette::WindowText) == text) return;
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        label->setPalette(palette);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
            apply(static_cast<QLabel*>(watched));
        return false;
    }
};

}  // namespace

// The order of the colours does not matter: black and white give 1.05 / 0.05 = 21, two equal
// colours 1.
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
        // Each step moves the highlight's brightness by about a tenth, away from the text. The cap
        // is needed because a black highlight stays black however often it is lightened.
        for (int step = 0; step < 40 && ContrastRatio(highlight, text) < 4.5; ++step)
            highlight = darker ? highlight.darker(110) : highlight.lighter(110);
        palette.setColor(group, QPalette::Highlight, highlight);
    }
    return palette;
}

void ShowAsResult(QLabel* label) {
    label->setAutoFillBackground(true);
    ResultColours::apply(label);
    label->installEventFilter(new ResultColours(label));
}

// Pulls the window back from the far edge first, then from the near one, so one too large keeps
// its top left corner in view. With 1000 pixels from 0, a start of 900 and a length of 300 give
// 700; a length of 1200 gives -200, raised to 0.
QPoint PlaceOnScreen(const QRect& designed, const QRect& available) {
    const auto fit = [](int start, int length, int first, int size) {
        return std::max(first, std::min(start, first + size - length));
    };
    return {fit(designed.left(), designed.width(), available.left(), available.width()),
            fit(designed.top(), designed.height(), available.top(), available.height())};
}
