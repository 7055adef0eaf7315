#include "chart/ChartWindow.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include "chart/ChartPlacement.h"
#include "chart/ChartSound.h"
#include "chart/ChartView.h"
#include "chart/ChartWalker.h"
#include "forms/ContextMenus.h"
#include "forms/Dialogs.h"
#include "forms/Keyboard.h"
#include "forms/Look.h"
#include "forms/QtBridge.h"
#include "forms/Unmapping.h"
#include "forms/access/Announcements.h"
#include "forms/access/WindowAccessible.h"
#include "text/Exceptions.h"

ChartWindow::ChartWindow(QWidget* owner, const AnsiString& caption)
    : QWidget(owner, Qt::Window), view_(new ChartView(this)) {
    ShowAsFrame(this);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Gráfica - ") + ToQString(caption));
    setAccessibleName(windowTitle());
    // The program's own font, as its window has it: a window takes the
    // application's, which a platform theme (qt6ct) may set after start.
    setFont(FormFont());
    // A class too long for the screen scrolls; the chart keeps the width given.
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    view_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    scroll->setWidget(view_);
    // The value axis is pinned at the bottom of what is in sight: drawn anew
    // wherever the chart has scrolled to.
    connect(scroll->verticalScrollBar(), &QScrollBar::valueChanged, view_,
            [view = view_] { view->update(); });
    scroll->setMinimumSize(view_->minimumSizeHint());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);
    view_->setFocus();
    // It goes when its owner closes; a minimised owner (a spontaneous hide) keeps it.
    if (owner) owner->installEventFilter(this);
}

const ChartModel& ChartWindow::model() const { return view_->model(); }

void ChartWindow::setModel(ChartModel model) {
    view_->setModel(std::move(model));
    // The data changed: so may the answer.
    if (question_) answerNow();
}

void ChartWindow::ask(const ChartQuestion& question) {
    if (question_) return;
    question_ = question;
    auto* row = new QHBoxLayout;
    row->setContentsMargins(8, 4, 8, 8);
    auto* caption = new QLabel(ToQString(question.caption), this);
    field_ = new QLineEdit(this);
    field_->setAccessibleName(caption->text().remove(QLatin1Char(':')).trimmed());
    caption->setBuddy(field_);
    answer_ = new QLabel(this);
    answer_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    row->addWidget(caption);
    row->addWidget(field_, 1);
    row->addWidget(answer_, 2);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
    setTabOrder(view_, field_);
    telling_ = new QTimer(this);
    telling_->setSingleShot(true);
    telling_->setInterval(400);
    connect(telling_, &QTimer::timeout, this, [this] {
        if (!answer_->text().isEmpty()) Announce(this, answer_->text());
    });
    connect(field_, &QLineEdit::textChanged, this, [this] {
        answerNow();
        telling_->start();
    });
}

// Typed text is never lost to a refusal: the answer says what is wrong.
void ChartWindow::answerNow() {
    QString text;
    try {
        text = ToQString(question_->answer(FromQString(field_->text())));
    } catch (const Exception& error) {
        text = ToQString(error.Message);
    } catch (...) {
        text.clear();
    }
    if (answer_->text() == text) return;
    answer_->setText(text);
    field_->setAccessibleDescription(text);
}

// The question's row under the chart, which the chart's own sizes leave out.
QSize ChartWindow::belowChart() const {
    return QSize(0, field_ ? layout()->itemAt(1)->sizeHint().height() : 0);
}

QSize ChartWindow::sizeHint() const { return view_->sizeHint() + belowChart(); }

QImage ChartWindow::image() const { return view_->picture(); }

void ChartWindow::copyImage() const { QApplication::clipboard()->setImage(image()); }

void ChartWindow::showContextMenu(const QPoint& at, bool fromKeyboard) {
    if (!menu_) {
        menu_ = new QMenu(this);
        QAction* copy = menu_->addAction(QStringLiteral("Copiar imagen"));
        connect(copy, &QAction::triggered, this, &ChartWindow::copyImage);
        // Space plays the chart where it has the keyboard (ChartWalker.h); the
        // key is shown beside the entry and told with it. Held by the menu
        // alone, the key never fires it: it stays the walk's, and Space in
        // the open menu still takes its current entry.
        QAction* listen = menu_->addAction(QStringLiteral("Escuchar la gráfica"));
        listen->setShortcut(QKeySequence(Qt::Key_Space));
        listen->setShortcutVisibleInContextMenu(true);
        connect(listen, &QAction::triggered, this, [this] {
            QTimer::singleShot(0, view_, [this] {
                // The keyboard back on the chart first: any key must stop it.
                activateWindow();
                view_->setFocus(Qt::PopupFocusReason);
                view_->walker().playToLast();
            });
        });
    }
    PopUpMenu(menu_, mapToGlobal(at), fromKeyboard);
}

void ChartWindow::contextMenuEvent(QContextMenuEvent* event) {
    // From the keyboard the position is the focus widget's middle.
    showContextMenu(mapFromGlobal(event->globalPos()), event->reason() == QContextMenuEvent::Keyboard);
    event->accept();
}

void ChartWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        ShowMessage(FromQString(ChartHelpText()));
        return;
    }
    if (IsContextMenuKey(event)) {
        const QWidget* shown = view_->parentWidget();  // the part of the chart in sight
        showContextMenu(shown->mapTo(this, shown->rect().center()), true);
        return;
    }
    QWidget::keyPressEvent(event);
}

bool ChartWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::Hide && !event->spontaneous()) close();
    return QWidget::eventFilter(watched, event);
}

void ChartWindow::closeEvent(QCloseEvent* event) {
    closed_ = true;
    QWidget::closeEvent(event);
    giveKeyboardBack();
    UnmapBeforeClosing(this);
}

void ChartWindow::returnKeyboardTo(QWidget* control) {
    if (control && control->window() == parentWidget()) keyboardReturnsTo_ = control;
}

// Without a window manager the keyboard would go to the screen's root once the
// chart is gone, and a window manager may hand it to another program: the
// owner asks for it back, with the focus where it was. A chart closed while
// another window had the keyboard leaves it there.
void ChartWindow::giveKeyboardBack() {
    auto* owner = parentWidget();
    if (!owner || !owner->isVisible() || !isActiveWindow()) return;
    ReturnKeyboard(owner, keyboardReturnsTo_);
}

// Beside the owner, where the compositor lets a program choose; a Wayland
// compositor places windows itself, and is only told the size. The chart's
// frame is taken to be as wide as the owner's.
void ChartWindow::placeBeside(QWidget* owner) {
    QScreen* screen = owner ? owner->screen() : this->screen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(), view_->sizeHint());
    if (!owner || OnWayland()) {
        resize(sizeHint().boundedTo(available.size()));
        return;
    }
    const QRect frame = owner->frameGeometry();
    const QRect inner = owner->geometry();
    const QSize border = frame.size() - inner.size();
    // Placed at the usual size, then as tall as a class's rows need; where
    // there is no room beside the owner, over what it leaves empty. The
    // question's row comes on top of the chart's own size.
    const QSize around = border + belowChart();
    const QRect outer = PlaceChart(frame, inner, OwnerControls(owner), view_->defaultSize() + around,
                                   view_->minimumSizeHint() + around,
                                   view_->sizeHint().height() + around.height(), available);
    move(outer.topLeft());
    resize(outer.size() - border);
}

std::vector<QRect> OwnerControls(const QWidget* owner) {
    std::vector<QRect> controls;
    for (const QWidget* child : owner->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!child->isWindow() && child->isVisibleTo(owner)) controls.push_back(child->geometry());
    return controls;
}

ChartWindow* FindChart(QWidget* owner) {
    if (!owner) return nullptr;
    // A closed window lingers until its deferred deletion; it does not count.
    // dynamic_cast: the chart classes carry no meta-object of their own, so
    // qobject_cast would take any widget for a ChartWindow.
    for (QObject* child : owner->children())
        if (auto* window = dynamic_cast<ChartWindow*>(child); window && !window->closed()) return window;
    return nullptr;
}

ChartWindow* OpenChart(QWidget* owner, const AnsiString& caption, ChartModel model,
                       const std::optional<ChartQuestion>& question) {
    ChartWindow* window = FindChart(owner);
    const bool fresh = !window;
    if (fresh) window = new ChartWindow(owner, caption);
    if (fresh && question) window->ask(*question);
    window->returnKeyboardTo(QApplication::focusWidget());
    window->setModel(std::move(model));
    // Placed once its data are in: a class across opens as tall as its rows.
    if (fresh) window->placeBeside(owner);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
