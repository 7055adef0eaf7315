#pragma once
// Qt's own texts (an edit's menu, the boxes' buttons) in Spanish, as the
// windows are, whatever the locale the program runs in.

class QString;

// Installs Qt's Spanish catalogue (qtbase_es.qm) from the folder given, by
// default the one Qt's own translations are installed in; the application
// must exist. Without the catalogue Qt keeps its English texts and nothing
// else changes. Whether it was installed.
bool LoadQtTranslations();
bool LoadQtTranslations(const QString& folder);
