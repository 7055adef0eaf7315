#pragma once
// A chart's view as a screen reader meets it: a chart (a picture), named by
// its title and described by its description, whose elements (ChartWalk.h)
// are its children, each named as the window writes it and described by its
// place ("3 de 30"); the element the keyboard has reached has the focus.

class ChartView;

// Makes views of charts known to the accessibility layer; once, before the
// first view is asked for.
void MakeChartViewsAccessible();

// The walk's element has taken the focus, or where there is none the view.
void TellChartFocus(ChartView* view);
// The walk's element kept the focus under another name (its value changed).
void TellElementRenamed(ChartView* view);
// The view's elements changed: children beyond them are gone.
void TellElementsChanged(ChartView* view);
