// Which language the exercise speaks, and how numbers are written in it.
#include "app/language.h"
#include "results/results_sheet.h"
#include "simframe/panel_text.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

namespace {

// Builds an environment holding only the given variables, so the cases do not depend on the
// machine's own settings.
QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> values)
{
    QProcessEnvironment env;
    for (const auto& [name, value] : values) env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}

} // namespace

TEST(Language, TheOptionThenTheDesktopsChoiceThenEnglish)
{
    // These codes stand for the translations installed.
    const QStringList available{"en", "de", "es", "fr"};
    struct Case {
        const char* name;
        const char* requested;
        QProcessEnvironment env;
        const char* code;
        const char* locale;
    };
    // The lookup order is the option, then LC_ALL, LC_MESSAGES, LANG, with LANGUAGE's first
    // available entry before them; the country comes from the desktop setting when its language
    // matches, otherwise the locale has no country, and English falls back to en_US.
    const Case cases[] = {
        {"nothing set", "", environment({}), "en", "en_US"},
        {"C locale", "", environment({{"LANG", "C.UTF-8"}}), "en", "en_US"},
        {"LANG", "", environment({{"LANG", "de_DE.UTF-8"}}), "de", "de_DE"},
        {"a country of its own: its numbers", "", environment({{"LANG", "fr_CA.UTF-8"}}), "fr", "fr_CA"},
        {"LC_MESSAGES before LANG", "", environment({{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}), "es",
         "es_ES"},
        {"LC_ALL before both", "", environment({{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "es_ES.UTF-8"}}), "fr",
         "fr_FR"},
        {"LANGUAGE's first available", "", environment({{"LANGUAGE", "it:fr:de"}, {"LANG", "it_IT.UTF-8"}}), "fr",
         "fr"},
        {"LANGUAGE with the desktop's country", "", environment({{"LANGUAGE", "de"}, {"LANG", "de_AT.UTF-8"}}), "de",
         "de_AT"},
        {"none available: English", "", environment({{"LANGUAGE", "it"}, {"LANG", "it_IT.UTF-8"}}), "en", "en_US"},
        {"the option wins", "es", environment({{"LANG", "de_DE.UTF-8"}}), "es", "es"},
        {"English asked for", "en", environment({{"LANG", "de_DE.UTF-8"}}), "en", "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<app::Language> chosen = app::chooseLanguage(QString::fromLatin1(c.requested), available, c.env);
        ASSERT_TRUE(chosen);
        EXPECT_EQ(chosen->code.toStdString(), c.code);
        EXPECT_EQ(chosen->locale, QLocale(QString::fromLatin1(c.locale)));
    }
    // An unavailable language asked for by option gives no result rather than English.
    EXPECT_FALSE(app::chooseLanguage("it", available, environment({})));
}

TEST(Language, AvailableAreEnglishAndTheFoldersHoldingATranslation)
{
    QTemporaryDir content;
    ASSERT_TRUE(content.isValid());
    QDir folder(content.path());
    // "pictures" holds no translation and must not be listed.
    for (const char* name : {"de", "fr", "pictures"}) folder.mkdir(name);
    // The temporary QFile creates an empty file and closes it when destroyed; only this
    // translation file makes "de" available.
    QFile(folder.filePath("de/helioflux_de.qm")).open(QIODevice::WriteOnly);
    QFile(folder.filePath("fr/FLSim.hlp")).open(QIODevice::WriteOnly);  // help alone is no translation
    // English is always listed first, with no folder of its own.
    EXPECT_EQ(app::availableLanguages(content.path()), (QStringList{"en", "de"}));
}

// A decimal number in the panel, on the clipboard and in the saved file: the
// first two as the language writes it, the file always with a point.
TEST(Language, DecimalNumbersInPanelClipboardAndFile)
{
    // The date is a fixed text so the clipboard check can look for it unchanged.
    const results::ResultsSheet sheet{"Experiment Simulation", "2026-03-07 09:05:30",
                                      {{"Parameters", {{"Energy (eV)", "2.5"}, {"Wavelength (nm)", "496"}}}}};
    struct Case {
        const char* locale;
        const char* panel;
        const char* clipboardRow;
    };
    const Case cases[] = {
        {"en_US", " 2.5 ", "Energy (eV)\t2.5"},
        {"de_DE", " 2,5 ", "Energy (eV)\t2,5"},
        {"fr_FR", " 2,5 ", "Energy (eV)\t2,5"},
    };
    // The default locale is saved so that later tests do not inherit the last case's locale.
    const QLocale before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        // localDecimal turns the stored point into the current locale's separator.
        EXPECT_EQ((" " + simframe::localDecimal("2.5") + " ").toStdString(), c.panel);
        const std::string clipboard =
            results::tabSeparatedText(sheet, QLocale().decimalPoint().toStdString());
        // The integer 496 is written the same in every locale.
        EXPECT_NE(clipboard.find(std::string(c.clipboardRow) + "\n"), std::string::npos) << clipboard;
        EXPECT_NE(clipboard.find("Wavelength (nm)\t496\n"), std::string::npos);
        EXPECT_NE(clipboard.find("2026-03-07 09:05:30"), std::string::npos);  // dates stay ISO
        // The saved file always uses a point, and ends each row with CRLF.
        EXPECT_NE(results::commaSeparatedText(sheet).find("Energy (eV),2.5\r\n"), std::string::npos);
    }
    QLocale::setDefault(before);
}
