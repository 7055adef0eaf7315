#include "Look.h"

#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QWidget>

// The picture of the MAINICON resource, linked in from the shell.
extern const char* const MAINICON[];

QFont FormFont() {
    QFont font;
    // Liberation Sans has the metrics of the original design font's successors,
    // so captions fit the designed widths.
    font.setFamilies({"MS Sans Serif", "Liberation Sans", "Arimo", "DejaVu Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QIcon MainIcon() {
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
