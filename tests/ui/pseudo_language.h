#pragma once
// The pseudo-language for as long as the object lives: every text 40% longer
// with accented letters, as the build writes it into its data folder.
#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

#include <gtest/gtest.h>

namespace testing_support {

class PseudoLanguage {
public:
    PseudoLanguage()
    {
        loaded_ = translator_.load(QDir(QStringLiteral(HELIOFLUX_BUILD_DATA_DIR)).filePath("pseudo/helioflux_pseudo.qm"));
        EXPECT_TRUE(loaded_) << "the build writes the pseudo-language into its data folder";
        if (loaded_) QCoreApplication::installTranslator(&translator_);
    }
    ~PseudoLanguage()
    {
        if (loaded_) QCoreApplication::removeTranslator(&translator_);
    }
    PseudoLanguage(const PseudoLanguage&) = delete;
    PseudoLanguage& operator=(const PseudoLanguage&) = delete;

private:
    QTranslator translator_;
    bool loaded_ = false;
};

} // namespace testing_support
