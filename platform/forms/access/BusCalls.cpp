#include "forms/access/BusCalls.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QHash>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>

#include "forms/access/TextAccessible.h"

namespace {

const QString Atspi = QStringLiteral("org.a11y.atspi.");
const QString Properties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString NullPath = QStringLiteral("/org/a11y/atspi/null");

// An object as the bus names it: the program's name and a path.
struct ObjectReference {
    QString service;
    QDBusObjectPath path;
};

QDBusArgument& operator<<(QDBusArgument& out, const ObjectReference& reference) {
    out.beginStructure();
    out << reference.service << reference.path;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, ObjectReference& reference) {
    in.beginStructure();
    in >> reference.service >> reference.path;
    in.endStructure();
    return in;
}

// A piece of text inside a box, as Text.GetBoundedRanges answers it.
struct TextRange {
    int start = 0;
    int end = 0;
    QString text;
    QDBusVariant value;
};

QDBusArgument& operator<<(QDBusArgument& out, const TextRange& range) {
    out.beginStructure();
    out << range.start << range.end << range.text << range.value;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, TextRange& range) {
    in.beginStructure();
    in >> range.start >> range.end >> range.text >> range.value;
    in.endStructure();
    return in;
}

}  // namespace

Q_DECLARE_METATYPE(ObjectReference)
Q_DECLARE_METATYPE(TextRange)

namespace {

void registerTypes() {
    static const bool registered = [] {
        qDBusRegisterMetaType<ObjectReference>();
        qDBusRegisterMetaType<TextRange>();
        qDBusRegisterMetaType<QList<TextRange>>();
        return true;
    }();
    (void)registered;
}

BusVerdict answered(const QDBusMessage& reply) { return {BusVerdict::Answered, reply}; }

BusVerdict refused(const QDBusMessage& call, const QString& why) {
    return answered(call.createErrorReply(QDBusError::InvalidArgs, why));
}

BusVerdict outOfRange(const QDBusMessage& call) {
    return refused(call, QStringLiteral("Index out of range"));
}

BusVerdict notSupported(const QDBusMessage& call) {
    return answered(call.createErrorReply(QDBusError::NotSupported, QStringLiteral("Not supported here")));
}

BusVerdict nullReference(const QDBusMessage& call, const QString& service) {
    registerTypes();
    return answered(
        call.createReply(QVariant::fromValue(ObjectReference{service, QDBusObjectPath(NullPath)})));
}

bool inside(qint64 index, qint64 count) { return index >= 0 && index < count; }

// The calls' arguments as the bridge reads them: a missing or mistyped one
// reads as 0, as in Qt's.
struct Arguments {
    QList<QVariant> list;
    int integer(int i) const { return i < list.size() ? list[i].toInt() : 0; }
    uint unsignedInteger(int i) const { return i < list.size() ? list[i].toUInt() : 0; }
    QString string(int i) const { return i < list.size() ? list[i].toString() : QString(); }
};

// Screen, window or parent: what the bridge knows how to translate.
bool isCoordinateType(uint type) { return type <= 2; }

// The actions the bridge offers for an object: its own and, for a value, a
// step up and down (as Qt's bridge adds them).
qsizetype actionCount(QAccessibleInterface* accessible) {
    QStringList names;
    if (QAccessibleActionInterface* actions = accessible->actionInterface()) names = actions->actionNames();
    if (accessible->valueInterface()) {
        if (!names.contains(QAccessibleActionInterface::increaseAction()))
            names << QAccessibleActionInterface::increaseAction();
        if (!names.contains(QAccessibleActionInterface::decreaseAction()))
            names << QAccessibleActionInterface::decreaseAction();
    }
    return names.size();
}

BusVerdict judgeTable(const QDBusMessage& call, const QString& member, const Arguments& args,
                      QAccessibleInterface* accessible, const QString& service) {
    // Qt's bridge takes a cell for a table here, and reads it as one.
    QAccessibleTableInterface* table = accessible->tableInterface();
    if (!table) return notSupported(call);
    const int rows = table->rowCount();
    const int columns = table->columnCount();
    const int a = args.integer(0);
    const int b = args.integer(1);
    const bool cell = inside(a, rows) && inside(b, columns);
    static const QStringList byCell = {"GetAccessibleAt", "GetIndexAt", "GetRowExtentAt", "GetColumnExtentAt",
                                       "IsSelected"};
    static const QStringList byRow = {"GetRowDescription", "IsRowSelected", "AddRowSelection",
                                      "RemoveRowSelection"};
    static const QStringList byColumn = {"GetColumnDescription", "IsColumnSelected", "AddColumnSelection",
                                         "RemoveColumnSelection"};
    if (byCell.contains(member)) return cell ? BusVerdict{} : outOfRange(call);
    if (byRow.contains(member)) return inside(a, rows) ? BusVerdict{} : outOfRange(call);
    if (byColumn.contains(member)) return inside(a, columns) ? BusVerdict{} : outOfRange(call);
    // The header of a row is found through its first cell, of a column
    // through its first row's: a table with no such cell has none to give.
    if (member == QLatin1String("GetRowHeader")) {
        if (!inside(a, rows)) return outOfRange(call);
        return columns > 0 ? BusVerdict{} : nullReference(call, service);
    }
    if (member == QLatin1String("GetColumnHeader")) {
        if (!inside(a, columns)) return outOfRange(call);
        return rows > 0 ? BusVerdict{} : nullReference(call, service);
    }
    // Indices of the table's children (the headers among them), and its
    // cells counted row after row.
    if (member == QLatin1String("GetRowAtIndex") || member == QLatin1String("GetColumnAtIndex"))
        return inside(a, accessible->childCount()) && columns > 0 ? BusVerdict{} : outOfRange(call);
    if (member == QLatin1String("GetRowColumnExtentsAtIndex"))
        return inside(a, qint64(rows) * columns) ? BusVerdict{} : outOfRange(call);
    return {};
}

BusVerdict judgeText(const QDBusMessage& call, const QString& member, const Arguments& args,
                     QAccessibleInterface* accessible) {
    QAccessibleTextInterface* text = accessible->textInterface();
    if (!text) return notSupported(call);
    // Qt's bridge never answers this one; no piece of our texts is bounded
    // by a box of its own, so none is.
    if (member == QLatin1String("GetBoundedRanges")) {
        registerTypes();
        return answered(call.createReply(QVariant::fromValue(QList<TextRange>())));
    }
    // The newer call of the bus for a piece at an offset, by its granularity
    // (character, word, sentence, line, paragraph), which Qt's bridge does not
    // know: answered as the piece at the offset of that boundary.
    if (member == QLatin1String("GetStringAtOffset")) {
        static const QAccessible::TextBoundaryType boundaries[] = {
            QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
            QAccessible::LineBoundary, QAccessible::ParagraphBoundary};
        const uint granularity = args.unsignedInteger(1);
        if (granularity > 4) return refused(call, QStringLiteral("Unknown granularity"));
        int offset = args.integer(0);
        if (!dynamic_cast<WholeTextInterface*>(text) && (offset < 0 || offset > text->characterCount()))
            return outOfRange(call);
        int start = -1;
        int end = -1;
        const QString piece = text->textAtOffset(offset, boundaries[granularity], &start, &end);
        return answered(call.createReply(QList<QVariant>{piece, start, end}));
    }
    // Ours clamp every offset themselves; Qt's own are held to their text.
    if (dynamic_cast<WholeTextInterface*>(text)) return {};
    const int count = text->characterCount();
    const auto offset = [&](int i) {
        const int value = args.integer(i);
        return value >= 0 && value <= count;
    };
    static const QStringList oneOffset = {"GetTextBeforeOffset",  "GetTextAtOffset", "GetTextAfterOffset",
                                          "GetCharacterAtOffset", "GetAttributes",   "GetAttributeValue",
                                          "GetAttributeRun",      "SetCaretOffset"};
    if (oneOffset.contains(member)) {
        if (member.startsWith(QLatin1String("GetText")) && args.unsignedInteger(1) > 6)
            return refused(call, QStringLiteral("Unknown boundary"));
        return offset(0) ? BusVerdict{} : outOfRange(call);
    }
    if (member == QLatin1String("GetCharacterExtents"))
        return !offset(0) ? outOfRange(call)
               : isCoordinateType(args.unsignedInteger(1))
                   ? BusVerdict{}
                   : refused(call, QStringLiteral("Unknown coordinate type"));
    if (member == QLatin1String("GetOffsetAtPoint"))
        return isCoordinateType(args.unsignedInteger(2))
                   ? BusVerdict{}
                   : refused(call, QStringLiteral("Unknown coordinate type"));
    if (member == QLatin1String("GetText"))
        return offset(0) && (offset(1) || args.integer(1) == -1) ? BusVerdict{} : outOfRange(call);
    if (member == QLatin1String("GetSelection") || member == QLatin1String("RemoveSelection"))
        return inside(args.integer(0), text->selectionCount()) ? BusVerdict{} : outOfRange(call);
    return {};
}

BusVerdict judgeEditable(const QDBusMessage& call, const QString& member, const Arguments& args,
                         QAccessibleInterface* accessible) {
    // Without an editable text of its own, Qt's bridge would write the
    // object's value through its name (a grid's cell, a button), past what
    // the program checks, padded out to any offset asked.
    QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
    QAccessibleTextInterface* text = accessible->textInterface();
    // Ours clamp every offset; an insertion into one not editable (a result)
    // is answered false by the guard, as it always was.
    if (dynamic_cast<WholeTextInterface*>(text))
        return editable || member == QLatin1String("InsertText") ? BusVerdict{} : notSupported(call);
    if (!editable || !text) return notSupported(call);
    const int count = text->characterCount();
    const auto offset = [&](int i) {
        const int value = args.integer(i);
        return (value >= 0 && value <= count) || value == -1;
    };
    if (member == QLatin1String("CopyText") || member == QLatin1String("CutText") ||
        member == QLatin1String("DeleteText"))
        return offset(0) && offset(1) ? BusVerdict{} : outOfRange(call);
    if (member == QLatin1String("PasteText"))
        return offset(0) && args.integer(0) != -1 ? BusVerdict{} : outOfRange(call);
    return {};
}

BusVerdict judgeSelection(const QDBusMessage& call, const QString& member, const Arguments& args,
                          QAccessibleInterface* accessible) {
    // Of the children, or of those selected, which are no more than them.
    static const QStringList byChild = {"GetSelectedChild", "SelectChild", "DeselectSelectedChild",
                                        "IsChildSelected", "DeselectChild"};
    if (byChild.contains(member) && !inside(args.integer(0), accessible->childCount()))
        return outOfRange(call);
    return {};
}

// Whether the first count arguments are strings (an interface's name, a
// property's), as the bus defines them.
bool stringsFirst(const Arguments& args, int count) {
    if (args.list.size() < count) return false;
    for (int i = 0; i < count; ++i)
        if (args.list[i].userType() != QMetaType::QString) return false;
    return true;
}

// Properties: only those the bus defines are read, as the bridge would read a
// name it does not know as a call of that name (with the property's own
// arguments for its indices); the two it lets a client write are written.
BusVerdict judgeProperty(const QDBusMessage& call, const Arguments& args, QAccessibleInterface* accessible) {
    const QString& member = call.member();
    const QString interface = args.string(0);
    const QString name = args.string(1);
    if (member == QLatin1String("GetAll")) return notSupported(call);
    if (member == QLatin1String("Set")) {
        if (!stringsFirst(args, 2) || args.list.size() != 3 ||
            args.list[2].userType() != qMetaTypeId<QDBusVariant>())
            return refused(call, QStringLiteral("Wrong arguments"));
        // The registry gives the application its id; the bridge keeps it
        // and answers nothing, which leaves the registry waiting.
        if (interface == Atspi + QLatin1String("Application") && name == QLatin1String("Id"))
            return {BusVerdict::PassOnThenReply, call.createReply()};
        if (interface == Atspi + QLatin1String("Value") && name == QLatin1String("CurrentValue")) {
            QAccessibleValueInterface* value = accessible ? accessible->valueInterface() : nullptr;
            if (!value) return notSupported(call);
            bool isNumber = false;
            const double wanted = qvariant_cast<QDBusVariant>(args.list[2]).variant().toDouble(&isNumber);
            if (!isNumber || !std::isfinite(wanted)) return refused(call, QStringLiteral("Not a number"));
            const double least = value->minimumValue().toDouble();
            const double most = value->maximumValue().toDouble();
            value->setCurrentValue(least <= most ? std::clamp(wanted, least, most) : wanted);
            return answered(call.createReply());
        }
        return answered(call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly"),
                                              QStringLiteral("Read-only property")));
    }
    if (member != QLatin1String("Get")) return {};
    if (!stringsFirst(args, 2) || args.list.size() != 2)
        return refused(call, QStringLiteral("Wrong arguments"));
    static const QHash<QString, QStringList> readable = {
        {"Accessible", {"Name", "Description", "Parent", "ChildCount", "Locale", "AccessibleId", "HelpText"}},
        {"Application", {"ToolkitName", "Version", "AtspiVersion", "Id", "ToolkitVersion"}},
        {"Action", {"NActions"}},
        {"Text", {"CharacterCount", "CaretOffset"}},
        {"Value", {"MinimumValue", "MaximumValue", "MinimumIncrement", "CurrentValue", "Text"}},
        {"Table", {"NRows", "NColumns", "Caption", "Summary", "NSelectedRows", "NSelectedColumns"}},
        {"TableCell", {"ColumnSpan", "Position", "RowSpan", "Table"}},
        {"Selection", {"NSelectedChildren"}},
        {"Component", {}},
    };
    if (!interface.startsWith(Atspi) || !readable.value(interface.mid(Atspi.size())).contains(name))
        return answered(call.createErrorReply(QStringLiteral("org.freedesktop.DBus.Error.UnknownProperty"),
                                              QStringLiteral("Unknown property")));
    if (interface.mid(Atspi.size()) == QLatin1String("Table") &&
        (!accessible || !accessible->tableInterface()))
        return notSupported(call);
    // A name or a description holding a NUL would end there on the bus ("An"
    // for "An\0a", a cell's pasted text): it reaches it as its visible
    // picture, as our texts give it. Other characters the bus carries.
    if (accessible && interface == Atspi + QLatin1String("Accessible") &&
        (name == QLatin1String("Name") || name == QLatin1String("Description"))) {
        QString said =
            accessible->text(name == QLatin1String("Name") ? QAccessible::Name : QAccessible::Description);
        if (said.contains(QChar(0))) {
            said.replace(QChar(0), QChar(0x2400));
            return answered(call.createReply(QVariant::fromValue(QDBusVariant(said))));
        }
    }
    return {};
}

}  // namespace

QAccessibleInterface* AccessibleOnPath(const QString& path) {
    bool ok = false;
    const quintptr id = path.section(QLatin1Char('/'), -1).toULongLong(&ok);
    return ok && id ? QAccessible::accessibleInterface(QAccessible::Id(id)) : nullptr;
}

BusVerdict JudgeBusCall(const QDBusMessage& call, const QString& service) {
    const Arguments args{call.arguments()};
    QAccessibleInterface* accessible = AccessibleOnPath(call.path());
    if (accessible && !accessible->isValid()) accessible = nullptr;
    if (call.interface() == Properties) return judgeProperty(call, args, accessible);
    if (!accessible || !call.interface().startsWith(Atspi)) return {};
    const QString interface = call.interface().mid(Atspi.size());
    const QString& member = call.member();
    if (interface == QLatin1String("Accessible")) {
        if (member == QLatin1String("GetChildAtIndex") && !inside(args.integer(0), accessible->childCount()))
            return nullReference(call, service);
        return {};
    }
    if (interface == QLatin1String("Component")) {
        const int typeAt =
            member == QLatin1String("Contains") || member == QLatin1String("GetAccessibleAtPoint") ? 2
            : member == QLatin1String("GetExtents") || member == QLatin1String("GetPosition")      ? 0
                                                                                                   : -1;
        if (typeAt >= 0 && !isCoordinateType(args.unsignedInteger(typeAt)))
            return refused(call, QStringLiteral("Unknown coordinate type"));
        return {};
    }
    if (interface == QLatin1String("Action")) {
        static const QStringList byIndex = {"GetDescription", "GetName", "GetLocalizedName", "GetKeyBinding",
                                            "DoAction"};
        if (byIndex.contains(member) && !inside(args.integer(0), actionCount(accessible)))
            return outOfRange(call);
        return {};
    }
    if (interface == QLatin1String("Table")) return judgeTable(call, member, args, accessible, service);
    if (interface == QLatin1String("TableCell")) {
        // What the bus asks of a cell beyond its properties; the bridge
        // would leave any other call unanswered.
        if (!accessible->tableCellInterface()) return notSupported(call);
        return member == QLatin1String("GetRowColumnSpan") ? BusVerdict{} : notSupported(call);
    }
    if (interface == QLatin1String("Text")) return judgeText(call, member, args, accessible);
    if (interface == QLatin1String("EditableText")) return judgeEditable(call, member, args, accessible);
    if (interface == QLatin1String("Selection")) return judgeSelection(call, member, args, accessible);
    return {};
}
