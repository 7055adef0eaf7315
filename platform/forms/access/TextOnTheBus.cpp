#include "forms/access/TextOnTheBus.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QHash>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "forms/access/BusCalls.h"
#include "forms/access/PlatformBridge.h"
#include "forms/access/TextAccessible.h"

namespace {

// Where Qt's bridge serves the accessible objects, each at its id below; the
// connection it opens to the accessibility bus has this name.
const QString AccessiblePath = QStringLiteral("/org/a11y/atspi/accessible");
const QString BridgeConnection = QStringLiteral("a11y");
const QString TextName = QStringLiteral("org.a11y.atspi.Text");
const QString EditableTextName = QStringLiteral("org.a11y.atspi.EditableText");

enum CoordType : uint { Screen = 0, Window = 1, Parent = 2 };

QAccessibleInterface* accessibleAt(const QString& path) { return AccessibleOnPath(path); }

// A screen rectangle in the coordinates the client asks for, as Qt's bridge
// gives them: relative to the window or to the parent.
QRect inCoordinates(QAccessibleInterface* accessible, QRect rect, uint type) {
    QAccessibleInterface* upper = nullptr;
    if (type == Window) {
        for (QAccessibleInterface* up = accessible->parent(); up && up->role() != QAccessible::Application;
             up = up->parent())
            upper = up;
        if (!upper) upper = accessible;
    } else if (type == Parent) {
        upper = accessible->parent();
    }
    if (upper) rect.translate(-upper->rect().topLeft());
    return rect;
}

// A text interface not of ours (Qt's own) measured one character at a time,
// over the text only.
QRect measuredRange(QAccessibleTextInterface* text, int start, int end) {
    const int count = text->characterCount();
    if (end == -1) end = count;
    start = std::clamp(start, 0, count);
    end = std::clamp(end, 0, count);
    QRect rect;
    for (int i = start; i < end; ++i) rect |= text->characterRect(i);
    return rect;
}

// How many arguments the calls that Qt's bridge answers take, by interface
// (the part after "org.a11y.atspi.") and member.
qsizetype argumentsOf(const QString& interface, const QString& member) {
    static const QHash<QString, int> counts = {
        {"Accessible.GetChildAtIndex", 1},
        {"Action.GetDescription", 1},
        {"Action.GetName", 1},
        {"Action.GetLocalizedName", 1},
        {"Action.GetKeyBinding", 1},
        {"Action.DoAction", 1},
        {"Application.GetLocale", 1},
        {"Component.Contains", 3},
        {"Component.GetAccessibleAtPoint", 3},
        {"Component.GetExtents", 1},
        {"Component.GetPosition", 1},
        {"Component.SetExtents", 5},
        {"Component.SetPosition", 3},
        {"Component.SetSize", 2},
        {"Component.ScrollTo", 1},
        {"Component.ScrollToPoint", 3},
        {"EditableText.SetTextContents", 1},
        {"EditableText.InsertText", 3},
        {"EditableText.CopyText", 2},
        {"EditableText.CutText", 2},
        {"EditableText.DeleteText", 2},
        {"EditableText.PasteText", 1},
        {"Selection.GetSelectedChild", 1},
        {"Selection.SelectChild", 1},
        {"Selection.DeselectSelectedChild", 1},
        {"Selection.IsChildSelected", 1},
        {"Selection.DeselectChild", 1},
        {"Table.GetAccessibleAt", 2},
        {"Table.GetIndexAt", 2},
        {"Table.GetRowAtIndex", 1},
        {"Table.GetColumnAtIndex", 1},
        {"Table.GetRowDescription", 1},
        {"Table.GetColumnDescription", 1},
        {"Table.GetRowExtentAt", 2},
        {"Table.GetColumnExtentAt", 2},
        {"Table.GetRowHeader", 1},
        {"Table.GetColumnHeader", 1},
        {"Table.IsRowSelected", 1},
        {"Table.IsColumnSelected", 1},
        {"Table.IsSelected", 2},
        {"Table.AddRowSelection", 1},
        {"Table.AddColumnSelection", 1},
        {"Table.RemoveRowSelection", 1},
        {"Table.RemoveColumnSelection", 1},
        {"Table.GetRowColumnExtentsAtIndex", 1},
        {"Text.GetText", 2},
        {"Text.SetCaretOffset", 1},
        {"Text.GetTextBeforeOffset", 2},
        {"Text.GetTextAtOffset", 2},
        {"Text.GetTextAfterOffset", 2},
        {"Text.GetCharacterAtOffset", 1},
        {"Text.GetAttributeValue", 2},
        {"Text.GetAttributes", 1},
        {"Text.GetCharacterExtents", 2},
        {"Text.GetOffsetAtPoint", 3},
        {"Text.GetSelection", 1},
        {"Text.AddSelection", 2},
        {"Text.RemoveSelection", 1},
        {"Text.SetSelection", 3},
        {"Text.GetRangeExtents", 3},
        {"Text.GetBoundedRanges", 7},
        {"Text.GetAttributeRun", 2},
        {"Text.GetStringAtOffset", 2},
        {"Value.SetCurrentValue", 1},
    };
    static const QString atspi = QStringLiteral("org.a11y.atspi.");
    if (interface == QLatin1String("org.freedesktop.DBus.Properties"))
        return member == QLatin1String("Get") ? 2 : member == QLatin1String("Set") ? 3 : 1;
    if (!interface.startsWith(atspi)) return 0;
    return counts.value(interface.mid(atspi.size()) + QLatin1Char('.') + member, 0);
}

class TextGuard : public QDBusVirtualObject {
public:
    explicit TextGuard(QDBusVirtualObject* bridge) : QDBusVirtualObject(bridge), bridge_(bridge) {}

    QString introspect(const QString& path) const override { return bridge_->introspect(path); }

    bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
        // Qt's bridge reads the arguments it expects without looking: a call
        // with fewer would make it read past them, and end the program.
        if (message.arguments().size() < argumentsOf(message.interface(), message.member())) {
            connection.send(
                message.createErrorReply(QDBusError::InvalidArgs, QStringLiteral("Missing arguments")));
            return true;
        }
        const BusVerdict verdict = JudgeBusCall(message, connection.baseService());
        if (verdict.kind == BusVerdict::Answered) {
            connection.send(verdict.reply);
            return true;
        }
        if (answer(message, connection)) return true;
        const bool handled = bridge_->handleMessage(message, connection);
        if (handled && verdict.kind == BusVerdict::PassOnThenReply) connection.send(verdict.reply);
        return handled;
    }

private:
    // Whether the call was answered here.
    bool answer(const QDBusMessage& message, const QDBusConnection& connection) const {
        const QString& interface = message.interface();
        if (interface != TextName && interface != EditableTextName) return false;
        QAccessibleInterface* accessible = accessibleAt(message.path());
        QAccessibleTextInterface* text = accessible ? accessible->textInterface() : nullptr;
        if (!text) return false;
        auto* ours = dynamic_cast<WholeTextInterface*>(text);
        const QList<QVariant> args = message.arguments();
        auto arg = [&](int i) { return i < args.size() ? args[i].toInt() : 0; };
        const QString& member = message.member();
        if (interface == EditableTextName) {
            if (member != QLatin1String("InsertText") || args.size() != 3) return false;
            QAccessibleEditableTextInterface* editable = accessible->editableTextInterface();
            if (editable) editable->insertText(arg(0), prefix(args[1].toString(), arg(2)));
            connection.send(message.createReply(editable != nullptr));
            return true;
        }
        if (member == QLatin1String("GetRangeExtents") && args.size() == 3) {
            const QRect rect = ours ? ours->rangeRect(arg(0), arg(1)) : measuredRange(text, arg(0), arg(1));
            const QRect shown =
                rect.isEmpty() ? QRect(-1, -1, 0, 0) : inCoordinates(accessible, rect, args[2].toUInt());
            connection.send(
                message.createReply(QList<QVariant>{shown.x(), shown.y(), shown.width(), shown.height()}));
            return true;
        }
        if (member == QLatin1String("GetCharacterAtOffset") && args.size() == 1) {
            connection.send(message.createReply(static_cast<int>(characterAt(text, ours, arg(0)))));
            return true;
        }
        if (member == QLatin1String("SetCaretOffset") && args.size() == 1) {
            bool moved = false;
            if (ours) {
                moved = ours->moveCaret(arg(0));
            } else if (arg(0) >= 0 && arg(0) <= text->characterCount()) {
                text->setCursorPosition(arg(0));
                moved = text->cursorPosition() == arg(0);
            }
            connection.send(message.createReply(moved));
            return true;
        }
        if ((member == QLatin1String("SetSelection") && args.size() == 3) ||
            (member == QLatin1String("AddSelection") && args.size() == 2)) {
            const int first = member == QLatin1String("SetSelection") ? 1 : 0;
            const int index = first == 1 ? arg(0) : text->selectionCount();
            const int count = text->characterCount();
            const int before = text->selectionCount();
            // Ours clamps itself, reading -1 as the end; Qt's own is clamped here.
            if (ours)
                text->setSelection(index, arg(first), arg(first + 1));
            else
                text->setSelection(index, std::clamp(arg(first), 0, count),
                                   std::clamp(arg(first + 1), 0, count));
            connection.send(message.createReply(first == 1 || text->selectionCount() > before));
            return true;
        }
        return false;
    }

    // The inserted text as long as the client's length, which the bus counts
    // in bytes of its UTF-8 form (all of it for a length outside it), cut
    // between characters and never grown as Qt's bridge would grow it.
    static QString prefix(const QString& text, int length) {
        if (length < 0) return text;
        qsizetype bytes = 0;
        qsizetype unit = 0;
        while (unit < text.size()) {
            const char32_t c = text.at(unit).isHighSurrogate() && unit + 1 < text.size()
                                   ? QChar::surrogateToUcs4(text.at(unit), text.at(unit + 1))
                                   : text.at(unit).unicode();
            const int size = c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
            if (bytes + size > length) break;
            bytes += size;
            unit += c >= 0x10000 ? 2 : 1;
        }
        return text.left(unit);
    }

    static char32_t characterAt(QAccessibleTextInterface* text, WholeTextInterface* ours, int offset) {
        if (ours) return ours->characterAt(offset);
        if (offset < 0 || offset >= text->characterCount()) return 0;
        int start = 0;
        int end = 0;
        const QList<uint> characters =
            text->textAtOffset(offset, QAccessible::CharBoundary, &start, &end).toUcs4();
        return characters.isEmpty() ? 0 : characters.front();
    }

    QDBusVirtualObject* bridge_;
};

// ---- what the bus hears ----

// The widget whose taking of the keyboard is done: Qt says so (focusChanged)
// after the widget's own focus-in, and just before it tells the bus.
QPointer<QWidget>& settledFocus() {
    static QPointer<QWidget> focus;
    return focus;
}

// An edit that takes the keyboard by Tab selects its text before Qt tells the
// bus of the focus, and one that loses it drops its selection before the bus
// hears of the next: a screen reader would say the value as selected, then
// the field with its value again, and then "unselected" of a field it has
// left. Those selection and caret events are not passed on: the focus event
// brings the field with its value and its selection. Nor is the caret of a
// field without the keyboard (a field left shows its beginning again): it is
// nobody's caret, and a screen reader would take it for a change of the
// selection there.
bool isSpuriousFieldEvent(QAccessibleEvent* event) {
    const QAccessible::Event type = event->type();
    if (type != QAccessible::TextSelectionChanged && type != QAccessible::TextCaretMoved) return false;
    auto* edit = qobject_cast<QLineEdit*>(event->object());
    if (!edit) return false;
    const bool focused = QApplication::focusWidget() == edit;
    if (focused && settledFocus() != edit) return true;
    if (type == QAccessible::TextCaretMoved) return !focused;
    return !focused && !edit->hasSelectedText();
}

// Qt tells the offsets of an edit's changes in UTF-16 units; the bus reads
// ours in characters. The text before a change is the same before and after
// it, so the text now tells both.
int inCharacters(WholeTextInterface* text, int unit) {
    return OffsetOfUnit(text->text(0, text->characterCount()), unit);
}

void tellBus(QAccessibleEvent* event) {
    if (!HasPlatformBridge()) return;
    if (isSpuriousFieldEvent(event)) return;
    QAccessibleInterface* accessible = event->accessibleInterface();
    auto* ours = accessible ? dynamic_cast<WholeTextInterface*>(accessible->textInterface()) : nullptr;
    if (!ours) {
        TellPlatformBridge(event);
        return;
    }
    switch (event->type()) {
        case QAccessible::TextCaretMoved: {
            auto* moved = static_cast<QAccessibleTextCursorEvent*>(event);
            moved->setCursorPosition(inCharacters(ours, moved->cursorPosition()));
            TellPlatformBridge(moved);
            return;
        }
        case QAccessible::TextSelectionChanged: {
            auto* selected = static_cast<QAccessibleTextSelectionEvent*>(event);
            const int caret = inCharacters(ours, selected->cursorPosition());
            selected->setSelection(inCharacters(ours, selected->selectionStart()),
                                   inCharacters(ours, selected->selectionEnd()));
            selected->setCursorPosition(caret);
            TellPlatformBridge(selected);
            return;
        }
        case QAccessible::TextInserted: {
            auto* inserted = static_cast<QAccessibleTextInsertEvent*>(event);
            QAccessibleTextInsertEvent inChars(event->object(),
                                               inCharacters(ours, inserted->changePosition()),
                                               WithVisibleControls(inserted->textInserted()));
            inChars.setCursorPosition(inCharacters(ours, inserted->cursorPosition()));
            TellPlatformBridge(&inChars);
            return;
        }
        case QAccessible::TextRemoved: {
            auto* removed = static_cast<QAccessibleTextRemoveEvent*>(event);
            QAccessibleTextRemoveEvent inChars(event->object(), inCharacters(ours, removed->changePosition()),
                                               WithVisibleControls(removed->textRemoved()));
            inChars.setCursorPosition(inCharacters(ours, removed->cursorPosition()));
            TellPlatformBridge(&inChars);
            return;
        }
        case QAccessible::TextUpdated: {
            auto* updated = static_cast<QAccessibleTextUpdateEvent*>(event);
            QAccessibleTextUpdateEvent inChars(event->object(), inCharacters(ours, updated->changePosition()),
                                               WithVisibleControls(updated->textRemoved()),
                                               WithVisibleControls(updated->textInserted()));
            inChars.setCursorPosition(inCharacters(ours, updated->cursorPosition()));
            TellPlatformBridge(&inChars);
            return;
        }
        default: TellPlatformBridge(event);
    }
}

// Puts the guard in front of the bridge's objects, once the bridge is there;
// whether it stands there now.
bool placeGuardBeforeBridge() {
    QDBusConnection bus(BridgeConnection);
    if (!bus.isConnected()) return false;
    auto* bridge = qobject_cast<QDBusVirtualObject*>(bus.objectRegisteredAt(AccessiblePath));
    if (!bridge) return false;
    if (dynamic_cast<TextGuard*>(bridge)) return true;
    bus.unregisterObject(AccessiblePath);
    auto* guard = new TextGuard(bridge);
    if (bus.registerVirtualObject(AccessiblePath, guard, QDBusConnection::SubPath)) return true;
    delete guard;
    bus.registerVirtualObject(AccessiblePath, bridge, QDBusConnection::SubPath);
    return false;
}

// The bridge of the Qt the guard was checked against registers its objects
// in the same turn of the event loop as it turns accessibility on; one that
// comes later is waited for a little. A bridge active without the guard in
// front of it answers every call unchecked: that is said once, on stderr,
// for whoever runs the program on another Qt (the bus tests fail on it).
void placeGuardOrSayWhy(int attempt) {
    if (placeGuardBeforeBridge() || !QAccessible::isActive() || !HasPlatformBridge()) return;
    constexpr int Attempts = 5;
    if (attempt + 1 < Attempts) {
        QTimer::singleShot(50 << attempt, [attempt] { placeGuardOrSayWhy(attempt + 1); });
        return;
    }
    // Without the bridge's connection there may be no bus at all (that is
    // said where it is lost); only where the bus is there was it missed.
    QDBusConnectionInterface* session = QDBusConnection::sessionBus().interface();
    if (!QDBusConnection(BridgeConnection).isConnected() &&
        (!session || !session->isServiceRegistered(QStringLiteral("org.a11y.Bus"))))
        return;
    static bool said = false;
    if (said) return;
    said = true;
    std::fprintf(
        stderr,
        "%s: the accessibility bus guard could not stand before Qt %s's bridge (checked against Qt %s): "
        "calls from the bus reach it unchecked\n",
        qPrintable(QCoreApplication::applicationName()), qVersion(), BUS_GUARD_CHECKED_QT);
}

// The bridge turns accessibility on before it registers its objects: the
// guard steps in once the event loop has come round.
class GuardOnActivation : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override {
        if (active) QTimer::singleShot(0, [] { placeGuardOrSayWhy(0); });
    }
};

}  // namespace

void GuardTextOnTheBus() {
    static GuardOnActivation* observer = [] {
        auto* created = new GuardOnActivation;
        QAccessible::installActivationObserver(created);
        QAccessible::installUpdateHandler(tellBus);
        settledFocus() = QApplication::focusWidget();
        QObject::connect(qApp, &QApplication::focusChanged,
                         [](QWidget*, QWidget* now) { settledFocus() = now; });
        return created;
    }();
    (void)observer;
    if (QAccessible::isActive()) QTimer::singleShot(0, [] { placeGuardOrSayWhy(0); });
}
