#include "forms/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

bool LoadQtTranslations() { return LoadQtTranslations(QLibraryInfo::path(QLibraryInfo::TranslationsPath)); }

bool LoadQtTranslations(const QString& folder) {
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    // A child of the application, so that it lives as long as the texts it gives.
    auto* translator = new QTranslator(app);
    // The file is mapped, not read: loading costs the start next to nothing.
    if (!translator->load(QStringLiteral("qtbase_es"), folder) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}
