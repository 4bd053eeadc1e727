#include "app/main_window.h"

#include "app/reminder.h"
#include "app/start_cancelled.h"
#include "app/title_picture.h"
#include "config/about_dialog.h"
#include "config/file_error.h"
#include "config/login_dialog.h"
#include "config/options_file.h"
#include "config/supervisor_sequence.h"
#include "platform/message_box.h"
#include "platform/user_signals.h"
#include "platform/text_decoding.h"
#include "simframe/sim_window.h"
#include "support/formatting.h"
#include "support/files/shared_content.h"

#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include <functional>

namespace app {

using namespace platform;
using config::reportFileError;

MainWindow::MainWindow(std::string directory, const Preset& preset, platform::TimerSource& timers)
    : Window(nullptr, tr("TAVI Exercise - Helioflux")),
      simWindows(sims::simulations().size()),
      directory_(std::move(directory)),
      timers_(timers),
      simulationItems_(sims::simulations().size())
{
    WindowStyle style;
    style.closeBox = true;  // Alt+F4 asks as Quit does
    setStyle(style);
    setPlacement(0, 0, mainClientWidth, mainClientHeight);

    using config::OptionsReadStatus;
    support::IoResult readResult = support::ioresult::ok;
    OptionsReadStatus status = config::readOptionsFile(options, config::optionsVersion, directory_, &readResult);
    if (status == OptionsReadStatus::Unreadable) {
        // Kept as it is: the exercise runs on the preset or the defaults, and a save says what it cannot do.
        options = presetOrDefaults(preset);
        //: %1 is the options file's name, sunopts.ini.
        reportFileError(nullptr, tr("Cannot Read File %1").arg(latin1(config::optionsFileName)), readResult);
    } else if (status == OptionsReadStatus::Obsolete) {
        //: sunopts.ini is the options file's name and stays as it is.
        const Answer answer =
            messageBox(nullptr, tr("Current File sunopts.ini is Obsolete.  \nDelete File and Continue?"),
                       tr("Version Error"), QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) throw StartCancelled{};
        const support::IoResult deleted = config::deleteOptionsFile(directory_);
        //: %1 is the options file's name, sunopts.ini.
        if (deleted != support::ioresult::ok)
            reportFileError(nullptr, tr("Cannot Delete File %1").arg(latin1(config::optionsFileName)), deleted);
    }
    if (status == OptionsReadStatus::Missing || status == OptionsReadStatus::Obsolete)
        options = firstLabOptions(directory_, preset);

    login.tableNumber = config::fieldText(options.labTable);
    random.setSeed(support::RandomSource::seedFromClock());
}

MainWindow::~MainWindow()
{
    for (auto& sim : simWindows) sim.reset();
}

namespace {

// A text of the table of simulations, translated.
QString translatedText(const char* text) { return QCoreApplication::translate("Simulations", text); }

void onTriggered(QAction* action, std::function<void()> run)
{
    QObject::connect(action, &QAction::triggered, action, std::move(run));
}

} // namespace

void MainWindow::createMenus(QMenuBar& bar)
{
    //: The menu bar's command that opens the students' login.
    logIn_ = bar.addAction(tr("&Log In..."));
    onTriggered(logIn_, [this] { logInCommand(); });

    // Greyed until the login; each simulation's item is checked once it has been opened.
    //: The menu bar's menu of the simulations.
    simulationMenu_ = bar.addMenu(tr("&Simulation"));
    simulationMenu_->menuAction()->setEnabled(false);
    QMenu* submenu = nullptr;
    for (std::size_t i = 0; i < sims::simulations().size(); ++i) {
        const sims::Simulation& simulation = *sims::simulations()[i];
        const QString submenuText = simulation.submenu ? translatedText(simulation.submenu) : QString();
        if (!simulation.submenu) submenu = nullptr;
        else if (!submenu || submenu->title() != submenuText) submenu = simulationMenu_->addMenu(submenuText);
        QAction* item = (submenu ? submenu : simulationMenu_.data())->addAction(translatedText(simulation.menuText));
        item->setCheckable(true);
        onTriggered(item, [this, i] { openSimulation(static_cast<int>(i)); });
        simulationItems_[i] = item;
    }
    simulationMenu_->addSeparator();
    //: The Simulation menu's item that closes every open simulation window.
    onTriggered(simulationMenu_->addAction(tr("Close &All Simulations")), [this] { closeAllCommand(); });

    //: The menu bar's command that ends the exercise.
    onTriggered(bar.addAction(tr("&Quit")), [this] { quitCommand(); });

    //: The menu bar's Help menu.
    QMenu* help = bar.addMenu(tr("&Help"));
    //: The Help menu's item: how to use the help.
    onTriggered(help->addAction(tr("On &Help")), [this] { showMainHelp(MainHelp::OnHelp); });
    help->addSeparator();
    //: The Help menu's item: the first steps of the exercise.
    onTriggered(help->addAction(tr("&Getting Started")), [this] { showMainHelp(MainHelp::GettingStarted); });
    help->addSeparator();
    //: The Help menu's item: the help the supervisor wrote for this exercise.
    onTriggered(help->addAction(tr("&User Help")), [this] { showMainHelp(MainHelp::UserHelp); });
    help->addSeparator();
    onTriggered(help->addAction(tr("&About This Exercise...")), [this] { aboutCommand(); });
}

void MainWindow::openSimulation(int index)
{
    if (titleState != TitleScreenState::Blank) {
        titleState = TitleScreenState::Blank;
        paintBlank();
    }
    auto& entry = simWindows[static_cast<std::size_t>(index)];
    if (!entry) {
        const sims::Simulation& simulation = *sims::simulations()[static_cast<std::size_t>(index)];
        auto window = simulation.make(*this, translatedText(simulation.title));
        window->create();
        entry = std::move(window);
    } else {
        entry->bringToTop();
    }
    // Checked when opened, whether the choice itself checked or unchecked it.
    if (QAction* item = simulationItems_[static_cast<std::size_t>(index)]) item->setChecked(true);
    entry->show();
}

void MainWindow::closeSimulation(int index)
{
    auto& entry = simWindows[static_cast<std::size_t>(index)];
    if (!entry) return;
    // The entry is none before the window's own destruction runs.
    std::unique_ptr<simframe::SimWindow> window = std::move(entry);
    window->destroyNative();
    window.reset();
}

int MainWindow::indexOf(const simframe::SimWindow* window) const
{
    for (int i = 0; i < static_cast<int>(simWindows.size()); ++i)
        if (simWindows[static_cast<std::size_t>(i)].get() == window) return i;
    return -1;
}

std::string MainWindow::helpFileOf(const simframe::SimWindow& window) const
{
    const int index = indexOf(&window);
    if (index < 0) return {};
    return sims::helpFileOf(*sims::simulations()[static_cast<std::size_t>(index)], options);
}

void MainWindow::closeAllSimulations()
{
    for (int i = 0; i < static_cast<int>(simWindows.size()); ++i) closeSimulation(i);
}

void MainWindow::closeAllCommand()
{
    const Answer answer = messageBox(this, tr("Close All Open Simulations\nand Clear All Checkmarks?"),
                                     tr("** End All Simulations? **"), QMessageBox::Question,
                                     QMessageBox::Yes | QMessageBox::No);
    if (answer == QMessageBox::No) return;
    closeAllSimulations();
    for (const QPointer<QAction>& item : simulationItems_)
        if (item) item->setChecked(false);
}

void MainWindow::quitCommand()
{
    const QString caption = tr("** Exercise Finished? **");
    const std::string reminder = config::fieldText(options.reminderFile);
    std::optional<Answer> answer;
    if (!reminder.empty()) answer = showReminder(this, config::prefixedPath(options, reminder), caption);
    if (!answer)
        answer = messageBox(this, tr("Do You Really Want to Quit this Exercise?"), caption, QMessageBox::Critical,
                            QMessageBox::Yes | QMessageBox::No);
    if (*answer != QMessageBox::Yes && *answer != QMessageBox::Ok) return;
    closeAllSimulations();
    destroyNative();
}

void MainWindow::showMainHelp(MainHelp which)
{
    struct Help {
        std::string file;
        QString title;  // of the viewer's window
        QString message;
        QString caption;
    };
    //: The caption of the box that says that a help file cannot be read.
    const QString onHelpCaption = tr("On Help");
    //: The caption of the box that says that a help file cannot be read.
    const QString startCaption = tr("Getting Started");
    //: The caption of the box that says that a help file cannot be read.
    const QString userCaption = tr("User Help");
    const Help help =
        which == MainHelp::OnHelp
            ? Help{config::fieldText(options.onHelpFile), tr("Help - On Help"), tr("No Help Available"), onHelpCaption}
        : which == MainHelp::GettingStarted
            ? Help{config::fieldText(options.startHelpFile), tr("Help - Getting Started"), tr("No Help Available"),
                   startCaption}
            : Help{config::fieldText(options.userHelpFile), tr("Help - User Help"),
                   tr("No User Help Available for this Exercise"), userCaption};
    if (!help.file.empty() && viewers_.open(*this, help.title, help.file)) return;
    messageBox(this, help.message, help.caption, QMessageBox::Warning);
}

void MainWindow::paintBlank()
{
    Dc dc = getDC();
    dc.fillRect(0, 0, mainClientWidth, mainClientHeight, lightGreyBrush);
}

// The title screen: the logo before the login, the laboratory picture after it,
// plain light grey once a simulation has been opened.
void MainWindow::paint(Dc& dc)
{
    // A display of more than 16 colours gets the 256-colour pictures.
    use256Colours = (displayDepth > 0 ? displayDepth : screenDepth(widget())) > 4;
    std::string fileName;
    switch (titleState) {
    case TitleScreenState::Logo:
        fileName = config::fieldText(use256Colours ? options.logo256File : options.logo16File);
        break;
    case TitleScreenState::LabPicture:
        fileName = config::fieldText(use256Colours ? options.title256File : options.title16File);
        dc.fillRect(0, 0, mainClientWidth, mainClientHeight, lightGreyBrush);
        break;
    case TitleScreenState::Blank:
        dc.fillRect(0, 0, mainClientWidth, mainClientHeight, lightGreyBrush);
        return;
    }

    const std::string path = config::prefixedPath(options, fileName);
    support::DibImage image;
    support::loadDib(support::locateContent(path), image);
    if (!image.loaded) {
        messageBox(this,
                   //: %1 is the picture's file name, %2 the number of the I/O error (IOResult).
                   tr("Cannot Access File \n%1\nIOResult = %2")
                       .arg(latin1(path), QString::fromStdString(support::formatInteger(image.ioResult))),
                   tr("BMP File Error"), QMessageBox::Warning);
        return;
    }
    drawDib(dc, 0, 0, mainClientWidth, mainClientHeight, image);
    support::freeDib(image);
}

void MainWindow::logInCommand()
{
    config::runLogin(this, login);
    if (config::isSupervisorName(login.names[0])) config::runSupervisorSequence(this, options, login, directory_);

    // The login happens once per run; whoever logged in may open the simulations.
    setWaitCursor();
    simulationMenu_->menuAction()->setEnabled(true);
    logIn_->setEnabled(false);
    titleState = TitleScreenState::LabPicture;
    Dc dc = getDC();
    paint(dc);
    accessibleDescriptionChanged();
}

void MainWindow::aboutCommand()
{
    config::AboutDialog about(this, config::optionsVersion);
    about.execute();
}

} // namespace app
