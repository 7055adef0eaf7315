/*
 * Judges whether texts can be read by looking at pixels, not at palette roles. The form is opened
 * under each palette in turn and drawn into one image; the rectangle of each text found is then
 * cut from that image and reduced to a single ratio. The palette has to be set before the form
 * opens, and the form destroyed before the next palette, so that nothing is left styled for the
 * one before. The application's own palette is put back at the end.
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
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QTableWidget>
#include <algorithm>
#include <iostream>
#include <map>

#include "forms/Colours.h"
#include "forms/Look.h"

namespace {

// setColor without a group sets the active, inactive and disabled colours alike.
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
    // 21 is the highest ratio there is, black on white: (1 + 0.05) / (0 + 0.05). A region wholly
    // outside the image thus cannot fail a minimum.
    if (region.isEmpty()) return 21;
    std::map<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence <= in both loops.
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) ++counts[image.pixel(x, y)];
    // Between equally common colours the first in map order wins, which is the one with the lowest
    // numeric value.
    const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) {
                                return a.second < b.second;
                            })->first;
    // A colour against itself gives 1, so a region of a single colour, with its text invisible,
    // scores 1 and fails. Only the strongest colour counts: the paler pixels at the smoothed edges
    // of letters do not lower the result.
    double best = 1;
    for (const auto& [colour, count] : counts)
        best = std::max(best, ContrastRatio(QColor(colour), QColor(background)));
    return best;
}

// Child rectangles are in the child's own coordinates, while the image is of the whole window.
// Only the corner needs mapping, since the size stays the same.
QRect inWindow(QWidget* widget, QRect rect, QWidget* window) {
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

}  // namespace

std::vector<NamedPalette> TestPalettes() {
    // The caller owns a style made by the factory. The palette is a value of its own, so it
    // outlives the deletion.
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
    // With every surface black, the roles from Light to Shadow, which styles use for edges, are
    // white so that frames still show.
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
    // Lets pending layout and events finish first, so the positions read below are those of the
    // image.
    QCoreApplication::processEvents();
    // In RGB32 the alpha byte is always 0xff, so equal colours give equal QRgb values and are
    // counted together.
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    std::vector<TextContrast> found;
    const auto measure = [&](QWidget* widget, QRect rect, const std::string& where) {
        found.push_back({where, regionContrast(image, inWindow(widget, rect, window))});
    };
    // The search reaches nested widgets too. Headers and viewports turn up in it but match no
    // branch; their texts are measured through the table or list that owns them.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisible()) continue;
        const std::string name = widget->objectName().toStdString();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (!label->text().trimmed().isEmpty()) measure(label, label->contentsRect(), name);
        } else if (auto* button = qobject_cast<QPushButton*>(widget)) {
            // Four pixels are trimmed from each side because the frame may stand out more than the
            // caption and would be taken for it.
            measure(button, button->rect().adjusted(4, 4, -4, -4), name);
        } else if (auto* box = qobject_cast<QGroupBox*>(widget)) {
            // The style decides where a title goes, and needs the title's text and alignment for
            // it. The option is filled by hand because QGroupBox's own initStyleOption is
            // protected.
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
                // A column without a header item shows Qt's default number, and is passed over
                // like one with a blank title.
                if (!item || item->text().trimmed().isEmpty()) continue;
                measure(
                    header,
                    QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height()),
                    name + " header " + std::to_string(c + 1));
            }
            QHeaderView* rows = table->verticalHeader();
            for (int r = 0; r < table->rowCount(); ++r) {
                const QTableWidgetItem* item = table->verticalHeaderItem(r);
                // A negative position means that the row is hidden or begins above the visible
                // part. The skip covers the whole row, so its cells are measured only when its
                // header has text.
                if (!item || item->text().isEmpty() || rows->sectionViewportPosition(r) < 0) continue;
                measure(rows, QRect(0, rows->sectionViewportPosition(r), rows->width(), rows->sectionSize(r)),
                        name + " row " + std::to_string(r + 1));
                for (int c = 0; c < table->columnCount(); ++c) {
                    const QTableWidgetItem* cell = table->item(r, c);
                    if (!cell || cell->text().isEmpty()) continue;
                    // One pixel is trimmed from each side to keep the grid lines out. The name
                    // gives column before row, both from 1: "cell 2,1" is the second column of the
                    // first row.
                    measure(table->viewport(), table->visualItemRect(cell).adjusted(1, 1, -1, -1),
                            name + " cell " + std::to_string(c + 1) + "," + std::to_string(r + 1));
                }
            }
        } else if (auto* list = qobject_cast<QListWidget*>(widget)) {
            // Items are named from 0, unlike the rows and columns of a table.
            for (int i = 0; i < list->count(); ++i)
                measure(list->viewport(), list->visualItemRect(list->item(i)),
                        name + " item " + std::to_string(i));
        }
    }
    return found;
}

void ExpectTextsReadableInEveryPalette(const std::function<TForm*()>& open) {
    const QPalette before = QApplication::palette();
    for (const NamedPalette& named : TestPalettes()) {
        SCOPED_TRACE(named.name + " palette");
        QApplication::setPalette(named.palette);
        TForm* form = open();
        const std::vector<TextContrast> texts = MeasureTextContrast(form);
        EXPECT_FALSE(texts.empty());
        // Points into texts, which does not change afterwards, so it stays valid until the
        // palette's round ends. It is null only when nothing was measured.
        const TextContrast* lowest = nullptr;
        for (const TextContrast& text : texts) {
            // A failed expectation does not stop the loop, so one run reports each text below the
            // minimum.
            EXPECT_GE(text.ratio, 4.5) << text.where;
            if (!lowest || text.ratio < lowest->ratio) lowest = &text;
        }
        if (lowest)
            std::cout << "[ contrast ] " << form->Caption() << ", " << named.name << ": lowest "
                      << lowest->ratio << ":1 (" << lowest->where << ")\n";
        // The form pointer is dead after this, so its caption has to be read before.
        Application->DestroyForms();
    }
    QApplication::setPalette(before);
}
