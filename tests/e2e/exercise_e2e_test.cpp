// The whole exercise as a person uses it: the real widgets on the offscreen
// platform, the real message loop, modal dialogs and boxes answered by clicks.
#include "ui/menu_driver.h"
#include "app/main_window.h"
#include "platform/application.h"
#include "simframe/sim_window.h"
#include "support/files/dib_image.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Period of the ModalScript timer. Each tick looks once at the active modal widget, so a step
// waits at most about this long after its modal appears.
constexpr int pollMilliseconds = 5;
// If the run is still going after this long, the watchdog below prints the caption still awaited
// and ends the whole process. A modal that no step answers therefore cannot hang the test forever.
constexpr int watchdogMilliseconds = 30000;

// Answers modal dialogs and boxes in the order expected: each step waits until
// the active modal widget has its caption, then acts on it. Clicks are posted,
// so that the modal loops they start do not stop the polling.
class ModalScript {
public:
    // The timer starts here and runs as long as the script lives. It fires from whichever event
    // loop is running, the main one or a modal one, so steps queued later are still picked up.
    ModalScript()
    {
        QObject::connect(&poll_, &QTimer::timeout, [this] { step(); });
        poll_.start(pollMilliseconds);
    }

    // Steps are matched strictly in order. A modal whose title differs from the front step's
    // caption is left open and waits; it is never skipped, so a wrong order ends with the
    // watchdog.
    void expect(QString caption, std::function<void(QWidget*)> action)
    {
        steps_.push_back({std::move(caption), std::move(action)});
    }
    // The test checks this right after a trigger() returns, because by then the modal loops that
    // trigger opened have ended and each expected step should have run.
    bool done() const { return steps_.empty(); }
    // This is the front step's caption, or an empty string when nothing is queued. Only the
    // watchdog message reads it.
    QString pending() const { return steps_.empty() ? QString() : steps_.front().caption; }

    static void click(QAbstractButton* button)
    {
        // This is a gtest assertion inside a void helper, so on a null button it fails the test
        // and returns from click alone, not from the step's action.
        ASSERT_NE(button, nullptr);
        // With zero delay the click runs from the event loop after the action returns. Because the
        // button is the context object, the queued click is dropped if the button is destroyed
        // first.
        QTimer::singleShot(0, button, &QAbstractButton::click);
    }

private:
    struct Step {
        QString caption;
        std::function<void(QWidget*)> action;
    };
    // step() does nothing unless a step is queued and the active modal widget is visible and
    // titled with the front caption. For example, after Student Accounting is answered, the Login
    // Complete step runs only once that box has become the active modal.
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (steps_.empty() || !modal || !modal->isVisible() || modal->windowTitle() != steps_.front().caption) return;
        // The step is moved out and popped before its action runs. An action that opens a further
        // modal loop, and so re-enters step(), therefore sees the queue already advanced and
        // cannot run the same step twice.
        const Step s = std::move(steps_.front());
        steps_.pop_front();
        s.action(modal);
    }
    QTimer poll_;
    std::deque<Step> steps_;
};

// The action of a menu item, found by its text along the path of pop-ups.
// Whether the main window's client area shows the picture file `name` at its top-left corner.
bool showsPicture(const app::MainWindow& main, const std::string& name)
{
    support::DibImage image;
    support::loadDib(name, image);
    const support::DibPixels pixels = support::dibPixels(image, app::mainClientWidth, app::mainClientHeight);
    const QImage shown = main.snapshot();
    // A picture that gave no pixels, or a snapshot smaller than the picture, counts as not shown.
    if (pixels.rgb.empty() || shown.width() < pixels.width || shown.height() < pixels.height) return false;
    // Only the picture's own area at the top-left is compared, and pixels.rgb is indexed row by
    // row, width entries apart. The snapshot's alpha byte is forced to full, so only the colour
    // decides each match.
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if ((shown.pixel(x, y) | 0xFF000000u) != pixels.rgb[std::size_t(y) * std::size_t(pixels.width) + std::size_t(x)])
                return false;
    return true;
}

// Each test gets a fresh temporary folder holding copies of the content files and made the current
// folder. Files the program writes by relative name therefore land there and are removed
// afterwards.
class ExerciseEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/helioflux-e2e-XXXXXX";
        // mkdtemp fills in the XXXXXX in place, so pattern then holds the name of the folder it
        // created.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        // Only regular files are copied; subfolders of the content folder are not.
        for (const auto& entry : fs::directory_iterator(HELIOFLUX_CONTENT_DIR))
            if (entry.is_regular_file()) fs::copy_file(entry.path(), dir_ / entry.path().filename());
        previous_ = fs::current_path();
        fs::current_path(dir_);
    }
    void TearDown() override
    {
        // The previous folder is restored before the temporary one is removed, so the process
        // never stays inside a deleted folder.
        fs::current_path(previous_);
        fs::remove_all(dir_);
    }
    fs::path dir_, previous_;
};

} // namespace

TEST_F(ExerciseEndToEnd, LogInOpenEverySimulationAndQuit)
{
    app::MainWindow main;
    ModalScript script;
    QTimer::singleShot(watchdogMilliseconds, [&script] {
        std::fprintf(stderr, "end-to-end run stuck; waiting for \"%s\"\n", script.pending().toLatin1().constData());
        std::_Exit(EXIT_FAILURE);
    });

    // With zero delay this body runs once the message loop at the end of the test has started.
    // Each trigger() inside it blocks in a real modal loop while the ModalScript answers it.
    QTimer::singleShot(0, [&] {
        // The logo file is chosen by the same colour-depth flag the window uses.
        const char* logo = main.use256Colours ? "TAVILogo.bmp" : "TAVILg16.bmp";
        EXPECT_TRUE(showsPicture(main, logo)) << logo;
        QAction* simulation = menuItem(main, {"&Simulation"});
        ASSERT_NE(simulation, nullptr);
        EXPECT_FALSE(simulation->isEnabled());

        // The step is queued before the trigger because the About dialog is modal and trigger()
        // returns only after it has closed.
        script.expect("About This Exercise", [](QWidget* box) {
            const QLabel* version = box->findChild<QLabel*>("version");
            ASSERT_NE(version, nullptr);
            EXPECT_EQ(version->text(), "Version 0.50");
            ModalScript::click(box->findChild<QPushButton*>("ok"));
        });
        menuItem(main, {"&Help", "&About This Exercise..."})->trigger();
        EXPECT_FALSE(menuItem(main, {"&Help", "&About This Exercise..."})->isChecked());

        // The two steps are queued in the order the login shows them: first the accounting dialog,
        // then the confirmation box.
        script.expect("Student Accounting", [](QWidget* dialog) {
            ASSERT_EQ(dialog->findChildren<QLineEdit*>().size(), 5);
            auto* name = dialog->findChild<QLineEdit*>("studentName1");
            auto* table = dialog->findChild<QLineEdit*>("tableNumber");
            ASSERT_TRUE(name && table);
            name->setText("Ada Lovelace");
            table->setText("7");
            ModalScript::click(dialog->findChild<QPushButton*>("ok"));
        });
        script.expect("Login Complete", [](QWidget* box) {
            ModalScript::click(static_cast<QMessageBox*>(box)->button(QMessageBox::Yes));
        });
        menuItem(main, {"&Log In..."})->trigger();
        EXPECT_TRUE(script.done());
        EXPECT_EQ(main.login.names[0], "Ada Lovelace");
        EXPECT_EQ(main.login.tableNumber, "7");
        EXPECT_TRUE(menuItem(main, {"&Simulation"})->isEnabled());
        EXPECT_FALSE(menuItem(main, {"&Log In..."})->isEnabled());
        const char* lab = main.use256Colours ? "SunLab.bmp" : "SunLab16.bmp";
        EXPECT_TRUE(showsPicture(main, lab)) << lab;

        // Each simulation is opened through its own menu path. The path, with the ampersands
        // removed, is added to any failure message.
        for (const sims::Simulation* s : sims::simulations()) {
            const MenuPath path = menus::simulation(*s);
            SCOPED_TRACE(QStringList(path.begin(), path.end()).join(" > ").remove('&').toStdString());
            QAction* item = menuItem(main, path);
            ASSERT_NE(item, nullptr);
            item->trigger();
            const simframe::SimWindow* window = main.simulation(s->key);
            ASSERT_NE(window, nullptr);
            EXPECT_TRUE(item->isChecked());
            EXPECT_TRUE(window->visible());
            EXPECT_EQ(window->title(), s->title);
            EXPECT_EQ(window->widget()->windowTitle(), window->title());
        }
        EXPECT_EQ(main.titleState, app::TitleScreenState::Blank);

        script.expect("** Exercise Finished? **", [](QWidget* box) {
            ModalScript::click(static_cast<QMessageBox*>(box)->button(QMessageBox::Ok));
        });
        // Quit waits in the confirmation box. After OK, the message loop is expected to end with
        // status 0, the main window to be no longer created and every simulation window slot to be
        // null.
        menuItem(main, {"&Quit"})->trigger();
        EXPECT_TRUE(script.done());
    });

    EXPECT_EQ(platform::runMessageLoop(main), 0);
    EXPECT_FALSE(main.created());
    for (const auto& window : main.simWindows) EXPECT_EQ(window, nullptr);
}

int main(int argc, char** argv)
{
    // The platform is read when the QApplication is built, so it has to be set before
    // construction.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // English, whatever the desktop of the machine running the tests speaks;
    // a test of another language installs it itself.
    setenv("LC_ALL", "C.UTF-8", 1);
    // LANGUAGE is removed as well, since it can name languages separately from LC_ALL.
    unsetenv("LANGUAGE");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
