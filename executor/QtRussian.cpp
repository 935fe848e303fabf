/*
 * Loads Qt's own Russian translations from the Qt installation into the running application,
 * returning the installed translator, or null when loading or installing fails.
 */
#include "QtRussian.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator* InstallQtRussian()
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        // Deleting it also removes it from the application, which is its parent.
        delete translator;
        return nullptr;
    }
    return translator;
}
