/*
 * Measures how well texts and control edges stand out in a window as it is drawn, and turns the
 * figures into test expectations. The two measuring functions each take one picture of the whole
 * window, walk its visible child widgets, map each rectangle of interest to window coordinates and
 * count pixel colours there. Texts are judged by the pixel furthest from the background, edges by
 * the most common colour along a line against the most common one beside it. The two expecting
 * functions repeat this for each test palette, which must be set before the window is opened. They
 * share the application's palette, so they save it first and put it back at the end.
 */
#include "testing/Contrast.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <algorithm>
#include <iostream>
#include <map>

#include "forms/Colours.h"
#include "forms/Look.h"

namespace {

// Roles not in the list keep what a default QPalette holds, which is the application's palette at
// the time of the call. setColor without a colour group sets the active, inactive and disabled
// groups alike.
QPalette paletteOf(std::initializer_list<std::pair<QPalette::ColorRole, const char*>> colours) {
    QPalette palette;
    for (const auto& [role, colour] : colours) palette.setColor(role, QColor(colour));
    // Disabled texts are not measured; keep them as the active ones.
    return palette;
}

// The background of a region is its most common colour; its text the pixel
// that stands out most from that background.
double regionContrast(const QImage& image, QRect region) {
    region = region.intersected(image.rect());
    // A region wholly outside the picture has no pixels to judge. It counts as 21, well above the
    // 4.5 expected of texts, so it cannot fail a test, and max_element below never meets an empty
    // map.
    if (region.isEmpty()) return 21;
    std::map<QRgb, int> counts;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y)];
    // Letters cover less of a region than the ground they stand on: with 600 white pixels and 100
    // black ones, white is the background. On a tie the lower QRgb value wins, as the map is
    // ordered by it and max_element keeps the first of equals.
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
    double best = 1;
    // A single pixel of a colour is enough, so the paler pixels that smoothing leaves around
    // letters do not lower the result. The same rule lets a frame inside the region pass for text,
    // which is why callers shrink their rectangles to leave frames out.
    for (const auto& [colour, count] : counts)
        best = std::max(best, ContrastRatio(QColor(colour), QColor(background)));
    return best;
}

// mapTo needs the window to be an ancestor of the widget, which holds for widgets found with
// findChildren and for their viewports and headers. The result is used directly as pixel positions
// in the picture, so one widget unit must be one pixel.
QRect inWindow(QWidget* widget, QRect rect, QWidget* window) {
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

QRgb mostCommon(const std::map<QRgb, int>& counts) {
    // Without this, max_element would give end() and reading it would be undefined. QColor takes
    // the 0 as black, a colour nobody drew, so the grid and scroll bar handle measurements test
    // for an empty count before they call this.
    if (counts.empty()) return 0;
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// The most common colour of the pixels (on the image) along the left,
// right and bottom sides of the rectangle, their corners left out (a
// group box's title stands on its top side).
QRgb commonAlong(const QImage& image, const QRect& rect) {
    std::map<QRgb, int> counts;
    // The rectangle may reach past the window, above all when it has been widened to look outside
    // an edge, so positions off the picture are passed over.
    const auto count = [&](int x, int y) {
        if (image.rect().contains(x, y)) ++counts[image.pixel(x, y)];
    };
    // Four pixels are left out at each end, which also keeps rounded corners out of the count. A
    // rectangle from y 10 to 39 is read from 14 to 35 on both sides; one less than 9 pixels high
    // adds nothing from its sides.
    for (int y = rect.top() + 4; y <= rect.bottom() - 4; ++y) count(rect.left(), y), count(rect.right(), y);
    for (int x = rect.left() + 4; x <= rect.right() - 4; ++x) count(x, rect.bottom());
    return mostCommon(counts);
}

// The edge of a rectangle (in the window) against the pixels just outside it.
double edgeAgainstOutside(const QImage& image, const QRect& edge) {
    // The second rectangle is two pixels larger on each side: for an edge from x 10 to 109 the
    // outside is read at x 8 and 111. The three sides are counted together, so a differing colour
    // on a short stretch does not change the result.
    return ContrastRatio(QColor(commonAlong(image, edge)),
                         QColor(commonAlong(image, edge.adjusted(-2, -2, 2, 2))));
}

QRect inWindowRect(const QWidget* widget, const QRect& rect, const QWidget* window) {
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

}  // namespace

std::vector<EdgeContrast> MeasureEdgeContrast(QWidget* window) {
    // Lets pending layout and style changes take effect before the picture is taken; otherwise the
    // rectangles asked for later might not match what was drawn.
    QCoreApplication::processEvents();
    // In RGB32 each pixel has the same alpha, so equal colours fall under one key when they are
    // counted.
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<EdgeContrast> found;
    const auto edge = [&](const std::string& kind, QWidget* widget, const QRect& rect) {
        found.push_back({kind, widget->objectName().toStdString(),
                         edgeAgainstOutside(image, inWindowRect(widget, rect, window))});
    };
    // The search goes through all levels, so the scroll bars inside grids and lists turn up as
    // widgets of their own and are measured in their own branch. Widgets of other kinds match no
    // branch and add nothing.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            edge("edit", edit, edit->rect());
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            edge("button", button, button->rect());
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            // The frame does not fill the whole box, as the title takes room at its top, so the
            // style is asked where it lies. It is given the title, its alignment and both parts,
            // since the layout can depend on them.
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            option.textAlignment = box->alignment();
            edge("group box", box,
                 box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxFrame, box));
        } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            edge("grid", table, table->rect());
            // The line between the first two columns, down the rows, against the cells.
            QWidget* cells = table->viewport();
            // Without a second column there is no line between columns, and without rows nothing
            // to draw it along. The continue also leaves out the header's line, so such a grid
            // gives its frame only.
            if (table->columnCount() < 2 || table->rowCount() < 1) continue;
            // The line is drawn on the last pixel of the first column. With that column 100 wide
            // and the grid not scrolled, the second starts at 100, the line is at x 99, and the
            // cell's face is read three pixels to its left, at 96.
            const int x = table->columnViewportPosition(1) - 1;
            // Stops at the end of the last row, since below it the viewport is empty and shows no
            // line. Five rows of 20 in a viewport 200 high give 100, and y then runs from 2 to 97.
            const int bottom = std::min(cells->height(), table->rowViewportPosition(table->rowCount() - 1) +
                                                             table->rowHeight(table->rowCount() - 1));
            std::map<QRgb, int> line, beside;
            for (int y = 2; y < bottom - 2; ++y) {
                const QPoint at = cells->mapTo(window, QPoint(x, y));
                ++line[image.pixel(at)];
                ++beside[image.pixel(at + QPoint(-3, 0))];
            }
            // Rows that show too little height leave no pixel between the margins, and then there
            // is nothing to compare.
            if (line.empty()) continue;
            found.push_back({"grid cell lines", table->objectName().toStdString(),
                             ContrastRatio(QColor(mostCommon(line)), QColor(mostCommon(beside)))});
            // The line after the fixed row's first section, against that row.
            QHeaderView* header = table->horizontalHeader();
            if (!header->isVisible()) continue;
            // The last pixel of the first section, found as for the cells: position 0 plus width
            // 100 less 1 is 99.
            const int after = header->sectionViewportPosition(0) + header->sectionSize(0) - 1;
            std::map<QRgb, int> headerLine, headerFace;
            for (int y = 3; y < header->height() - 3; ++y) {
                const QPoint at = header->viewport()->mapTo(window, QPoint(after, y));
                ++headerLine[image.pixel(at)];
                ++headerFace[image.pixel(at + QPoint(-3, 0))];
            }
            if (!headerLine.empty())
                found.push_back(
                    {"grid headers", table->objectName().toStdString(),
                     ContrastRatio(QColor(mostCommon(headerLine)), QColor(mostCommon(headerFace)))});
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            edge("list", list, list->rect());
        } else if (auto* bar = qobject_cast<QScrollBar*>(widget)) {
            // Its side that faces the view, and its handle against its groove;
            // measured on a vertical bar, a horizontal one turned.
            const bool vertical = bar->orientation() == Qt::Vertical;
            const QRect side = inWindowRect(bar, bar->rect(), window);
            // Takes positions along the bar and across it, so the code below is written once for
            // both orientations: along is y on a vertical bar and x on a horizontal one.
            const auto pixel = [&](int along, int across) {
                return vertical ? image.pixel(across, along) : image.pixel(along, across);
            };
            const int first = vertical ? side.top() : side.left(),
                      last = vertical ? side.bottom() : side.right();
            // The view lies to the left of a vertical bar and above a horizontal one. The pixels
            // beside the line are therefore at a smaller coordinate: for a bar whose left side is
            // at x 180, the view is read at 178.
            const int facing = vertical ? side.left() : side.top();
            std::map<QRgb, int> line, beside;
            for (int at = first + 4; at <= last - 4; ++at)
                ++line[pixel(at, facing)], ++beside[pixel(at, facing - 2)];
            // A scroll area puts its bars in a container widget, so the grid or list whose name
            // helps in a failure message is the bar's grandparent.
            const std::string name = bar->parentWidget() && bar->parentWidget()->parentWidget()
                                         ? bar->parentWidget()->parentWidget()->objectName().toStdString()
                                         : std::string();
            found.push_back(
                {"scroll bar", name, ContrastRatio(QColor(mostCommon(line)), QColor(mostCommon(beside)))});
            // Filled by hand because the bar's own initStyleOption is protected. The style works
            // out the handle's length and place from the range, the page step and the value, so a
            // field left out would put the measured rectangle beside the drawn handle.
            QStyleOptionSlider option;
            option.initFrom(bar);
            option.orientation = bar->orientation();
            option.minimum = bar->minimum(), option.maximum = bar->maximum();
            option.sliderPosition = option.sliderValue = bar->value();
            option.pageStep = bar->pageStep(), option.singleStep = bar->singleStep();
            const QRect handle = inWindowRect(
                bar,
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar),
                window);
            const QRect grooveRect = inWindowRect(
                bar,
                bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar),
                window);
            const int grooveFirst = vertical ? grooveRect.top() : grooveRect.left();
            const int grooveLast = vertical ? grooveRect.bottom() : grooveRect.right();
            // Across the handle: its ends against the groove beyond them.
            const int from = vertical ? handle.left() : handle.top(),
                      to = vertical ? handle.right() : handle.bottom();
            const int start = vertical ? handle.top() : handle.left(),
                      end = vertical ? handle.bottom() : handle.right();
            std::map<QRgb, int> edgeOf, groove;
            // Both ends of the handle are read over its width, less three pixels at each side to
            // keep clear of its corners.
            for (int across = from + 3; across <= to - 3; ++across) {
                ++edgeOf[pixel(start, across)], ++edgeOf[pixel(end, across)];
                // The groove is read two pixels past each end, but only where it reaches that far.
                // With the groove and the handle both starting at 16, position 14 is outside and
                // only the far end counts.
                if (start - 2 >= grooveFirst) ++groove[pixel(start - 2, across)];
                if (end + 2 <= grooveLast) ++groove[pixel(end + 2, across)];
            }
            // A handle that fills its groove has nothing beyond its ends, so it gives no entry
            // rather than a comparison with a made-up black.
            if (!edgeOf.empty() && !groove.empty())
                found.push_back({"scroll bar handle", name,
                                 ContrastRatio(QColor(mostCommon(edgeOf)), QColor(mostCommon(groove)))});
        }
    }
    return found;
}

std::vector<NamedPalette> TestPalettes() {
    // The factory hands the style over to the caller. The palette is a copy, so it outlives the
    // style deleted on the next line but one.
    QStyle* fusion = QStyleFactory::create("Fusion");
    const QPalette light = fusion->standardPalette();
    delete fusion;
    const QPalette dark = paletteOf({{QPalette::Window, "#353535"},
                                     {QPalette::WindowText, "#eeeeec"},
                                     {QPalette::Base, "#2d2d2d"},
                                     {QPalette::AlternateBase, "#353535"},
                                     {QPalette::Text, "#ffffff"},
                                     {QPalette::Button, "#353535"},
                                     {QPalette::ButtonText, "#eeeeec"},
                                     {QPalette::Light, "#4a4a4a"},
                                     {QPalette::Midlight, "#3e3e3e"},
                                     {QPalette::Mid, "#2a2a2a"},
                                     {QPalette::Dark, "#1f1f1f"},
                                     {QPalette::Shadow, "#000000"},
                                     {QPalette::Highlight, "#15539e"},
                                     {QPalette::HighlightedText, "#ffffff"},
                                     {QPalette::ToolTipBase, "#262626"},
                                     {QPalette::ToolTipText, "#ffffff"}});
    // The roles that styles use for bevels and outlines, from Light to Shadow, are all white here,
    // since on a black window and black buttons a darker shade could not show.
    const QPalette highContrast = paletteOf({{QPalette::Window, "#000000"},
                                             {QPalette::WindowText, "#ffffff"},
                                             {QPalette::Base, "#000000"},
                                             {QPalette::AlternateBase, "#000000"},
                                             {QPalette::Text, "#ffffff"},
                                             {QPalette::Button, "#000000"},
                                             {QPalette::ButtonText, "#ffffff"},
                                             {QPalette::Light, "#ffffff"},
                                             {QPalette::Midlight, "#ffffff"},
                                             {QPalette::Mid, "#ffffff"},
                                             {QPalette::Dark, "#ffffff"},
                                             {QPalette::Shadow, "#ffffff"},
                                             {QPalette::Highlight, "#1aebff"},
                                             {QPalette::HighlightedText, "#000000"},
                                             {QPalette::ToolTipBase, "#000000"},
                                             {QPalette::ToolTipText, "#ffff00"}});
    return {{"light", light}, {"dark", dark}, {"high contrast", highContrast}};
}

std::vector<TextContrast> MeasureTextContrast(TForm* form) {
    QWidget* window = form->Window();
    QCoreApplication::processEvents();
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<TextContrast> found;
    // The rectangle is in the coordinates of the widget passed with it, so cells and items are
    // passed with the viewport and header sections with their header.
    const auto measure = [&](QWidget* widget, QRect rect, const std::string& where) {
        found.push_back({where, regionContrast(image, inWindow(widget, rect, window))});
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        const std::string name = widget->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            // A blank label has only its background, which would measure as the lowest contrast
            // and fail; the empty texts of edits, headers and cells are left out for the same
            // reason.
            if (!label->text().trimmed().isEmpty()) measure(label, label->contentsRect(), name);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // Shrunk by four pixels a side to keep the outline out, as it could stand out more
            // than the caption: a button of 100 by 30 is read over 92 by 22.
            measure(button, button->rect().adjusted(4, 4, -4, -4), name);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            option.textAlignment = box->alignment();
            measure(box,
                    box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box),
                    name + " title");
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            if (!edit->text().isEmpty()) measure(edit, edit->rect().adjusted(3, 3, -3, -3), name);
        } else if (auto* table = qobject_cast<QTableWidget*>(widget)) {
            QHeaderView* header = table->horizontalHeader();
            for (int c = 0; c < table->columnCount(); ++c) {
                const QTableWidgetItem* item = table->horizontalHeaderItem(c);
                // A header item is null where none has been set for the column, in which case
                // there is no text here to measure.
                if (!item || item->text().trimmed().isEmpty()) continue;
                measure(
                    header,
                    QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height()),
                    name + " header " + std::to_string(c + 1));
            }
            QHeaderView* rows = table->verticalHeader();
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem* item = table->verticalHeaderItem(r);
                // A negative position belongs to a row scrolled off the top or hidden. The
                // continue passes over the row's cells along with its header.
                if (!item || item->text().isEmpty() || rows->sectionViewportPosition(r) < 0) continue;
                measure(rows, QRect(0, rows->sectionViewportPosition(r), rows->width(), rows->sectionSize(r)),
                        name + " row " + std::to_string(r + 1));
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem* cell = table->item(r, c);
                    if (!cell || cell->text().isEmpty()) continue;
                    // The name gives column before row, both counted from 1, so c 1 and r 2 read
                    // "cell 2,3". List items below are counted from 0.
                    measure(table->viewport(), table->visualItemRect(cell).adjusted(1, 1, -1, -1),
                            name + " cell " + std::to_string(c + 1) + "," + std::to_string(r + 1));
                }
            }
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            for (int i = 0; i < list->count(); ++i)
                measure(list->viewport(), list->visualItemRect(list->item(i)),
                        name + " item " + std::to_string(i));
        }
    }
    return found;
}

void ExpectTextsReadableInEveryPalette(const std::function<TForm*()>& open) {
    const QPalette before = QApplication::palette();
    // The list of palettes is built once, before the first one is set, so roles that a palette
    // leaves open come from the application's palette as it was on entry.
    for (const NamedPalette& named : TestPalettes()) {
        SCOPED_TRACE(named.name + " palette");
        QApplication::setPalette(named.palette);
        // Opened after the palette is set, so that colours worked out while the window is built
        // come from this palette and not the previous one.
        TForm* form = open();
        const std::vector<TextContrast> texts = MeasureTextContrast(form);
        // With no texts found the loop below would check nothing and the test would pass on an
        // empty window.
        EXPECT_FALSE(texts.empty());
        const TextContrast* lowest = nullptr;
        for (const TextContrast& text : texts) {
            // Expectations that do not end the function are used on purpose here: the remaining
            // texts are still checked, the window is still destroyed and the palette still
            // restored after a failure.
            EXPECT_GE(text.ratio, 4.5) << text.where;
            if (!lowest || text.ratio < lowest->ratio) lowest = &text;
        }
        if (lowest)
            std::cout << "[ contrast ] " << form->Caption() << ", " << named.name << ": lowest "
                      << lowest->ratio << ":1 (" << lowest->where << ")\n";
        // Comes after the printing, which still reads the form's caption; the form must not be
        // used from here on.
        Application->DestroyForms();
    }
    QApplication::setPalette(before);
}

void ExpectEdgesShowInEveryPalette(const std::function<TForm*()>& open) {
    const QPalette before = QApplication::palette();
    for (const NamedPalette& named : TestPalettes()) {
        SCOPED_TRACE(named.name + " palette");
        QApplication::setPalette(named.palette);
        TForm* form = open();
        const std::vector<EdgeContrast> edges = MeasureEdgeContrast(form->Window());
        EXPECT_FALSE(edges.empty());
        const EdgeContrast* lowest = nullptr;
        // The same pass as for texts, with 3.0 as the limit. The kind is part of the message
        // because one grid can give several entries under the same name, such as its frame and its
        // cell lines.
        for (const EdgeContrast& edge : edges) {
            EXPECT_GE(edge.ratio, 3.0) << edge.kind << " " << edge.where;
            if (!lowest || edge.ratio < lowest->ratio) lowest = &edge;
        }
        if (lowest)
            std::cout << "[ edges ] " << form->Caption() << ", " << named.name << ": lowest " << lowest->ratio
                      << ":1 (" << lowest->kind << " " << lowest->where << ")\n";
        Application->DestroyForms();
    }
    QApplication::setPalette(before);
}
