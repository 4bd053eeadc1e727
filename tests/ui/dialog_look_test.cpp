// Every dialog as it is shown, at the default font and at a large one: each
// label, button and field shows its whole text, the dialog keeps at least the size it
// has always had and is wide enough for its caption, Tab goes through the
// controls in their order from the first, and each field has its label.
// With HELIOFLUX_DIALOG_PICTURES=DIR each dialog is also saved there as a PNG.
#include "app/main_window.h"
#include "config/about_dialog.h"
#include "config/login_dialog.h"
#include "config/options_dialog.h"
#include "config/password_dialogs.h"
#include "sims/emission/photon_energy_dialog.h"
#include "ui/large_font.h"
#include "ui/pseudo_language.h"
#include "ui/shipped_language.h"
#include "ui/ui_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>

#include <cstdlib>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace testing_support;

namespace {

struct Look {
    const char* name;
    QSize least;                                              // the size it has always had
    std::vector<std::string> tabOrder;                        // from the control that has the focus first
    std::vector<std::pair<std::string, std::string>> labels;  // field and the text of its label
};

// The names of the controls Tab visits, from the focus onwards.
std::vector<std::string> tabOrder(QDialog& dialog)
{
    std::vector<std::string> names;
    QWidget* first = dialog.focusWidget();
    if (!first) return names;
    QWidget* w = first;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(&dialog))
            names.push_back(w->objectName().toStdString());
        w = w->nextInFocusChain();
    } while (w != first && names.size() < 50);
    return names;
}

// In a translation the texts are the translator's: order and sizes are checked, not the words.
void checkLook(QDialog& dialog, const Look& look, bool english, bool fitsScreen)
{
    dialog.show();
    if (const char* folder = std::getenv("HELIOFLUX_DIALOG_PICTURES"))
        dialog.grab().save(QString::fromLocal8Bit(folder) + '/' + look.name + ".png");

    // On the small screen of the window tests, 800 by 600 pixels; a dialog
    // that may outgrow it (the options dialog at a large font) starts on it.
    const QRect screen = dialog.screen()->availableGeometry();
    if (fitsScreen) {
        EXPECT_TRUE(screen.contains(dialog.frameGeometry())) << "off the screen";
    } else {
        EXPECT_TRUE(screen.contains(dialog.frameGeometry().topLeft())) << "off the screen";
    }
    EXPECT_GE(dialog.width(), look.least.width());
    EXPECT_GE(dialog.height(), look.least.height());
    QFont bold = dialog.font();
    bold.setBold(true);
    // The title bar's icon and buttons take about a hundred pixels beside the caption.
    EXPECT_GE(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 100) << "caption cut";

    const auto inside = [&dialog](const QWidget* w) {
        return dialog.rect().contains(QRect(w->mapTo(&dialog, QPoint(0, 0)), w->size()));
    };
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;  // the icon
        const QString text = QString(label->text()).remove('&');
        SCOPED_TRACE("label " + text.toStdString());
        if (label->wordWrap()) {
            // Wrapped to the dialog's width: all its lines fit the label's height.
            EXPECT_LE(label->heightForWidth(label->width()), label->height());
        } else {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(text), label->contentsRect().width());
            EXPECT_LE(label->fontMetrics().height(), label->contentsRect().height());
        }
        EXPECT_TRUE(inside(label));
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        const QString text = QString(button->text()).remove('&');
        SCOPED_TRACE("button " + text.toStdString());
        // The part of the button that the style draws the text in.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        EXPECT_LE(button->fontMetrics().horizontalAdvance(text), contents.width());
        EXPECT_LE(button->fontMetrics().height(), contents.height());
        EXPECT_TRUE(inside(button));
    }

    for (const QLineEdit* field : dialog.findChildren<QLineEdit*>()) {
        SCOPED_TRACE("field " + field->objectName().toStdString());
        // Inside the frame and the line edit's own margins.
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->displayText()), field->width() - 2 * frame - 4);
        EXPECT_TRUE(inside(field));
    }

    EXPECT_EQ(tabOrder(dialog), look.tabOrder);
    for (const auto& [field, label] : look.labels) {
        if (english) {
            EXPECT_EQ(labelOf(dialog, field), label) << field;
        } else {
            EXPECT_FALSE(labelOf(dialog, field).empty()) << field;
        }
    }
}

class DialogLookTest : public MainWindowFixture {
protected:
    // Opens each dialog once and checks how it looks.
    // At a large font the options dialog, the largest, may outgrow the small screen.
    void checkEveryDialog(bool english = true, bool optionsFitScreen = true)
    {
        const Look login{"login",
                         {440, 308},
                         {"studentName1", "studentName2", "studentName3", "studentName4", "tableNumber", "ok"},
                         {{"studentName1", "Student # 1:"},
                          {"studentName2", "Student # 2:"},
                          {"studentName3", "Student # 3:"},
                          {"studentName4", "Student # 4:"},
                          {"tableNumber", "Laboratory Table Number:"}}};
        const Look password{"password", {260, 118}, {"password", "ok", "cancel"}, {{"password", "Enter Password:"}}};
        const Look confirm{"confirm-password", {260, 118}, {"password", "ok", "cancel"}, {{"password", "New Password:"}}};
        const Look options{"options",
                           {498, 326},
                           {"directoryPath", "logo256File", "logo16File", "title256File", "title16File",
                            "startHelpFile", "userHelpFile", "reminderFile", "interactionHelpFile", "flowHelpFile",
                            "diffusionHelpFile", "emissionHelpFile", "continuumHelpFile", "experimentHelpFile",
                            "labTable", "newPassword", "ok", "cancel"},
                           {{"newPassword", "Password"}}};
        const Look about{"about", {372, 184}, {"ok"}, {}};
        const Look energy{"photon-energy", {284, 184}, {"energy", "cancel", "ok"}, {}};

        const auto run = [english](platform::ModalDialog& dialog, const Look& look, bool fitsScreen = true) {
            SCOPED_TRACE(look.name);
            onDialog([&look, english, fitsScreen](QDialog& d) {
                checkLook(d, look, english, fitsScreen);
                escape(d);
            });
            dialog.execute();
        };
        {
            config::LoginDialog dialog(main.get(), main->login);
            run(dialog, login);
        }
        {
            config::PasswordDialog dialog(main.get(), "Sun");
            run(dialog, password);
        }
        {
            config::OptionsDialog dialog(main.get(), main->options, dir);
            run(dialog, options, optionsFitScreen);
            config::PasswordConfirmDialog confirmation(dialog, "Sun");
            run(confirmation, confirm);
        }
        {
            config::AboutDialog dialog(main.get(), "0.50");
            run(dialog, about);
        }
        {
            long double photonEnergy = 2.0L;
            sims::PhotonEnergyDialog dialog(main.get(), photonEnergy, 1.5L, 3.2L, 1);
            run(dialog, energy);
        }
    }
};

} // namespace

TEST_F(DialogLookTest, AtTheDefaultFontEveryTextIsShownWhole) { checkEveryDialog(); }

TEST_F(DialogLookTest, AtALargeFontTheDialogsGrowWithTheirTexts)
{
    const testing_support::LargeFont large;
    checkEveryDialog(true, false);
}

TEST_F(DialogLookTest, InTheLongerPseudoLanguageEveryTextIsShownWhole)
{
    const testing_support::PseudoLanguage pseudo;
    checkEveryDialog(false);
}

TEST_F(DialogLookTest, InEachShippedLanguageEveryDialogShowsItsTextsOnTheSmallScreen)
{
    ASSERT_EQ(QApplication::primaryScreen()->availableGeometry().size(), QSize(800, 600));
    ASSERT_FALSE(shippedLanguages().isEmpty()) << "the build compiles the translations the tests load";
    for (const QString& code : shippedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        const ShippedLanguage language(code);
        checkEveryDialog(false);
    }
}
