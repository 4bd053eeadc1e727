// Each simulation's help text, in English and each shipped language, names
// the window's buttons as they read in that language, so that a student
// looking for "Reset" finds the button the help speaks of.
#include "app/main_window.h"
#include "sims/simulations.h"
#include "ui/shipped_language.h"
#include "ui/sim_window_driver.h"
#include "ui/ui_fixture.h"

#include <QFile>
#include <QPushButton>

#include <optional>

using namespace testing_support;

namespace {

class HelpButtonsTest : public MainWindowFixture {
protected:
    // `folder`: the content folder of the language, "" for English.
    void checkEverySimulation(const QString& folder)
    {
        for (const sims::Simulation* simulation : sims::simulations()) {
            const sims::Simulation& s = *simulation;
            SCOPED_TRACE(s.key);
            const auto& w = openSimulation<simframe::SimWindow>(*main, s.key, 1);
            QFile file(QStringLiteral(HELIOFLUX_CONTENT_DIR "/") + folder +
                       QString::fromStdString(main->helpFileOf(w)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QString help = QString::fromUtf8(file.readAll());
            const QList<QPushButton*> buttons = w.clientWidget()->findChildren<QPushButton*>();
            EXPECT_FALSE(buttons.isEmpty());
            for (const QPushButton* button : buttons) {
                const QString text = QString(button->text()).remove(QLatin1Char('&'));
                EXPECT_TRUE(help.contains(text)) << "the help does not name " << text.toStdString();
            }
            main->closeSimulation(s.key);
        }
    }
};

} // namespace

TEST_F(HelpButtonsTest, EachHelpNamesItsButtonsInEnglishAndEachShippedLanguage)
{
    checkEverySimulation(QString());
    for (const QString& code : shippedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        const ShippedLanguage language(code);
        checkEverySimulation(code + QLatin1Char('/'));
    }
}
