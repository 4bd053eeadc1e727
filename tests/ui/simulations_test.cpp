#include "app/main_window.h"
#include "app/simulations.h"
#include "batch/subcommand.h"
#include "ui/ui_fixture.h"

#include <set>
#include <sstream>

// Every simulation opens from its own menu command, under its own title, with
// its own help, and names a batch subcommand that runs its model.
TEST_F(MainWindowFixture, EachSimulationOfTheRegistryOpensFromItsCommandWithItsHelp)
{
    std::set<int> commands;
    std::set<std::string> titles;
    for (int i = 0; i < app::simulationCount; ++i) {
        const app::Simulation& s = app::simulations[static_cast<std::size_t>(i)];
        SCOPED_TRACE(s.title);
        EXPECT_TRUE(commands.insert(s.command).second);
        EXPECT_TRUE(titles.insert(s.title).second);
        EXPECT_EQ(app::simulationForCommand(s.command), i);

        std::string subcommand;
        std::istringstream(s.batchCommand) >> subcommand;
        bool known = false;
        for (const batch::Subcommand& c : batch::subcommands()) known = known || c.name == subcommand;
        EXPECT_TRUE(known) << subcommand;

        main->create();
        main->menu()->EnableMenuItem(1, platform::MF_BYPOSITION | platform::MF_ENABLED);  // as after the login
        const std::string help = "help" + std::to_string(i) + ".hlp";
        config::setField(main->options.*s.helpFile, help);
        ASSERT_TRUE(main->chooseMenuItem(s.command)) << "the menu offers it";
        const simframe::SimWindow* window = main->simWindows[static_cast<std::size_t>(i)].get();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->title(), s.title);
        EXPECT_EQ(main->helpFileOf(*window), help);
    }
    EXPECT_EQ(app::simulationForCommand(app::cmCloseAll), -1);
}
