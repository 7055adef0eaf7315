#include "chart/ChartWalker.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <mutex>

#include "chart/ChartAccessible.h"
#include "chart/ChartPainter.h"
#include "chart/ChartSound.h"
#include "chart/ChartView.h"
#include "forms/access/Announcements.h"
#include "sound/TonePlayer.h"

namespace {

std::optional<WalkStep> stepFor(const QKeyEvent* key) {
    // Arrows of the keypad come with the keypad's modifier.
    if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return std::nullopt;
    switch (key->key()) {
        case Qt::Key_Right:
        case Qt::Key_Down: return WalkStep::Next;
        case Qt::Key_Left:
        case Qt::Key_Up: return WalkStep::Previous;
        case Qt::Key_Home: return WalkStep::First;
        case Qt::Key_End: return WalkStep::Last;
        default: return std::nullopt;
    }
}

enum class PlayKey { None, ToLast, ToFirst, ToEnd, Mute };

PlayKey playKeyFor(const QKeyEvent* key) {
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && key->key() == Qt::Key_Space) return PlayKey::ToLast;
    if (modifiers == Qt::NoModifier && key->key() == Qt::Key_M) return PlayKey::Mute;
    if (modifiers == Qt::ShiftModifier && key->key() == Qt::Key_Home) return PlayKey::ToFirst;
    if (modifiers == Qt::ShiftModifier && key->key() == Qt::Key_End) return PlayKey::ToEnd;
    return PlayKey::None;
}

// The window whose chart sounded last: where no sound can be played, it says
// so, once.
QPointer<QWidget>& soundingWindow() {
    static QPointer<QWidget> window;
    return window;
}

void playTone(ChartView* view, const Tone& tone) {
    static std::once_flag listening;
    std::call_once(listening, [] {
        TonePlayer::instance().whenSilent([] {
            if (QWidget* window = soundingWindow()) Announce(window, QString::fromUtf8(NoSoundText));
        });
    });
    soundingWindow() = view->window();
    TonePlayer::instance().play(tone);
}

}  // namespace

ChartWalker::ChartWalker(ChartView* view) : QObject(view), view_(view) { view->installEventFilter(this); }

std::optional<ChartElement> ChartWalker::current() const {
    if (place_ == NoPlace) return std::nullopt;
    return order_[place_];
}

void ChartWalker::follow(const ChartModel& before) {
    stopPlaying();  // what was played is not what is shown
    const std::optional<ChartElement> was = current();
    const QString said = was ? ElementText(before, *was) : QString();
    const int previous = place_;
    order_ = WalkOrder(view_->model());
    place_ = KeptPlace(before, place_, view_->model());
    TellElementsChanged(view_);
    if (!view_->hasFocus()) return;
    if (place_ != previous) {
        bringIntoSight();
        TellChartFocus(view_);
    } else if (place_ != NoPlace && ElementText(view_->model(), order_[place_]) != said) {
        TellElementRenamed(view_);
    }
    showTip();
}

std::optional<ChartElement> ChartWalker::ringed() const {
    if (!view_->hasFocus()) return std::nullopt;
    return current();
}

bool ChartWalker::eventFilter(QObject* watched, QEvent* event) {
    if (watched != view_) {
        if (watched == view_->parentWidget() && event->type() == QEvent::Resize) followLater();
        return false;
    }
    switch (event->type()) {
        case QEvent::ShortcutOverride: {
            // The walk's keys are the walk's, whatever shortcut a window holds.
            auto* key = static_cast<QKeyEvent*>(event);
            if (!playing() && !stepFor(key) && playKeyFor(key) == PlayKey::None) return false;
            event->accept();
            return true;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (playing()) {
                // Any key stops it where it is, and only stops it; the
                // repeats of the key that started it are let by.
                if (!key->isAutoRepeat()) stopPlaying();
                return true;
            }
            if (const std::optional<WalkStep> step = stepFor(key)) {
                const int to = Stepped(place_, static_cast<int>(order_.size()), *step);
                // A key that cannot go further says where the walk ends; the
                // element, unchanged, is not said again.
                if (to == place_ && place_ != NoPlace) {
                    const bool forward = *step == WalkStep::Next || *step == WalkStep::Last;
                    Announce(view_, forward ? QStringLiteral("Último") : QStringLiteral("Primero"));
                }
                moveTo(to);
                return true;
            }
            switch (playKeyFor(key)) {
                case PlayKey::ToLast:
                case PlayKey::ToEnd: playTowards(static_cast<int>(order_.size()) - 1); return true;
                case PlayKey::ToFirst: playTowards(0); return true;
                case PlayKey::Mute: toggleMute(); return true;
                case PlayKey::None: return false;
            }
            return false;
        }
        case QEvent::FocusIn:
            if (place_ != NoPlace) {
                view_->update();
                // After the view itself is said to have the keyboard, which
                // comes once this event is done.
                QPointer<ChartView> view = view_;
                QMetaObject::invokeMethod(
                    this,
                    [this, view] {
                        if (!view || !view->hasFocus()) return;
                        TellChartFocus(view);
                        showTip();
                    },
                    Qt::QueuedConnection);
            }
            return false;
        case QEvent::FocusOut:
            // The keyboard gone elsewhere stops the playing; its own menu,
            // opened over it, and the window's passing changes (the menu
            // closing) do not.
            if (playing())
                QTimer::singleShot(100, this, [this] {
                    if (!view_->hasFocus() && !QApplication::activePopupWidget()) stopPlaying();
                });
            if (place_ != NoPlace) view_->update();
            showTip();
            return false;
        case QEvent::Resize: followLater(); return false;
        case QEvent::Move:
            // Scrolled: the tip follows its element, or goes with it out of sight.
            showTip();
            return false;
        case QEvent::ParentChange:
            // The scroll area's viewport: shrunk, it may leave the element out of sight.
            if (QWidget* viewport = view_->parentWidget()) viewport->installEventFilter(this);
            return false;
        default: return false;
    }
}

// Every element moves, or the part in sight changes: the element comes back
// into sight and its tip follows, once the view and its viewport have their
// new sizes.
void ChartWalker::followLater() {
    if (place_ == NoPlace || !view_->hasFocus()) return;
    QPointer<ChartView> view = view_;
    QMetaObject::invokeMethod(
        this,
        [this, view] {
            if (!view || !view->hasFocus()) return;
            bringIntoSight();
            showTip();
        },
        Qt::QueuedConnection);
}

void ChartWalker::reach(ChartElement element) {
    const auto found = std::find(order_.begin(), order_.end(), element);
    if (found != order_.end()) moveTo(static_cast<int>(found - order_.begin()));
}

void ChartWalker::moveTo(int place) {
    const bool moved = place != place_;
    place_ = place;
    sound();  // first: nothing the step does after it delays the tone
    if (moved) {
        view_->update();
        bringIntoSight();
        TellChartFocus(view_);
    }
    showTip();
}

void ChartWalker::sound() const {
    const std::optional<ChartElement> element = current();
    if (!element || muted_) return;
    const ChartLayout layout = LayOutChart(view_->model(), QRectF(view_->rect()), view_->font());
    playTone(view_, ToneOf(view_->model(), layout, *element));
}

void ChartWalker::playToLast() { playTowards(static_cast<int>(order_.size()) - 1); }

bool ChartWalker::playing() const { return player_ && player_->isActive(); }

void ChartWalker::stopPlaying() {
    if (!playing()) return;
    player_->stop();
    TonePlayer::instance().stop();
}

// The element reached sounds at once, then each after it towards last, each
// when the one before has had its time (PlayStep).
void ChartWalker::playTowards(int last) {
    if (order_.empty()) return;
    stopPlaying();
    playEnd_ = last;
    moveTo(place_ == NoPlace ? 0 : place_);
    if (place_ == playEnd_) return;
    if (!player_) {
        player_ = new QTimer(this);
        player_->setSingleShot(true);
        player_->setTimerType(Qt::PreciseTimer);
        connect(player_, &QTimer::timeout, this, [this] { playNext(); });
    }
    playLater();
}

void ChartWalker::playNext() {
    if (place_ == NoPlace || playEnd_ == NoPlace || playEnd_ >= static_cast<int>(order_.size())) return;
    moveTo(place_ + (playEnd_ > place_ ? 1 : -1));
    if (place_ != playEnd_) playLater();
}

void ChartWalker::playLater() {
    const ChartLayout layout = LayOutChart(view_->model(), QRectF(view_->rect()), view_->font());
    const double seconds = PlayStep(ToneOf(view_->model(), layout, *current()));
    player_->start(static_cast<int>(std::lround(1000 * seconds)));
}

void ChartWalker::toggleMute() {
    muted_ = !muted_;
    if (muted_) TonePlayer::instance().stop();
    Announce(view_->window(), QString::fromUtf8(muted_ ? SoundOffText : SoundOnText));
}

// A class taller than the screen scrolls in its window: the element reached
// comes into sight with its ring and a line of the chart around it.
void ChartWalker::bringIntoSight() const {
    QWidget* viewport = view_->parentWidget();
    auto* scroll = viewport ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
    const std::optional<ChartElement> element = current();
    if (!scroll || scroll->widget() != view_ || !element) return;
    const ChartLayout layout = LayOutChart(view_->model(), QRectF(view_->rect()), view_->font());
    const QRect box = ElementBox(view_->model(), layout, *element).toAlignedRect();
    // Whole, with its ring and a line of the chart around it, above the value
    // axis pinned at the bottom (as tall as the layout's own axis row).
    const int margin = view_->fontMetrics().height();
    const QRectF band = PinnedAxisBand(layout, QRectF(0, 0, view_->width(), 1));
    const int axis = static_cast<int>(std::ceil(band.height()));
    scroll->ensureVisible(box.center().x(), box.center().y() + axis / 2, box.width() / 2 + margin,
                          box.height() / 2 + margin + axis / 2);
}

// For as long as the element has the keyboard, unless the mouse names another.
void ChartWalker::showTip() const { view_->updateTip(); }
