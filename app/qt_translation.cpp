#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {
std::unique_ptr<QTranslator> installed;
} // namespace

QString qtTranslationsFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

void removeQtTranslation()
{
    if (installed)
        QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    QLocale::setDefault(QLocale::system());
}

bool installQtTranslation(const QString& code)
{
    removeQtTranslation();
    // Qt names file types in the default locale's language, and the program's
    // file dialogs write sizes and dates in it: the interface language's.
    if (!code.isEmpty())
        QLocale::setDefault(QLocale(code));
    if (code.isEmpty() || code == QLatin1String("en"))
        return true;
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_") + code, qtTranslationsFolder()))
        return false;
    QCoreApplication::installTranslator(translator.get());
    installed = std::move(translator);
    return true;
}
