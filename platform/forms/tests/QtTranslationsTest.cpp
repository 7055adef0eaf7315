// Qt's own texts come from its Spanish catalogue, loaded at start whatever the
// locale (the suite runs under C.UTF-8 and es_ES.UTF-8).

#include <QAction>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "forms/QtTranslations.h"
#include "testing/FormTesting.h"

namespace {

// An entry as it reads: without its accelerator's ampersand and its shortcut.
std::string Entry(const QAction* action) {
    QString text = action->text().section('\t', 0, 0);
    return text.remove('&').toStdString();
}

TEST(QtTranslations, AnEditsOwnMenuIsInSpanish) {
    QLineEdit edit;
    edit.setText("8,5");
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    std::vector<std::string> entries;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator()) entries.push_back(Entry(action));
    // Qt's own Spanish for Delete is "Borrar", as in every Qt program on a Spanish desktop.
    EXPECT_EQ(entries, std::vector<std::string>({"Deshacer", "Rehacer", "Cortar", "Copiar", "Pegar", "Borrar",
                                                 "Seleccionar todo"}));
    // The shortcuts stay beside their entries, their keys named in Spanish too.
    EXPECT_EQ(menu->actions().front()->text().section('\t', 1).toStdString(), "Control+Z");
}

TEST(QtTranslations, TheStandardButtonsAreInSpanish) {
    const struct {
        QMessageBox::StandardButton button;
        const char* text;
    } cases[] = {
        {QMessageBox::Ok, "Aceptar"},
        {QMessageBox::Cancel, "Cancelar"},
        {QMessageBox::Close, "Cerrar"},
    };
    QMessageBox box;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        box.setStandardButtons(c.button);
        ASSERT_NE(box.button(c.button), nullptr);
        EXPECT_EQ(box.button(c.button)->text().remove('&').toStdString(), c.text);
    }
}

// A machine without Debian's catalogue still runs the programs, in Qt's English.
TEST(QtTranslations, AFolderWithoutTheCatalogueInstallsNothing) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(LoadQtTranslations(empty.path()));
    EXPECT_FALSE(LoadQtTranslations(QDir(empty.path()).filePath("missing")));
}

}  // namespace
