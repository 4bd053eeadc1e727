#pragma once
// The language the exercise speaks: English, the source language, or one of
// the translations in the data folder, each in a folder named by its code
// ("de") holding helioflux_de.qm beside the help texts in that language.
#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;

namespace app {

inline constexpr const char* englishCode = "en";

struct Language {
    QString code;    // "en", or the name of the translation's folder
    QLocale locale;  // numbers are written as in this locale
};

// English, then each folder of the data folder that holds a translation.
QStringList availableLanguages(const QString& contentFolder);

// `requested` (the --language option) when given, else the desktop's choice:
// LANGUAGE's list, then the first of LC_ALL, LC_MESSAGES and LANG that is
// set. A locale name ("de_AT.UTF-8") matches its own folder or its
// language's ("de"); the first match wins and English is the fallback. A
// requested language that is not available gives nothing.
std::optional<Language> chooseLanguage(const QString& requested, const QStringList& available,
                                       const QProcessEnvironment& environment);

// Loads the translation and Qt's own for its language (the standard buttons,
// the file dialog) and makes the locale the default; English loads nothing.
void installLanguage(const Language& language, const QString& contentFolder, QCoreApplication& application);

} // namespace app
