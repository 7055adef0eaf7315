#include "forms/access/Announcements.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleObject>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QStringList>
#include <QTableWidget>
#include <algorithm>
#include <memory>
#include <vector>

#include "forms/access/Captions.h"
#include "forms/access/DataRows.h"

namespace {

constexpr const char* AnnouncementProperty = "lastAnnouncement";
constexpr int ListedLines = 10;  // a longer list is told by its first lines and its count
// Between the values of a spoken list, as a chart's description has it: a
// comma would run into a decimal comma ("4, -2, 7,5").
constexpr const char* ValueSeparator = "; ";

HandlerNotes* current = nullptr;

// What a screen reader calls the control.
QString nameOf(const QWidget* control) {
    if (!control->accessibleName().isEmpty()) return control->accessibleName();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return WithoutAccelerator(button->text());
    return {};
}

// The caption of a value: an edit's name, a result label's description.
QString captionOf(const QWidget* control) {
    if (qobject_cast<const QLabel*>(control)) return control->accessibleDescription();
    return nameOf(control);
}

QString textOf(const QWidget* control) {
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    return {};
}

// The group box a control stands in, by its title; empty outside one.
QString groupOf(const QWidget* control) {
    auto* box = qobject_cast<const QGroupBox*>(control->parentWidget());
    return box ? WithoutAccelerator(box->title()) : QString();
}

// Where a control stands, as a reader walking the window meets it: its group
// box, then its own name.
QString placeOf(const QWidget* control, const QString& name) {
    const QString group = groupOf(control);
    return group.isEmpty() ? name : name.isEmpty() ? group : group + ", " + name;
}

// What was emptied, told by the group box it stands in, as the window shows
// it, else by its own name.
QString areaOf(const QWidget* control, const QString& name) {
    const QString group = groupOf(control);
    return group.isEmpty() ? name : group;
}

// "fila 1: Nombre Ana; Nota 8.5": each cell after its column's header.
QString rowText(const QTableWidget* table, int row) {
    QStringList cells;
    for (int c = 0; c < table->columnCount(); ++c) {
        const QTableWidgetItem* item = table->item(row - 1, c);
        if (!item || item->text().isEmpty()) continue;
        const QTableWidgetItem* header = table->horizontalHeaderItem(c);
        const QString title = header ? header->text().trimmed() : QString();
        cells << (title.isEmpty() ? item->text() : title + " " + item->text());
    }
    return QStringLiteral("fila %1: %2").arg(row).arg(cells.join(ValueSeparator));
}

// A notification is an object of its own, the window's child but none of its
// controls (a reader walking the window never meets it), named by what it
// tells, and showing from the moment it is sent.
class Notice : public QObject {
public:
    Notice(QObject* window, QString text) : QObject(window), text(std::move(text)) {}
    const QString text;
};

class NoticeAccessible : public QAccessibleObject {
public:
    explicit NoticeAccessible(Notice* notice) : QAccessibleObject(notice) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(object()->parent());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<Notice*>(object())->text : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
};

// Each notification is a new object, so no reader holds an old text for it;
// the one before goes.
void notify(QWidget* window, const QString& text) {
    window->setProperty(AnnouncementProperty, text);
    if (!QAccessible::isActive()) return;
    std::vector<Notice*> old;
    for (QObject* child : window->children())
        if (auto* notice = dynamic_cast<Notice*>(child)) old.push_back(notice);
    for (Notice* notice : old) delete notice;
    auto* notice = new Notice(window, text);
    auto* accessible = new NoticeAccessible(notice);
    QAccessible::registerAccessibleInterface(accessible);
    QAccessibleEvent shown(accessible, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

}  // namespace

// What was noted, in the order first noted; each control once.
struct HandlerNotes::Notes {
    enum class Kind { Text, Grid, List };
    struct Entry {
        Kind kind;
        QPointer<QWidget> control;
        std::vector<int> rows = {};
    };

    Entry& entry(Kind kind, QWidget* control) {
        auto found = std::find_if(entries.begin(), entries.end(),
                                  [control](const Entry& e) { return e.control == control; });
        if (found != entries.end()) return *found;
        entries.push_back({kind, control});
        return entries.back();
    }

    QString text() const;

    // A box speaks for what was noted before it.
    void forgetBeforeBox() {
        entries.clear();
        focus = nullptr;
        summary.clear();
    }

    std::vector<Entry> entries;
    QPointer<QWidget> focus;
    QString summary;
    QPointer<QWidget> summaryWindow;
};

// The results, in one breath, and the rows and lines written, their values
// apart by ValueSeparator; what was emptied only when nothing was written (the
// fields an add empties are not news); then where the keyboard is.
QString HandlerNotes::Notes::text() const {
    if (!summary.isEmpty()) return summary;
    QStringList results;
    QStringList written;
    QStringList emptied;
    for (const Entry& e : entries) {
        QWidget* control = e.control;
        if (!control) continue;
        if (e.kind == Kind::Text) {
            const QString caption = captionOf(control);
            const QString shown = textOf(control);
            if (!shown.isEmpty())
                results << (caption.isEmpty() ? shown : caption + ": " + shown);
            else if (!caption.isEmpty())
                emptied << areaOf(control, caption);
        } else if (e.kind == Kind::Grid) {
            auto* table = static_cast<QTableWidget*>(control);
            std::vector<int> rows;
            for (int row : e.rows)
                if (IsDataRow(table, row)) rows.push_back(row);
            const QString name = nameOf(table);
            if (rows.size() == 1)
                written << name + ", " + rowText(table, rows.front());
            else if (rows.size() > 1)
                written << QStringLiteral("%1, %2 filas; %3")
                               .arg(name)
                               .arg(rows.size())
                               .arg(rowText(table, rows.front()));
            else if (DataRowCount(table) == 0)
                emptied << areaOf(table, name);
        } else {
            auto* list = static_cast<QListWidget*>(control);
            if (list->count() == 0) {
                emptied << areaOf(list, nameOf(list));
                continue;
            }
            QStringList lines;
            for (int i = 0; i < std::min(list->count(), ListedLines); ++i) lines << list->item(i)->text();
            if (list->count() > ListedLines)
                lines << QStringLiteral("y %1 más").arg(list->count() - ListedLines);
            written << nameOf(list) + ": " + lines.join(ValueSeparator);
        }
    }
    QStringList parts;
    if (!results.isEmpty()) parts << results.join(ValueSeparator);
    parts << written;
    emptied.removeDuplicates();
    if (parts.isEmpty() && !emptied.isEmpty()) parts << "Vaciado: " + emptied.join(", ");
    if (focus) parts << "Foco en " + placeOf(focus, nameOf(focus));
    return parts.join(". ");
}

HandlerNotes::HandlerNotes() : notes_(new Notes), outer_(current) { current = this; }

HandlerNotes::~HandlerNotes() {
    current = outer_;
    delete notes_;
}

void HandlerNotes::AnnounceWhatItDid() {
    QWidget* window = notes_->summaryWindow ? notes_->summaryWindow.data()
                      : notes_->focus       ? notes_->focus->window()
                                            : nullptr;
    for (const Notes::Entry& e : notes_->entries)
        if (!window && e.control) window = e.control->window();
    const QString text = notes_->text();
    if (window && !text.isEmpty()) notify(window, text);
}

HandlerNotes::Notes* HandlerNotes::Running() { return current ? current->notes_ : nullptr; }

void NoteText(QWidget* control) {
    if (auto* notes = HandlerNotes::Running()) notes->entry(HandlerNotes::Notes::Kind::Text, control);
}

void NoteRow(QWidget* grid, int row) {
    auto* notes = HandlerNotes::Running();
    if (!notes) return;
    std::vector<int>& rows = notes->entry(HandlerNotes::Notes::Kind::Grid, grid).rows;
    if (std::find(rows.begin(), rows.end(), row) == rows.end()) rows.push_back(row);
}

void NoteLines(QWidget* list) {
    if (auto* notes = HandlerNotes::Running()) notes->entry(HandlerNotes::Notes::Kind::List, list);
}

void NoteFocus(QWidget* control) {
    if (auto* notes = HandlerNotes::Running()) notes->focus = control;
}

namespace {

// The notes of the handlers running, the innermost last.
std::vector<std::unique_ptr<HandlerNotes>>& runningNotes() {
    static std::vector<std::unique_ptr<HandlerNotes>> running;
    return running;
}

}  // namespace

void BeginHandlerNotes() { runningNotes().push_back(std::make_unique<HandlerNotes>()); }

void EndHandlerNotes(bool endedWell) {
    if (runningNotes().empty()) return;
    const std::unique_ptr<HandlerNotes> notes = std::move(runningNotes().back());
    runningNotes().pop_back();
    if (endedWell) notes->AnnounceWhatItDid();
}

void NotesSpokenByBox() {
    if (auto* notes = HandlerNotes::Running()) notes->forgetBeforeBox();
}

void TellNotesBeforeError() {
    if (!current) return;
    current->AnnounceWhatItDid();
    HandlerNotes::Running()->forgetBeforeBox();
}

void NoteSummary(QWidget* window, const QString& summary) {
    if (auto* notes = HandlerNotes::Running()) {
        notes->summary = summary;
        notes->summaryWindow = window->window();
    }
}

void Announce(QWidget* window, const QString& text) {
    if (window && !text.isEmpty()) notify(window->window(), text);
}

QString LastAnnouncement(const QWidget* window) { return window->property(AnnouncementProperty).toString(); }
