/*
 * Chooses and installs the exercise's language. availableLanguages lists English plus each content
 * subfolder that holds a compiled translation. chooseLanguage picks one from --language or the
 * locale environment variables, and main stops with status 2 when it gives nothing.
 * installLanguage then sets the default locale and loads the translators for the chosen language.
 */
#include "app/language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

namespace {

// The compiled translation in a language's folder: "de/helioflux_de.qm".
QString translationFile(const QString& code) { return code + QLatin1String("/helioflux_") + code + QLatin1String(".qm"); }

// "de_AT.UTF-8@euro" as "de_AT".
QString localeName(const QString& value) { return value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0); }

// The available language a locale name stands for: itself, else its language.
std::optional<QString> match(const QString& value, const QStringList& available)
{
    const QString name = localeName(value);
    // An empty name, "C" or "POSIX" states no language, so it never matches.
    if (name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX")) return std::nullopt;
    if (available.contains(name)) return name;
    // A region that has no folder falls back to its language: "de_AT" matches "de".
    const QString language = name.section(QLatin1Char('_'), 0, 0);
    if (available.contains(language)) return language;
    return std::nullopt;
}

} // namespace

QStringList availableLanguages(const QString& contentFolder)
{
    // English is always first and needs no file.
    QStringList languages{QString::fromLatin1(englishCode)};
    const QDir content(contentFolder);
    // Folders are sorted by name, and only those holding their .qm file count.
    for (const QString& folder : content.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo(content.filePath(translationFile(folder))).isFile())
            languages.append(folder);
    return languages;
}

std::optional<Language> chooseLanguage(const QString& requested, const QStringList& available,
                                       const QProcessEnvironment& environment)
{
    if (!requested.isEmpty()) {
        // A requested language must match a listed code exactly.
        if (!available.contains(requested)) return std::nullopt;
        return Language{requested, QLocale(requested)};
    }
    // The locale of numbers: the desktop's own, where it is of the chosen language.
    QString desktopLocale;
    // The first non-empty variable of the three wins.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        desktopLocale = environment.value(QString::fromLatin1(variable));
        if (!desktopLocale.isEmpty()) break;
    }
    // LANGUAGE's entries come first, then the desktop locale.
    QStringList wanted = environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    wanted.append(desktopLocale);
    for (const QString& value : wanted) {
        const std::optional<QString> code = match(value, available);
        if (!code) continue;
        const QString fromDesktop = localeName(desktopLocale);
        // With LANGUAGE=de and LANG=de_CH.UTF-8, the code is "de" and numbers follow de_CH; with
        // LANG=fr_FR, numbers follow "de".
        const bool sameLanguage = fromDesktop.section(QLatin1Char('_'), 0, 0) == code->section(QLatin1Char('_'), 0, 0);
        return Language{*code, QLocale(sameLanguage ? fromDesktop : *code)};
    }
    // No match falls back to English with United States numbers.
    return Language{QString::fromLatin1(englishCode), QLocale(QLocale::English, QLocale::UnitedStates)};
}

void installLanguage(const Language& language, const QString& contentFolder, QCoreApplication& application)
{
    // The locale is set even for English, before the early return.
    QLocale::setDefault(language.locale);
    if (language.code == QLatin1String(englishCode)) return;
    // Each translator is parented to the application, so it is freed with it even when loading
    // fails.
    auto* own = new QTranslator(&application);
    if (own->load(QDir(contentFolder).filePath(translationFile(language.code))))
        QCoreApplication::installTranslator(own);
    auto* qt = new QTranslator(&application);
    // Loads Qt's own qtbase translation for the language from Qt's translations folder.
    if (qt->load(QLocale(language.code), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
}

} // namespace app
