#pragma once
// The program's own compiled translation, for a test that shows the program
// in a language as the program does: read from the folder the build writes
// the .qm files to and installed for the application. GUI thread only.

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QTranslator>

#include <memory>

// Installs the translation into `language` ("pl", "de" ...) from `folder`
// into `translator`; English, the language of the sources, needs none and
// leaves `translator` empty. False when the file could not be read.
inline bool installProgramTranslation(
    std::unique_ptr<QTranslator>& translator, const QString& folder, const QString& language)
{
    translator.reset();
    if (language == QLatin1String("en"))
        return true;
    translator = std::make_unique<QTranslator>();
    if (!translator->load(QDir(folder).filePath(QStringLiteral("Orvanta733_%1.qm").arg(language))))
        return false;
    QCoreApplication::installTranslator(translator.get());
    return true;
}
