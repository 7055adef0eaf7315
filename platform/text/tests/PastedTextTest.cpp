/*
 * Checks how pasted text becomes lines and cells, how a paste into a list is counted against its
 * room, and how a failed row check gets its line number. The splitting cases form a table run
 * through one parameterized test, which compares plain strings. Line numbers, which that
 * comparison leaves out, have a test of their own.
 */
#include <gtest/gtest.h>

#include "text/PastedText.h"

namespace {

using Cells = std::vector<std::string>;

// Drops each line's number and turns its cells into std::string, so expected values can be written
// as nested literals.
std::vector<Cells> cellsOf(const std::vector<PastedLine>& lines) {
    std::vector<Cells> all;
    for (const PastedLine& line : lines) {
        Cells cells;
        for (const AnsiString& cell : line.cells) cells.push_back(cell.str());
        all.push_back(cells);
    }
    return all;
}

// The name becomes the test's suffix, so it must be unique in the table and hold only letters,
// digits or underscores.
struct Case {
    const char* name;
    const char* text;
    std::vector<Cells> lines;
};

class Splitting : public ::testing::TestWithParam<Case> {};

TEST_P(Splitting, GivesEachLineItsCellsAsTheyAre) {
    EXPECT_EQ(cellsOf(PastedLines(GetParam().text)), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Splitting,
    ::testing::Values(Case{"Nothing", "", {}}, Case{"OneLineNoBreak", "Ana\t8.5", {{"Ana", "8.5"}}},
                      Case{"SpreadsheetEndsInABreak", "1\t3\n2\t5\n", {{"1", "3"}, {"2", "5"}}},
                      Case{"WindowsBreaks", "1\t3\r\n2\t5\r\n", {{"1", "3"}, {"2", "5"}}},
                      Case{"OldMacBreaks", "1\r2\r", {{"1"}, {"2"}}},
                      Case{"EmptyLinesInsideStay", "1\n\n2", {{"1"}, {""}, {"2"}}},
                      Case{"EmptyLinesAtTheEndGo", "1\n\n\r\n", {{"1"}}},
                      Case{"BlanksAndEmptyCellsStay", " Ana \t\t", {{" Ana ", "", ""}}},
                      Case{"HeaderOfAGridCopy",
                           "\tNombre\tNota\n1\tAna\t8,5",
                           {{"", "Nombre", "Nota"}, {"1", "Ana", "8,5"}}}),
    [](const auto& info) { return info.param.name; });

TEST(PastedLines, CountLinesAsTheTextDoesEmptyOnesIncluded) {
    const std::vector<PastedLine> lines = PastedLines("a\r\n\nb\rc");
    // An assertion that stops the test, since the next checks index up to 3. "\r\n" is one break,
    // so the empty line is 2, "b" 3 and "c" 4.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2].line, 3);
    EXPECT_EQ(lines[3].line, 4);
}

// A list's paste: each cell an item, counted all, kept only as far as the
// table has room, so that a block of far too many is never held whole.
TEST(PastedCells, KeepsAsManyAsThereIsRoomForAndCountsThemAll) {
    const PastedBlock block = PastedCells("1\t2\n\n3\n4\t5\t6\n\n", 3);
    EXPECT_EQ(block.count, 7u) << "the empty line inside is an item; those at the end are not";
    ASSERT_EQ(block.first.size(), 3u);
    EXPECT_EQ(cellsOf(block.first), (std::vector<Cells>{{"1"}, {"2"}, {""}}));
    EXPECT_EQ(block.first[2].line, 2);
    EXPECT_EQ(PastedCells("", 100).count, 0u);
    EXPECT_EQ(PastedCells("7\r\n8", 0).first.size(), 0u);
}

TEST(CheckPastedLine, NamesTheLineOfWhatARowCheckRaises) {
    try {
        // A check that raises nothing must pass through quietly; an error here would not carry the
        // "Línea 3" expected below.
        CheckPastedLine(7, [] { return 0; });
        CheckPastedLine(3, []() -> int { throw EConvertError("'x' no es un número válido"); });
        FAIL() << "nothing raised";
    } catch (const Exception& failure) {
        EXPECT_EQ(failure.Message.str(), "Línea 3: 'x' no es un número válido");
    }
}

}  // namespace
