#pragma once
// The keyboard's walk through a chart, one element at a time, in the order its
// window lists the data: the bars as the grid's rows or the list's positions;
// on a plane its points as the program gives them, then its named segments,
// then its line; after the bars their reference (a mean); last the summary. Each element is named as hovering
// names it (TipOf), and its place is said as "3 de 30".
//
// A place is an index into WalkOrder, or NoPlace: the chart as a whole, before
// the first key and where the data are gone.

#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <vector>

#include "chart/ChartLayout.h"
#include "chart/ChartModel.h"

inline constexpr int NoPlace = -1;

// Everything drawn that has a name: every bar; every finite point, every
// finite segment with a label and the finite line; the finite reference of
// bars; the summary.
std::vector<ChartElement> WalkOrder(const ChartModel& model);

// What the element says: its tooltip, or for a segment its label and for the
// line its equation ("Recta" where it has none), for the reference its label
// and for the summary its text.
QString ElementText(const ChartModel& model, ChartElement element);

// "3 de 30", for the place 2 of 30.
QString PlaceText(int place, int count);

// Whether the layout's label is the element's: a bar's value and name, a
// point's or a segment's label.
bool IsLabelOf(const ChartLabel& label, ChartElement element);

// Where the element is drawn, in the layout's pixels: the box around its mark
// (a bar, a dot, a segment, the visible part of the line) and its labels.
QRectF ElementBox(const ChartModel& model, const ChartLayout& layout, ChartElement element);

// The outline the focus ring follows, a little way outside the element: a box
// around a bar or a point with its labels, else around the mark's own shape.
QPainterPath FocusOutline(const ChartModel& model, const ChartLayout& layout, ChartElement element);

enum class WalkStep { Next, Previous, First, Last };

// The place a step leads to among count; from NoPlace every step but Last
// leads to the first. At either end Next and Previous stay.
int Stepped(int place, int count, WalkStep step);

// Where the walk goes when the chart shows after instead of before: to the
// same element where it is still there (nearest its old place where it is
// there twice), else to the element of the same name (a number of the window
// whose value changed), else to the same place, within the new walk; NoPlace
// where after has nothing to walk.
int KeptPlace(const ChartModel& before, int place, const ChartModel& after);
