#include "app/main_window.h"
#include "app/simulations.h"
#include "batch/subcommand.h"
#include "config/simulation_help.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <set>
#include <sstream>

// Every simulation opens from its own item of the Simulation menu, under its
// own title, with its own help, and names a batch subcommand that runs its model.
TEST_F(MainWindowFixture, EachSimulationOfTheRegistryOpensFromItsMenuItemWithItsHelp)
{
    std::set<MenuPath> items;
    std::set<std::string> titles;
    main->create();
    EXPECT_FALSE(choose(*main, menus::simulation(0))) << "greyed before the login";
    menuItem(*main, {"&Simulation"})->setEnabled(true);  // as after the login
    for (int i = 0; i < app::simulationCount; ++i) {
        const app::Simulation& s = app::simulations[static_cast<std::size_t>(i)];
        SCOPED_TRACE(s.title);
        EXPECT_TRUE(items.insert(menus::simulation(i)).second);
        EXPECT_TRUE(titles.insert(s.title).second);

        std::string subcommand;
        std::istringstream(s.batchCommand) >> subcommand;
        bool known = false;
        for (const batch::Subcommand& c : batch::subcommands()) known = known || c.name == subcommand;
        EXPECT_TRUE(known) << subcommand;

        const std::string help = "help" + std::to_string(i) + ".hlp";
        const config::SimulationHelp* row = config::simulationHelpFor(s.key);
        ASSERT_NE(row, nullptr) << "each simulation has a help row in the options";
        config::setField(main->options.*row->field, help);
        ASSERT_TRUE(choose(*main, menus::simulation(i))) << "the menu offers it";
        EXPECT_EQ(app::simulationIndex(s.key), i);
        const simframe::SimWindow* window = main->simulation(s.key);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->title(), s.title);
        EXPECT_EQ(main->helpFileOf(*window), help);
        EXPECT_TRUE(isChecked(*main, menus::simulation(i)));
    }
}
