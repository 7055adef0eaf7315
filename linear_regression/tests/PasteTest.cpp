// Points pasted into the grid: from a spreadsheet or from the grid's own
// "Copiar todo", all of a block or none of it; the chart follows.

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "chart/ChartWindow.h"
#include "forms/access/Announcements.h"
#include "testing/BuildKind.h"
#include "testing/ChartOpening.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "testing/PeakMemory.h"

namespace {

using Row = std::vector<std::string>;

std::vector<Row> rows() { return GridRows(Form1->GrdPuntos); }

std::string lastAnnouncement() { return LastAnnouncement(Form1->Window()).toStdString(); }

// Each test on a fresh window over fresh data.
using RegresionPaste = FreshWindow;

TEST_F(RegresionPaste, ThreePointsPastedAreAddedAsAgregarAddsThemAndTheLineGoesThroughThem) {
    EXPECT_TRUE(
        PasteInto(Form1->GrdPuntos, "x\ty\n1\t3\n2\t5\n3\t7\n").empty());  // a spreadsheet's columns, titled
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"2", "2", "5"}, {"3", "3", "7"}, {"", "", ""}}));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(lastAnnouncement(), "Pegadas 3 filas");
    Click(Form1->btnCalcular);
    EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X + 1");
}

TEST_F(RegresionPaste, ThePasteLeavesTheEquationAsAgregarDoesAndTheChartFollows) {
    PasteInto(Form1->GrdPuntos, "0\t1\n1\t3");
    Click(Form1->btnCalcular);
    ChooseEntry(OpenMenu(Form1->GrdPuntos->Table()), "Gráfica…");
    ChartWindow* chart = FindChart(Form1->Window());
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->model().line.has_value());
    EXPECT_TRUE(PasteInto(Form1->GrdPuntos, "2\t4.5").empty());
    EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X + 1") << "shown until the next Calcular, as after an add";
    EXPECT_FALSE(rectaVigente);
    EXPECT_EQ(chart->model().points.size(), 3u);
    EXPECT_FALSE(chart->model().line.has_value()) << "the line is no longer the points'";
}

TEST_F(RegresionPaste, WhatCopiarTodoCopiedPastesBackAsTheSameTableInAFreshWindow) {
    PasteInto(Form1->GrdPuntos, "0.1\t-3\n1e-7\t2E5\n-0\t7.5");
    const std::vector<Row> before = rows();
    const std::string copied = CopyFromMenu(Form1->GrdPuntos->Table(), "Copiar todo");
    EXPECT_EQ(copied, "\t X  \t Y  \n1\t0.100000001490116\t-3\n2\t1.0000000116861E-7\t200000\n3\t0\t7.5");
    EXPECT_EQ(lastAnnouncement(), "Copiado: 3 filas");
    ReopenWindow();
    EXPECT_TRUE(PasteInto(Form1->GrdPuntos, copied).empty());
    EXPECT_EQ(rows(), before);
}

TEST_F(RegresionPaste, ABlockWithOneBadLineOrTooManyPointsIsRefusedWhole) {
    PasteInto(Form1->GrdPuntos, "1\t3");
    std::string hundred;
    for (int i = 1; i <= 100; ++i) hundred += std::to_string(i) + "\t" + std::to_string(2 * i) + "\n";
    const struct {
        std::string text;
        ModalBox box;
    } refused[] = {
        {"2\t5\n3", ErrorBox("Línea 2: No se ingresaron completamente los datos")},
        {"2\t5\n\t7", ErrorBox("Línea 2: No se ingresaron completamente los datos")},
        {"2\t5\n3\t7\n4\tcuatro", ErrorBox("Línea 3: 'cuatro' no es un valor de punto flotante válido")},
        {"\t X  \t Y  \n1\t2,5\t5",
         ErrorBox("Línea 2: '2,5' no es un valor de punto flotante válido; se espera el punto decimal: 2.5")},
        {hundred, Message("No se pueden agregar más de 100 puntos")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text.substr(0, 20));
        EXPECT_EQ(PasteInto(Form1->GrdPuntos, c.text, {Reply::Ok()}), std::vector{c.box});
        EXPECT_EQ(n, 1);
        EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"", "", ""}}));
    }
}

// 100 MB on the clipboard (as a spreadsheet's 8 million rows would put there,
// or one line of them) cannot fit 100 rows of what an edit takes: it is
// refused as too long for the table, without being copied or split, so the
// program's memory stays as it was. A block within that bound but of far too
// many rows is refused so too, holding no more of it than the table could.
TEST_F(RegresionPaste, AClipboardFarBeyondTheTableIsRefusedWithoutBeingCopied) {
    PasteInto(Form1->GrdPuntos, "1\t3");
    const struct {
        const char* what;
        std::function<QString()> text;
    } clipboards[] = {
        {"100 MB of rows", [] { return QStringLiteral("999999999\t1\r\n").repeated(100'000'000 / 12); }},
        {"one line of 100 MB", [] { return QString(100'000'000, QLatin1Char('9')) + QStringLiteral("\t1"); }},
        {"2 million short rows", [] { return QStringLiteral("1\t2\n").repeated(2'000'000); }},
    };
    for (const auto& clipboard : clipboards) {
        SCOPED_TRACE(clipboard.what);
        QApplication::clipboard()->setText(clipboard.text());
        std::vector<ModalBox> boxes;
        const std::optional<std::size_t> growth = PeakMemoryGrowth([&] {
            boxes = WithReplies({Reply::Ok()}, [] {
                QTest::keyClick(Form1->GrdPuntos->Table(), Qt::Key_V, Qt::ControlModifier);
            });
        });
        QApplication::clipboard()->clear();
        EXPECT_EQ(boxes, std::vector{Message("No se pueden agregar más de 100 puntos")});
        EXPECT_EQ(n, 1);
        EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"", "", ""}}));
        if (!Sanitized) {  // where freed memory is held back, a peak says nothing
            ASSERT_TRUE(growth.has_value()) << "the kernel's high-water mark could not be reset";
            EXPECT_LT(*growth, std::size_t{32} << 20) << "bytes more at the peak";
        }
    }
}

}  // namespace
