#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace {
std::unique_ptr<QTranslator> installed;

// The types Qt's file dialog gives folders and drives: Qt's translations of
// most languages (Polish among them) hold these words only for the class
// that named them before, so the program's translations carry them, in the
// words Qt's translations use there.
[[maybe_unused]] const char* const driveType = QT_TRANSLATE_NOOP("QAbstractFileIconProvider", "Drive");
[[maybe_unused]] const struct
{
    const char* source;
    const char* comment;
} folderType = QT_TRANSLATE_NOOP3("QAbstractFileIconProvider", "Folder", "All other platforms");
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
