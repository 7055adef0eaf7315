#pragma once
// The fixture of the tests on an open chart: a window ("Alumnos", shown)
// whose chart is open with the keyboard in it, as F11 leaves it; closed
// after each test.

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "chart/ChartModel.h"
#include "chart/ChartView.h"
#include "chart/ChartWindow.h"
#include "testing/FormTesting.h"

class OpenedChart : public ::testing::Test {
protected:
    void openChart(const ChartModel& model) {
        owner.setWindowTitle("Alumnos");
        owner.resize(300, 300);
        owner.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner));
        chart = OpenChart(&owner, "Alumnos", model);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(chart));
        ASSERT_TRUE(
            ExpectSoon([this] { return chart->view()->hasFocus(); }, "the chart to have the keyboard"));
    }
    void TearDown() override {
        if (chart) chart->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget owner;
    QPointer<ChartWindow> chart;
};
