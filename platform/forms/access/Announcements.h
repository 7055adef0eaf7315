#pragma once
// What a screen-reader user hears of a handler's work, which a sighted user
// takes in at a glance: the results it wrote, each after its caption; the grid
// row it wrote; what it emptied; and where it left the keyboard. The controls
// note what the running handler does to them; once the handler is done, it is
// told, once, as a notification on the accessibility
// bus, which a screen reader reads out without moving the keyboard. Nothing is
// shown in the window for it. What a handler did before a message box opened
// is spoken through the box, so only what it did after its last message is
// told; a prompt speaks for nothing (a fill through prompts lists what it
// filled, or, cancelled, the list it emptied). One cut short by an error tells
// what it showed so far just before its error box opens, and adds no word
// after it.

class QString;
class QWidget;

// The notes of the handlers as they run, one inside another: begun as a
// handler starts and announced as it ends well (the boxes, below, speak for
// what it did before them). The forms call these as they run each handler
// (forms/FormEvents.h).
void BeginHandlerNotes();
void EndHandlerNotes(bool endedWell);

// What the running handler did, kept while it runs. The controls' notes go to
// the innermost one; with none (the window being built), they go nowhere.
class HandlerNotes {
public:
    HandlerNotes();
    ~HandlerNotes();
    HandlerNotes(const HandlerNotes&) = delete;
    HandlerNotes& operator=(const HandlerNotes&) = delete;

    // Announces what the handler did, in its window, if it did anything to tell.
    void AnnounceWhatItDid();

    struct Notes;
    // The notes of the innermost handler running, else nullptr.
    static Notes* Running();

private:
    Notes* notes_;
    HandlerNotes* outer_;
};

// Told by the boxes: a message box opens (its text speaks for what the
// handler did before it), an error box opens (what the handler showed before
// the error is told now, since the box does not say it).
void NotesSpokenByBox();
void TellNotesBeforeError();

// The notes the controls take.
void NoteText(QWidget* control);       // an edit's or a label's text written or emptied
void NoteRow(QWidget* grid, int row);  // a grid row written (row 0 the header row)
void NoteLines(QWidget* list);         // a list's lines written or emptied
void NoteFocus(QWidget* control);      // the keyboard given to the control
// The handler's work summed up in these words, in the control's window,
// announced instead of what the controls noted ("Pegadas 3 filas"), unless a
// box opens after it.
void NoteSummary(QWidget* control, const QString& summary);

// Tells the window's user now, as a handler's notes are told: for what the
// user does outside a handler ("Copiado: fila 1").
void Announce(QWidget* window, const QString& text);

// What the window told last (empty until it has told something).
QString LastAnnouncement(const QWidget* window);
