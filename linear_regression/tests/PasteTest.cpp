// Points pasted into the grid: from a spreadsheet or from the grid's own
// "Copiar todo", all of a block or none of it; the chart follows.

#include <QApplication>
#include <QClipboard>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "Unit1.h"
#include "chart/ChartWindow.h"
#include "forms/access/Announcements.h"
#include "testing/ChartOpening.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"

namespace {

using Row = std::vector<std::string>;

std::vector<Row> rows() { return GridRows(Form1->GrdPuntos); }

// Ctrl+V on the grid, as a user pastes, with the text on the clipboard.
std::vector<ModalBox> paste(const std::string& text, std::vector<Reply> replies = {}) {
    QApplication::clipboard()->setText(QString::fromStdString(text));
    Form1->GrdPuntos->SetFocus();
    return WithReplies(std::move(replies),
                       [] { QTest::keyClick(Form1->GrdPuntos->Table(), Qt::Key_V, Qt::ControlModifier); });
}

std::string told() { return LastAnnouncement(Form1->Window()).toStdString(); }

class RegresionPaste : public FormTest<TForm1, &Form1> {
protected:
    void SetUp() override {
        std::fill(std::begin(puntos), std::end(puntos), Punto{});
        FormTest::SetUp();
    }
};

TEST_F(RegresionPaste, ThreePointsPastedAreAddedAsAgregarAddsThemAndTheLineGoesThroughThem) {
    EXPECT_TRUE(paste("x\ty\n1\t3\n2\t5\n3\t7\n").empty());  // a spreadsheet's columns, titled
    EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"2", "2", "5"}, {"3", "3", "7"}, {"", "", ""}}));
    EXPECT_EQ(n, 3);
    EXPECT_EQ(told(), "Pegadas 3 filas");
    Click(Form1->btnCalcular);
    EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X + 1");
}

TEST_F(RegresionPaste, ThePasteLeavesTheEquationAsAgregarDoesAndTheChartFollows) {
    paste("0\t1\n1\t3");
    Click(Form1->btnCalcular);
    ChooseEntry(OpenMenu(Form1->GrdPuntos->Table()), "Gráfica…");
    ChartWindow* chart = FindChart(Form1->Window());
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(chart->model().line.has_value());
    EXPECT_TRUE(paste("2\t4.5").empty());
    EXPECT_EQ(Form1->EdEcuacion->Text(), "Y = 2 X + 1") << "shown until the next Calcular, as after an add";
    EXPECT_FALSE(rectaVigente);
    EXPECT_EQ(chart->model().points.size(), 3u);
    EXPECT_FALSE(chart->model().line.has_value()) << "the line is no longer the points'";
}

TEST_F(RegresionPaste, WhatCopiarTodoCopiedPastesBackAsTheSameTableInAFreshWindow) {
    paste("0.1\t-3\n1e-7\t2E5\n-0\t7.5");
    const std::vector<Row> before = rows();
    const std::string copied = CopyFromMenu(Form1->GrdPuntos->Table(), "Copiar todo");
    EXPECT_EQ(copied, "\t X  \t Y  \n1\t0.100000001490116\t-3\n2\t1.0000000116861E-7\t200000\n3\t0\t7.5");
    EXPECT_EQ(told(), "Copiado: 3 filas");
    ReopenWindow();
    EXPECT_TRUE(paste(copied).empty());
    EXPECT_EQ(rows(), before);
}

TEST_F(RegresionPaste, ABlockWithOneBadLineOrTooManyPointsIsRefusedWhole) {
    paste("1\t3");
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
        EXPECT_EQ(paste(c.text, {Reply::Ok()}), std::vector{c.box});
        EXPECT_EQ(n, 1);
        EXPECT_EQ(rows(), (std::vector<Row>{{"1", "1", "3"}, {"", "", ""}}));
    }
}

}  // namespace
