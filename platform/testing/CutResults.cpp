#include "testing/CutResults.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "forms/Edit.h"
#include "testing/FormTesting.h"

namespace {

// Where the edit draws its text, inside its frame.
QRect contents(QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    return edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
}

// Pixels of another shade than the background in the columns [from, to] of the area.
int inkBetween(QLineEdit* edit, int from, int to) {
    const QImage image = edit->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QRect area = contents(edit).intersected(image.rect());
    const int background = qGray(image.pixel(area.right(), area.top()));
    int ink = 0;
    for (int x = std::max(from, area.left()); x <= std::min(to, area.right()); ++x)
        for (int y = area.top(); y <= area.bottom(); ++y) ink += qGray(image.pixel(x, y)) != background;
    return ink;
}

}  // namespace

void ExpectCutMarkedAndWhole(TEdit* result) {
    QLineEdit* edit = result->LineEdit();
    const QString whole = edit->text();
    const QRect area = contents(edit);
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(whole), area.width()) << "the text fits: nothing to mark";
    const int right = area.right();
    const int ellipsis = edit->fontMetrics().horizontalAdvance(QChar(0x2026));

    edit->clearFocus();
    EXPECT_EQ(edit->cursorPosition(), 0) << "the beginning is what shows";
    EXPECT_EQ(inkBetween(edit, right - 2, right), 0) << "the text runs into the edge";
    EXPECT_GT(inkBetween(edit, right - 2 * ellipsis - 4, right - 3), 0) << "no ellipsis before the edge";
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
    EXPECT_GT(inkBetween(edit, right - 2 * ellipsis, right), 0);
    QTest::keyClick(edit, Qt::Key_Backspace);
    EXPECT_EQ(edit->text(), whole);

    edit->clearFocus();
    EXPECT_EQ(edit->cursorPosition(), 0) << "left, it shows its beginning again";
    EXPECT_EQ(inkBetween(edit, right - 2, right), 0) << "left, the text runs into the edge";
}
