#include "app/main_window.h"
#include "batch/subcommand.h"
#include "config/simulation_help.h"
#include "sims/simulations.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <set>
#include <sstream>

namespace {

std::vector<std::string> words(const char* line)
{
    std::vector<std::string> result;
    std::istringstream in(line);
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

} // namespace

// Every simulation of the list opens from its own item of the Simulation
// menu, under its own title, with its own help, and the batch subcommand it
// names runs its model.
TEST_F(MainWindowFixture, EachSimulationOfTheListOpensFromItsMenuItemWithItsHelp)
{
    std::set<std::string> keys;
    std::set<MenuPath> items;
    std::set<std::string> titles;
    main->create();
    const sims::Simulation& first = *sims::simulations().front();
    EXPECT_FALSE(choose(*main, menus::simulation(first))) << "greyed before the login";
    menuItem(*main, {"&Simulation"})->setEnabled(true);  // as after the login
    for (const sims::Simulation* s : sims::simulations()) {
        SCOPED_TRACE(s->key);
        EXPECT_TRUE(keys.insert(s->key).second);
        EXPECT_TRUE(items.insert(menus::simulation(*s)).second);
        EXPECT_TRUE(titles.insert(s->title).second);

        if (s->batchCommand) {
            std::vector<std::string> command = words(s->batchCommand);
            command.push_back("--help");
            std::string out, err;
            EXPECT_EQ(batch::runTool(command, out, err), 0) << s->batchCommand << ": " << err;
        }

        const std::string help = "help" + std::to_string(keys.size()) + ".hlp";
        if (const config::SimulationHelp* row = config::simulationHelpFor(s->key))
            config::setField(main->options.*row->field, help);
        ASSERT_TRUE(choose(*main, menus::simulation(*s))) << "the menu offers it";
        const simframe::SimWindow* window = main->simulation(s->key);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->title(), s->title);
        EXPECT_EQ(main->helpFileOf(*window), config::simulationHelpFor(s->key) ? help : s->helpFile);
        EXPECT_TRUE(isChecked(*main, menus::simulation(*s)));
    }
}

// A simulation with a field in the options record opens the help file the
// field names, none when it is empty, and starts from its descriptor's name;
// one without a field opens its descriptor's name whatever the options say.
TEST(SimulationHelp, TheRecordFieldNamesItWhereThereIsOneElseTheDescriptor)
{
    std::set<std::string> listed;
    for (const sims::Simulation* s : sims::simulations()) listed.insert(s->key);
    for (const config::SimulationHelp& row : config::simulationHelp) {
        SCOPED_TRACE(row.key);
        ASSERT_TRUE(listed.count(row.key)) << "each field of the record belongs to a listed simulation";
        const sims::Simulation& s = *sims::simulations()[static_cast<std::size_t>(sims::simulationIndex(row.key))];
        EXPECT_STREQ(s.helpFile, row.defaultFile) << "the descriptor names the field's default";

        config::OptionsRecord options{};
        config::fillDefaultOptions(options);
        EXPECT_EQ(sims::helpFileOf(s, options), row.defaultFile);
        config::setField(options.*row.field, "mine.hlp");
        EXPECT_EQ(sims::helpFileOf(s, options), "mine.hlp");
        config::setField(options.*row.field, "");
        EXPECT_EQ(sims::helpFileOf(s, options), "") << "an empty field: no help";
    }

    sims::Simulation withoutField = *sims::simulations().front();
    withoutField.key = "escape-law";
    withoutField.helpFile = "ESSim.hlp";
    config::OptionsRecord options{};
    config::fillDefaultOptions(options);
    EXPECT_EQ(sims::helpFileOf(withoutField, options), "ESSim.hlp");
    for (const config::SimulationHelp& row : config::simulationHelp) config::setField(options.*row.field, "");
    EXPECT_EQ(sims::helpFileOf(withoutField, options), "ESSim.hlp");
}
