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
    QStringList families;
    for (const char* family : FormFontFamilies) families << family;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FormFontPixelSize);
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
