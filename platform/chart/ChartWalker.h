#pragma once
// The walk of ChartWalk.h on a chart's view: Right and Down go to the next
// element, Left and Up to the one before, Home and End to the first and the
// last. The element reached is scrolled into sight, ringed and its tooltip
// shown beside it while the view has the keyboard, and a screen reader is
// told it has the focus; and its tone is heard (ChartSound.h), under the
// speech. A key that cannot go further tells "Primero" or "Último". The view
// growing or shrinking brings it back into sight; scrolled out of sight its
// tooltip goes, and comes back with it.
//
// Space plays the chart: every element from the one reached (the first where
// none is) to the last, four a second, the walk following the sound; Shift+
// Home and Shift+End play from the one reached to the first or the last. Any
// key stops the playing there. M takes the window's sound away and gives it
// back. Escape and every other key are left to the window.

#include <QObject>
#include <optional>
#include <vector>

#include "chart/ChartLayout.h"
#include "chart/ChartModel.h"
#include "chart/ChartWalk.h"

class ChartView;
class QTimer;

class ChartWalker : public QObject {
public:
    explicit ChartWalker(ChartView* view);

    int place() const { return place_; }
    const std::vector<ChartElement>& order() const { return order_; }
    std::optional<ChartElement> current() const;

    // The view now shows its model instead of before: the walk keeps its
    // element where it is still there (KeptPlace).
    void follow(const ChartModel& before);
    // The element to ring: where the walk is, while the view has the keyboard.
    std::optional<ChartElement> ringed() const;
    // The walk goes to the element (a click on it), as a key would take it there.
    void reach(ChartElement element);

    // Plays from the element reached to the last (Space).
    void playToLast();
    bool playing() const;
    void stopPlaying();
    bool muted() const { return muted_; }
    // M: the sound off or back on, said in the window.
    void toggleMute();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveTo(int place);
    void sound() const;
    void playTowards(int last);
    void playNext();
    void playLater();  // the next element, once this one has had its time
    void bringIntoSight() const;
    void showTip() const;
    void followLater();

    ChartView* view_;
    std::vector<ChartElement> order_;
    int place_ = NoPlace;
    bool muted_ = false;
    QTimer* player_ = nullptr;  // while the chart is played; made on first use
    int playEnd_ = NoPlace;     // the element the playing stops at
};
