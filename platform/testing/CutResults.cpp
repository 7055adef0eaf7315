#include "testing/CutResults.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "forms/Edit.h"
#include "forms/WholeText.h"
#include "testing/Contrast.h"
#include "testing/FormTesting.h"

namespace {

const QChar ellipsis(0x2026);
const QChar rounded(0x2248);

// Marked as shortened: a number rounded, or a text cut at its end.
bool marked(const QString& shown) { return shown.contains(rounded) || shown.contains(ellipsis); }

// Inside the edit's frame, where it draws its text.
QRect contents(QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit);
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
}

QImage drawn(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Pixels of another shade than the background in the columns [from, to] of the area.
int inkBetween(QLineEdit* edit, int from, int to) {
    const QImage image = drawn(edit);
    const QRect area = contents(edit).intersected(image.rect());
    const int background = qGray(image.pixel(area.right(), area.top()));
    int ink = 0;
    for (int x = std::max(from, area.left()); x <= std::min(to, area.right()); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) ink += qGray(image.pixel(x, y)) != background;
    return ink;
}

// Pixels of the two images that differ outside the area (the frame).
int differencesOutside(const QImage& a, const QImage& b, QRect area) {
    if (a.size() != b.size()) return a.width() * a.height();
    const qreal scale = a.devicePixelRatio();
    area = QRect((QPointF(area.topLeft()) * scale).toPoint(), (QSizeF(area.size()) * scale).toSize());
    int differences = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differences += !area.contains(x, y) && a.pixel(x, y) != b.pixel(x, y);
    return differences;
}

// What a plain edit of the same size, font and palette draws for the text.
QImage plainEditShowing(QLineEdit* edit, const QString& text) {
    QLineEdit plain;
    plain.setFont(edit->font());
    plain.setPalette(edit->palette());
    plain.setTextMargins(edit->textMargins());
    plain.resize(edit->size());
    plain.setText(text);
    plain.setCursorPosition(0);
    return drawn(&plain);
}

}  // namespace

void ExpectCutMarkedAndWhole(TEdit* result) {
    QLineEdit* edit = result->LineEdit();
    const QString whole = edit->text();
    const QRect area = contents(edit);
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(whole), area.width()) << "the text fits: nothing to mark";
    const int right = area.right();
    const int ellipsisWidth = edit->fontMetrics().horizontalAdvance(ellipsis);

    edit->clearFocus();
    EXPECT_EQ(edit->cursorPosition(), 0) << "the beginning is what shows";
    // Shortened inside its digits, and drawn as Qt draws a text that fits: in
    // the same place, clear of the edge.
    const QString shown = ShortenedToWidth(whole, edit->fontMetrics(), area.width() - 4);
    EXPECT_TRUE(marked(shown)) << shown.toStdString();
    EXPECT_EQ(drawn(edit), plainEditShowing(edit, shown)) << "not drawn as " << shown.toStdString();

    // The frame is whole around a cut text, as around one that fits, in every palette.
    const QPalette before = edit->palette();
    for (const NamedPalette& named : TestPalettes()) {
        SCOPED_TRACE(named.name + " palette");
        edit->setPalette(named.palette);
        const QImage cut = drawn(edit);
        edit->setText("1");
        const QImage fits = drawn(edit);
        edit->setText(whole);
        edit->setCursorPosition(0);
        EXPECT_EQ(differencesOutside(cut, fits, area), 0) << "the cut is drawn over the frame";
    }
    edit->setPalette(before);

    EXPECT_EQ(ToolTipAt(edit, {5, 5}), whole.toStdString());
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(edit);
    ASSERT_NE(read, nullptr);
    ASSERT_NE(read->textInterface(), nullptr);
    EXPECT_EQ(read->textInterface()->text(0, read->textInterface()->characterCount()), whole);
    EXPECT_EQ(result->Text().str(), whole.toStdString());

    // Editable as the design has it: typed at its end, the text grows.
    edit->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(QTest::qWaitFor([&] { return edit->hasFocus(); }));
    EXPECT_FALSE(edit->isReadOnly());
    QTest::keyClick(edit, Qt::Key_End);
    QTest::keyClicks(edit, "7");
    EXPECT_EQ(edit->text(), whole + "7");
    // With the focus on it the end of the text shows, unmarked.
    EXPECT_GT(inkBetween(edit, right - 2 * ellipsisWidth, right), 0);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), whole);

    edit->clearFocus();
    EXPECT_EQ(edit->cursorPosition(), 0) << "left, it shows its beginning again";
    EXPECT_EQ(drawn(edit), plainEditShowing(edit, shown)) << "left, it is not shortened again";
}

QString ExpectLabelShortenedAndWhole(QLabel* label) {
    const QString whole = label->text();
    const QRect area = label->contentsRect().marginsRemoved(QMargins(label->margin(), 0, label->margin(), 0));
    EXPECT_GT(label->fontMetrics().horizontalAdvance(whole), area.width())
        << "the text fits: nothing to mark";
    const QString shown = ShortenedToWidth(whole, label->fontMetrics(), area.width());
    EXPECT_TRUE(marked(shown)) << shown.toStdString();

    QLabel plain(shown);
    plain.setFont(label->font());
    plain.setPalette(label->palette());
    plain.setAlignment(label->alignment());
    plain.setMargin(label->margin());
    plain.resize(label->size());
    EXPECT_EQ(drawn(label), drawn(&plain)) << "not drawn as " << shown.toStdString();
    EXPECT_EQ(ToolTipAt(label, {5, 5}), whole.toStdString());
    return shown;
}

QString ExpectItemShortenedAndWhole(QAbstractItemView* view, const QModelIndex& index) {
    const QString whole = index.data(Qt::DisplayRole).toString();
    const QRect line = view->visualRect(index);
    // The item's text margins, as Qt's styles keep them.
    const int width = line.width() - 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    EXPECT_GT(view->fontMetrics().horizontalAdvance(whole), width) << "the text fits: nothing to mark";
    const QString shown = ShortenedToWidth(whole, view->fontMetrics(), width);
    EXPECT_TRUE(marked(shown)) << shown.toStdString();

    const QImage cut = view->viewport()->grab(line).toImage();
    view->model()->setData(index, shown);
    const QImage plain = view->viewport()->grab(line).toImage();
    view->model()->setData(index, whole);
    EXPECT_EQ(cut, plain) << "not drawn as " << shown.toStdString();
    EXPECT_EQ(ToolTipAt(view->viewport(), line.center()), whole.toStdString());
    return shown;
}
