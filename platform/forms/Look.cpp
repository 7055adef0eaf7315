/*
 * Gives windows their shared font, face colour and icon, colours result labels, and works out
 * where a window opens. ApplyFormLook draws on FormFont and MainIcon, so the icon's picture has to
 * be set before the first window gets its look. A result label carries its own event filter, which
 * takes the colours again from the parent's palette when that changes.
 */
#include "forms/Look.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QRect>
#include <QWidget>
#include <algorithm>
#include <cmath>

#include "forms/Colours.h"

namespace {

// Handed out by reference, so that SetMainIcon writes the same pointer MainIcon reads.
const char* const*& mainIconPicture() {
    static const char* const* picture = nullptr;
    return picture;
}

}  // namespace

QFont FormFont() {
    QFont font;
    QStringList families;
    for (const char* family : FormFontFamilies) families << family;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FormFontPixelSize);
    return font;
}

void SetMainIcon(const char* const* xpm) { mainIconPicture() = xpm; }

QIcon MainIcon() {
    // Built on the first call and kept: a picture set after that changes nothing.
    static const QIcon icon = mainIconPicture() ? QIcon(QPixmap(mainIconPicture())) : QIcon();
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

// Sets the result colours from the parent's palette whenever that changes.
class ResultColours : public QObject {
public:
    using QObject::QObject;

    static void apply(QLabel* label) {
        const QPalette source = label->parentWidget() ? label->parentWidget()->palette() : QPalette();
        const QColor background = source.color(QPalette::HighlightedText);
        const QColor text = ReadableOn(source, background);
        QPalette palette = label->palette();
        // setPalette sends the label a PaletteChange, which comes back to this filter; stopping
        // when the colours already match ends that loop.
        if (palette.color(QPalette::Window) == background && palette.color(QPalette::WindowText) == text)
            return;
        palette.setColor(QPalette::Window, background);
        palette.setColor(QPalette::WindowText, text);
        palette.setColor(QPalette::Text, text);
        label->setPalette(palette);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The cast holds because ShowAsResult installs this filter on labels only.
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ParentChange)
            apply(static_cast<QLabel*>(watched));
        return false;
    }
};

}  // namespace

void ShowAsResult(QLabel* label) {
    label->setAutoFillBackground(true);
    ResultColours::apply(label);
    label->installEventFilter(new ResultColours(label));
}

int MoveInto(int start, int length, int first, int size) {
    // The outer max lets the start win over the end. In a span of 1000 from 0, a length of 300 at
    // 900 moves to 700; a length of 1200 gives -200, raised to 0.
    return std::max(first, std::min(start, first + size - length));
}

QPoint PlaceOnScreen(const QRect& designed, const QRect& available) {
    return {MoveInto(designed.left(), designed.width(), available.left(), available.width()),
            MoveInto(designed.top(), designed.height(), available.top(), available.height())};
}
