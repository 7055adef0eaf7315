// Numbers pasted into the list, one per line or per cell, appended as
// Insertar at the end appends one, all of a block or none of it; and what a
// screen reader hears of a fill through the prompts.

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QTest>
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Unit1.h"
#include "WindowSupport.h"
#include "forms/access/Announcements.h"
#include "testing/BuildKind.h"
#include "testing/ContextMenuTesting.h"
#include "testing/FormTesting.h"
#include "testing/PeakMemory.h"
#include "text/DecimalSeparatorScope.h"

namespace {

using Items = std::vector<std::string>;

Items items() {
    Items shown;
    for (int i = 0; i < Form1->LstNum->Items()->Count(); ++i)
        shown.push_back(Form1->LstNum->Items()->Strings(i).str());
    return shown;
}

std::vector<ModalBox> fill(const std::vector<std::string>& answers) {
    TypeInto(Form1->edN, std::to_string(answers.size()));
    std::vector<Reply> replies;
    for (const std::string& answer : answers) replies.push_back(Reply::Type(answer));
    return WithReplies(replies, [] { Click(Form1->btnIngresar); });
}

std::string lastAnnouncement() { return LastAnnouncement(Form1->Window()).toStdString(); }

// Each test on a fresh window over fresh data.
using ArregloPaste = FreshWindow;

TEST_F(ArregloPaste, NumbersOnePerLineOrPerCellAreAppendedAfterTheElementsInUse) {
    fill({"1", "2"});
    datos[2] = 99;  // beyond the count: overwritten, as Insertar at the end overwrites it
    EXPECT_TRUE(PasteInto(Form1->LstNum, "3\t4\n0.1\n").empty());
    EXPECT_EQ(items(), (Items{"1", "2", "3", "4", "0.100000001490116"}));
    EXPECT_EQ(n, 5);
    EXPECT_EQ(datos[4], 0.1f);
    EXPECT_EQ(lastAnnouncement(), "Pegadas 3 líneas");
    EXPECT_EQ(Form1->edN->Text(), "2") << "as after Insertar, the count typed stays";
}

TEST_F(ArregloPaste, ABlockWithOneBadNumberOrTooManyIsRefusedWhole) {
    PasteInto(Form1->LstNum, "1\n2");
    std::string ninetyNine;
    for (int i = 0; i < 99; ++i) ninetyNine += "7\n";
    const struct {
        std::string text;
        ModalBox box;
    } refused[] = {
        {"3\n4\tx", ErrorBox("Línea 2: 'x' no es un valor de punto flotante válido")},
        {"3\n\n4", ErrorBox("Línea 2: '' no es un valor de punto flotante válido")},
        {"3\t\t4", ErrorBox("Línea 1: '' no es un valor de punto flotante válido")},
        {ninetyNine, Message("No se pueden insertar más de 100 elementos")},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.text.substr(0, 10));
        EXPECT_EQ(PasteInto(Form1->LstNum, c.text, {Reply::Ok()}), std::vector{c.box});
        EXPECT_EQ(items(), (Items{"1", "2"}));
        EXPECT_EQ(n, 2);
    }
}

TEST_F(ArregloPaste, WhatCopiarTodoCopiedPastesBackAsTheSameListInAFreshWindow) {
    fill({"5", "-1", "8.3"});
    const Items before = items();
    const std::string copied = CopyFromMenu(Form1->LstNum->List(), "Copiar todo");
    EXPECT_EQ(lastAnnouncement(), "Copiado: 3 líneas");
    ReopenWindow();
    n = 0;
    QApplication::clipboard()->setText(QString::fromStdString(copied));
    ChooseEntry(OpenMenu(Form1->LstNum->List(), MenuWay::MenuKey), "Pegar líneas");
    EXPECT_EQ(items(), before);
}

TEST_F(ArregloPaste, AFillThatEndsWellIsHeardAsOrdenarIs) {
    fill({"9", "1", "5"});
    EXPECT_EQ(lastAnnouncement(), "Elementos: 9; 1; 5");
    Click(Form1->brnOrdenar);
    EXPECT_EQ(lastAnnouncement(), "Elementos: 1; 5; 9");
}

// The values apart by a semicolon, which no decimal separator is.
TEST_F(ArregloPaste, AFillIsHeardWithItsValuesApartWhateverTheDecimalSeparator) {
    for (const char* separator : {".", ","}) {
        DecimalSeparatorScope scope(separator);
        fill({"4", "-2", std::string("7") + separator + "5"});
        EXPECT_EQ(lastAnnouncement(), std::string("Elementos: 4; -2; 7") + separator + "5") << separator;
    }
}

// A fill cut short tells what the list shows just before its error box
// opens, and nothing after it: the list emptied where the first prompt was
// cancelled, the elements stored before a bad one.
TEST_F(ArregloPaste, AFillCutShortTellsWhatTheListShowsBeforeItsErrorBox) {
    struct Case {
        const char* what;
        std::vector<Reply> replies;
        std::string told;
    };
    const Case cases[] = {
        {"Escape in the first prompt", {Reply::Cancel(), Reply::Ok()}, "Vaciado: Elementos"},
        {"a bad second element", {Reply::Type("4"), Reply::Type("x"), Reply::Ok()}, "Elementos: 4"},
    };
    for (const Case& c : cases) {
        fill({"9", "1", "5"});
        TypeInto(Form1->edN, "2");
        const std::vector<ModalBox> boxes = WithReplies(c.replies, [] { Click(Form1->btnIngresar); });
        ASSERT_FALSE(boxes.empty()) << c.what;
        EXPECT_EQ(boxes.back().kind, ModalBox::Kind::Error) << c.what;
        EXPECT_EQ(lastAnnouncement(), c.told) << c.what;
    }
}

// 100 MB of numbers on the clipboard cannot be 100 elements: refused as too
// many, without being copied or split, so the program's memory stays as it was.
TEST_F(ArregloPaste, AClipboardFarBeyondTheArrayIsRefusedWithoutBeingCopied) {
    PasteInto(Form1->LstNum, "1\n2");
    QApplication::clipboard()->setText(QStringLiteral("12345678\t9\n").repeated(100'000'000 / 11));
    std::vector<ModalBox> boxes;
    const std::optional<std::size_t> growth = PeakMemoryGrowth([&] {
        boxes = WithReplies({Reply::Ok()},
                            [] { QTest::keyClick(Form1->LstNum->List(), Qt::Key_V, Qt::ControlModifier); });
    });
    QApplication::clipboard()->clear();
    EXPECT_EQ(boxes, std::vector{Message("No se pueden insertar más de 100 elementos")});
    EXPECT_EQ(items(), (Items{"1", "2"}));
    EXPECT_EQ(n, 2);
    if (!Sanitized) {  // where freed memory is held back, a peak says nothing
        ASSERT_TRUE(growth.has_value()) << "the kernel's high-water mark could not be reset";
        EXPECT_LT(*growth, std::size_t{32} << 20) << "bytes more at the peak";
    }
}

}  // namespace
