#pragma once
// What the bus guard does with a call before Qt's bridge sees it, for every
// interface the bridge serves (Accessible, Application, Component, Action,
// Value, Table, Table cell, Selection, Text, EditableText and the properties
// of them all). Qt's bridge reads an index or an offset as given: a cell out
// of range is a null pointer it follows (the program ends), a child out of
// range a warning on stderr; some calls it never answers at all (the client
// waits out its 25 s). Here every index is checked against its count, in time
// that does not depend on it, before the bridge is asked; what it would never
// answer is answered.

#include <QDBusMessage>
#include <QString>

struct BusVerdict {
    enum Kind {
        PassOn,          // the bridge answers it
        Answered,        // reply is the answer (or the refusal) to send
        PassOnThenReply  // the bridge acts on it but never replies: reply follows
    };
    Kind kind = PassOn;
    QDBusMessage reply;
};

// The verdict on a call to the bridge's objects; service is the program's
// name on the bus (the null reference names it, as Qt's do).
BusVerdict JudgeBusCall(const QDBusMessage& call, const QString& service);

// The object a path of the bridge names, or none (the application's root too).
class QAccessibleInterface;
QAccessibleInterface* AccessibleOnPath(const QString& path);
