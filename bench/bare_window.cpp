// The start-up floor: a bare Qt Widgets window with the same controls at the
// same places as one program's window, built straight on Qt with the same
// style and font, and nothing else.

#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyleFactory>
#include <QTableWidget>
#include <vector>

#include "forms/Controls.h"
#include "forms/Look.h"

// Filled by position from the included layout, so the order of the members has to match the rows
// that dump_layout prints.
struct BareWindow {
    const char* caption;
    int left, top, width, height;
};

// parent is an index into the same controls array, or -1 for a control placed directly on the
// window.
struct BareControl {
    ControlKind kind;
    int parent;
    const char* caption;
    struct {
        int left, top, width, height;
    } bounds;
    int autoSize;
    int tabOrder;
};

#include BARE_LAYOUT

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setStyle(QStyleFactory::create("Fusion"));
    QFont font;
    QStringList families;
    for (const char* family : FormFontFamilies) families << family;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(FormFontPixelSize);
    QApplication::setFont(font);

    QWidget main;
    main.setWindowTitle(QString::fromUtf8(window.caption));
    main.move(window.left, window.top);
    // The layout gives the outer size, while resize sets the area inside the frame. Two borders
    // come off the width, and two borders plus the caption bar off the height.
    main.resize(window.width - 2 * FrameBorder, window.height - CaptionBarHeight - 2 * FrameBorder);
    std::vector<QWidget*> created;
    for (const BareControl& c : controls) {
        // Widgets are appended in row order, so a row's index is also its index in created. A
        // parent therefore has to come before its children.
        QWidget* parent = c.parent >= 0 ? created[c.parent] : &main;
        const QString caption = QString::fromUtf8(c.caption);
        QWidget* widget = nullptr;
        // Every kind that occurs in the layout needs a case, because widget is used right after
        // the switch.
        switch (c.kind) {
            case ControlKind::Label: widget = new QLabel(caption, parent); break;
            case ControlKind::Edit: widget = new QLineEdit(caption, parent); break;
            case ControlKind::Button: widget = new QPushButton(caption, parent); break;
            case ControlKind::GroupBox: widget = new QGroupBox(caption, parent); break;
            case ControlKind::StringGrid: widget = new QTableWidget(1, 2, parent); break;
            case ControlKind::ListBox: widget = new QListWidget(parent); break;
        }
        widget->setGeometry(c.bounds.left, c.bounds.top, c.bounds.width, c.bounds.height);
        // An auto-sized label takes its size from its text and font. This comes after setGeometry,
        // whose position it keeps.
        if (c.kind == ControlKind::Label && c.autoSize) widget->resize(widget->sizeHint());
        created.push_back(widget);
    }
    main.show();
    return QApplication::exec();
}
