// The real message boxes on the small screen of the window tests (800 by 600
// pixels), in English and each shipped language: the quit reminder shows each
// of its lines whole, on one line, and a box is wide enough for the title bar
// to show its whole caption.
#include "app/reminder.h"
#include "platform/modal_ui.h"
#include "support/files/reminder_text.h"
#include "ui/qt_printers.h"
#include "ui/shipped_language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include <string>

using namespace testing_support;

namespace {

struct Seen {
    QRect frame;
    QRect screen;
    QStringList unwrapped;  // the text's lines that the label's width shows whole
    QStringList lines;
    int width = 0;
};

// Shows the box of Qt's own (not the scripted answers), looks at it, and closes it.
Seen show(const QString& text, const QString& caption, QMessageBox::StandardButtons buttons)
{
    Seen seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.frame = box->frameGeometry();
        seen.screen = box->screen()->availableGeometry();
        seen.width = box->width();
        const QLabel* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        seen.lines = box->text().split(QLatin1Char('\n'));
        for (const QString& line : seen.lines)
            if (label && label->fontMetrics().horizontalAdvance(line) <= label->contentsRect().width())
                seen.unwrapped.append(line);
        box->reject();
    });
    platform::qtModalUi().messageBox(nullptr, nullptr, text, caption, QMessageBox::Critical, buttons);
    return seen;
}

// A title bar's caption: a window manager's 12-point font (IceWM's, larger
// than Qt's 9 points), and about a hundred pixels of icon and buttons.
int titleBarWidth(const QString& caption)
{
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPointSize(12);
    return QFontMetrics(title).horizontalAdvance(caption) + 100;
}

std::string readAll(const std::string& path) { return support::reminderText(path).value_or(std::string()); }

} // namespace

TEST(MessageBoxFit, TheReminderShowsEachLineWholeAndTheCaptionFitsInEveryLanguage)
{
    ASSERT_EQ(QApplication::primaryScreen()->availableGeometry().size(), QSize(800, 600));
    const auto check = [](const QString& folder) {
        const QString text = app::reminderMessage(readAll((folder + "/Reminder.sun").toStdString()));
        const QString caption = QCoreApplication::translate("MainWindow", "** Exercise Finished? **");
        const Seen seen = show(text, caption, QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_TRUE(seen.screen.contains(seen.frame)) << "off the screen";
        EXPECT_EQ(seen.unwrapped, seen.lines) << "wrapped";
        EXPECT_GE(seen.width, titleBarWidth(caption)) << "caption cut";
    };
    {
        SCOPED_TRACE("en");
        check(QStringLiteral(HELIOFLUX_CONTENT_DIR));
    }
    for (const QString& code : shippedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        const ShippedLanguage language(code);
        check(QStringLiteral(HELIOFLUX_CONTENT_DIR "/") + code);
    }
}

TEST(MessageBoxFit, TheCloseAllCaptionFitsInEveryLanguage)
{
    for (const QString& code : shippedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        const ShippedLanguage language(code);
        const QString caption = QCoreApplication::translate("MainWindow", "** End All Simulations? **");
        const Seen seen = show(QCoreApplication::translate("MainWindow", "Close All Open Simulations\r\nand Clear All Checkmarks?"),
                               caption, QMessageBox::Yes | QMessageBox::No);
        EXPECT_GE(seen.width, titleBarWidth(caption)) << "caption cut";
        EXPECT_TRUE(seen.screen.contains(seen.frame)) << "off the screen";
    }
}

// A line longer than the screen is wide is wrapped: the box stays on the screen.
TEST(MessageBoxFit, ALineWiderThanTheScreenIsWrappedOnIt)
{
    const QString line = QString(QStringLiteral("Write every result down. ")).repeated(12);
    const Seen seen = show(line + "\r\n\r\n" + app::reminderMessage(""), QStringLiteral("** Exercise Finished? **"),
                           QMessageBox::Ok | QMessageBox::Cancel);
    EXPECT_TRUE(seen.screen.contains(seen.frame)) << "off the screen";
    EXPECT_FALSE(seen.unwrapped.contains(line));  // too long for any box on this screen
}

// The last line names the box's own buttons as they read in the language.
TEST(MessageBoxFit, TheRemindersLastLineNamesTheButtonsInEachLanguage)
{
    const QString english = app::reminderMessage("");
    EXPECT_EQ(english, "Select \"OK\" to Quit Exercise, \"Cancel\" to Continue.");
    for (const QString& code : shippedLanguages()) {
        SCOPED_TRACE(code.toStdString());
        const ShippedLanguage language(code);
        const QString line = app::reminderMessage("");
        EXPECT_NE(line, english);
        QMessageBox box(QMessageBox::Critical, "", "", QMessageBox::Ok | QMessageBox::Cancel);
        for (const QMessageBox::StandardButton button : {QMessageBox::Ok, QMessageBox::Cancel}) {
            const QString name = box.button(button)->text().remove(QLatin1Char('&'));
            EXPECT_TRUE(line.contains(name)) << line.toStdString() << " does not name " << name.toStdString();
        }
    }
}

TEST(MessageBoxFit, TheReminderIsCutAt1023CharactersQuestionIncluded)
{
    const QString text = app::reminderMessage(std::string(1000, 'x') + "\r\n\r\n");
    EXPECT_EQ(text, QString(1000, 'x') + "\r\n\r\nSelect \"OK\" to Quit");
    // A file in UTF-8 keeps its letters beside the question.
    EXPECT_TRUE(app::reminderMessage("Pr\xC3\xBC" "fen\r\n\r\n").startsWith(QString::fromUtf8("Prüfen\r\n")));
}
