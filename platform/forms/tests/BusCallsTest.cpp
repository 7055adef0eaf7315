// The bus guard's verdict on calls with indices out of range, asked of real
// Qt views as the bus would ask them (without a bus: the verdict is the reply
// the guard would send).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QListWidget>
#include <QTableWidget>
#include <climits>
#include <string>
#include <vector>

#include "forms/access/BusCalls.h"

namespace {

const QString Service = QStringLiteral(":1.7");

QString pathOf(QAccessibleInterface* accessible) {
    return QStringLiteral("/org/a11y/atspi/accessible/%1").arg(QAccessible::uniqueId(accessible));
}

QDBusMessage call(QAccessibleInterface* accessible, const QString& interface, const QString& member,
                  const QList<QVariant>& arguments) {
    QDBusMessage message = QDBusMessage::createMethodCall(Service, pathOf(accessible), interface, member);
    message.setArguments(arguments);
    return message;
}

QDBusMessage table(QAccessibleInterface* accessible, const char* member, const QList<QVariant>& arguments) {
    return call(accessible, QStringLiteral("org.a11y.atspi.Table"), QString::fromLatin1(member), arguments);
}

std::vector<int> outOfRange(int count) { return {-1, count, count + 1, 1000, INT_MIN}; }

class BusCalls : public ::testing::Test {
protected:
    void SetUp() override { QAccessible::setActive(true); }
    void TearDown() override { QAccessible::setActive(false); }
};

// A grid of 3 rows and 2 columns and an empty list: every call by a row, a
// column, a cell or an index is refused out of range and passed on inside it.
TEST_F(BusCalls, EveryTableIndexOutOfRangeIsRefusedAndEveryOneInsidePassedOn) {
    QTableWidget grid(3, 2);
    QListWidget list;
    grid.show();
    list.show();
    struct Case {
        const char* member;
        int arguments;  // 1: the index alone; 2: a row and a column
        enum { Row, Column, Child, Cell } counted;
    };
    const Case cases[] = {
        {"GetAccessibleAt", 2, Case::Row},
        {"GetAccessibleAt", 2, Case::Column},
        {"GetIndexAt", 2, Case::Row},
        {"GetIndexAt", 2, Case::Column},
        {"GetRowExtentAt", 2, Case::Row},
        {"GetColumnExtentAt", 2, Case::Column},
        {"IsSelected", 2, Case::Row},
        {"IsSelected", 2, Case::Column},
        {"GetRowDescription", 1, Case::Row},
        {"GetColumnDescription", 1, Case::Column},
        {"GetRowHeader", 1, Case::Row},
        {"GetColumnHeader", 1, Case::Column},
        {"IsRowSelected", 1, Case::Row},
        {"IsColumnSelected", 1, Case::Column},
        {"AddRowSelection", 1, Case::Row},
        {"AddColumnSelection", 1, Case::Column},
        {"RemoveRowSelection", 1, Case::Row},
        {"RemoveColumnSelection", 1, Case::Column},
        {"GetRowAtIndex", 1, Case::Child},
        {"GetColumnAtIndex", 1, Case::Child},
        {"GetRowColumnExtentsAtIndex", 1, Case::Cell},
    };
    for (QWidget* view : {static_cast<QWidget*>(&grid), static_cast<QWidget*>(&list)}) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view);
        ASSERT_NE(accessible->tableInterface(), nullptr);
        const int rows = accessible->tableInterface()->rowCount();
        const int columns = accessible->tableInterface()->columnCount();
        for (const Case& c : cases) {
            const int count = c.counted == Case::Row      ? rows
                              : c.counted == Case::Column ? columns
                              : c.counted == Case::Child  ? accessible->childCount()
                                                          : rows * columns;
            const auto asked = [&](int index) {
                if (c.arguments == 1) return table(accessible, c.member, {index});
                return c.counted == Case::Row ? table(accessible, c.member, {index, 0})
                                              : table(accessible, c.member, {0, index});
            };
            for (int index : outOfRange(count)) {
                SCOPED_TRACE(std::string(c.member) + " at " + std::to_string(index) + " of " +
                             std::to_string(count));
                const BusVerdict verdict = JudgeBusCall(asked(index), Service);
                ASSERT_EQ(verdict.kind, BusVerdict::Answered);
                EXPECT_EQ(verdict.reply.type(), QDBusMessage::ErrorMessage);
            }
            // Inside: the bridge answers, a cell's header aside where the
            // table has no row to find it through.
            const bool noRowForHeader = std::string(c.member) == "GetColumnHeader" && rows == 0;
            const bool noCell = c.arguments == 2 && (rows == 0 || columns == 0);
            if (count > 0 && !noRowForHeader && !noCell) {
                SCOPED_TRACE(std::string(c.member) + " inside");
                EXPECT_EQ(JudgeBusCall(asked(count - 1), Service).kind, BusVerdict::PassOn);
            }
        }
        // A child by index out of range is the null object, as Qt's bridge
        // answers -1.
        for (int index : outOfRange(accessible->childCount())) {
            const BusVerdict verdict =
                JudgeBusCall(call(accessible, QStringLiteral("org.a11y.atspi.Accessible"),
                                  QStringLiteral("GetChildAtIndex"), {index}),
                             Service);
            ASSERT_EQ(verdict.kind, BusVerdict::Answered);
            EXPECT_EQ(verdict.reply.type(), QDBusMessage::ReplyMessage);
        }
    }
}

// A NUL a cell holds (pasted) would end its name on the bus: its picture instead.
TEST_F(BusCalls, ACellsNameReachesTheBusWithItsNulAsItsPicture) {
    QTableWidget grid(1, 1);
    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("An") + QChar(0) + QStringLiteral("a")));
    grid.show();
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(&grid)->tableInterface()->cellAt(0, 0);
    ASSERT_NE(cell, nullptr);
    QDBusMessage get = call(cell, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"),
                            {QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    const BusVerdict verdict = JudgeBusCall(get, Service);
    ASSERT_EQ(verdict.kind, BusVerdict::Answered);
    ASSERT_EQ(verdict.reply.arguments().size(), 1);
    EXPECT_EQ(qvariant_cast<QDBusVariant>(verdict.reply.arguments().front()).variant().toString(),
              QStringLiteral("An\u2400a"));
}

// What Qt's bridge keeps without a reply, or would read as a call of its name.
TEST_F(BusCalls, PropertiesAreOnlyThoseTheBusDefines) {
    QListWidget list;
    list.show();
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&list);
    const auto property = [&](const char* member, const QList<QVariant>& arguments) {
        return JudgeBusCall(call(accessible, QStringLiteral("org.freedesktop.DBus.Properties"),
                                 QString::fromLatin1(member), arguments),
                            Service);
    };
    const QString table = QStringLiteral("org.a11y.atspi.Table");
    EXPECT_EQ(property("Get", {table, QStringLiteral("NRows")}).kind, BusVerdict::PassOn);
    for (const char* name : {"RowColumnExtentsAtIndex", "IsSelected", "RowHeader"})
        EXPECT_EQ(property("Get", {table, QString::fromLatin1(name)}).reply.type(),
                  QDBusMessage::ErrorMessage)
            << name;
    EXPECT_EQ(property("GetAll", {table}).reply.type(), QDBusMessage::ErrorMessage);
}

}  // namespace
