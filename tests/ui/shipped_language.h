#pragma once
// A shipped language for as long as the object lives: the exercise's own
// translation as the build compiles it, and Qt's for the standard buttons,
// as the program installs them.
#include "app/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QTranslator>

#include <gtest/gtest.h>

namespace testing_support {

// The languages the build compiled besides English (and the tests' pseudo-language).
inline QStringList shippedLanguages()
{
    QStringList codes = app::availableLanguages(QStringLiteral(HELIOFLUX_BUILD_DATA_DIR));
    codes.removeAll(QString::fromLatin1(app::englishCode));
    codes.removeAll(QStringLiteral("pseudo"));
    return codes;
}

class ShippedLanguage {
public:
    explicit ShippedLanguage(const QString& code) : locale_(QLocale())
    {
        const QString own = QStringLiteral(HELIOFLUX_BUILD_DATA_DIR "/%1/helioflux_%1.qm").arg(code);
        EXPECT_TRUE(own_.load(own)) << own.toStdString();
        // Qt's own is there where Debian's qt6-translations-l10n is installed.
        if (!qt_.load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qWarning("no Qt translation for %s", qPrintable(code));
        QCoreApplication::installTranslator(&own_);
        QCoreApplication::installTranslator(&qt_);
        QLocale::setDefault(QLocale(code));
    }
    ~ShippedLanguage()
    {
        QCoreApplication::removeTranslator(&qt_);
        QCoreApplication::removeTranslator(&own_);
        QLocale::setDefault(locale_);
    }
    ShippedLanguage(const ShippedLanguage&) = delete;
    ShippedLanguage& operator=(const ShippedLanguage&) = delete;

private:
    QLocale locale_;
    QTranslator own_;
    QTranslator qt_;
};

} // namespace testing_support
