// Keeping results: Copy and Save in every simulation window, what they hold,
// and saves that fail.
#include "core/csv_reader.h"
#include "platform/file_save.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/emission/experiment_window.h"
#include "sims/flow/flow_window.h"
#include "sims/interaction/interaction_window.h"
#include "ui/emission_flights.h"
#include "ui/pixel_checks.h"
#include "ui/sim_window_driver.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>

#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <map>
#include <regex>
#include <set>

using testing_support::press;
using testing_support::enabled;
using testing_support::tick;
using namespace platform;
using simframe::PanelText;
using simframe::SimWindow;
using testing_support::flyOut;
using testing_support::openSimulation;
using testing_support::readCsv;
using testing_support::readTabs;
using Rows = std::vector<std::vector<std::string>>;
namespace fs = std::filesystem;

namespace {

// A fixed seed makes each seeded run give the same counts every time.
constexpr std::uint32_t seed = 0x5EED1234u;
// The date and time that follow the title in the first row; regex_match requires the whole cell to
// match.
const std::regex timeStamp(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)");

// A field of the results and where the panel shows its value, or the value
// itself where the panel shows it only as a heading.
struct Field {
    const char* section;
    const char* name;
    int x = 0, y = 0;
    const char* value = nullptr;
};

// name labels failures, key opens the simulation, and panel reads the shown values through the
// window's concrete type.
struct WindowCase {
    const char* name;
    const char* key;
    // Leaves counts in the panel, every field's value unlike the others', so
    // that a row that takes another field's value cannot pass by chance.
    std::function<void(SimWindow&)> seededRun;
    std::function<std::vector<PanelText>(const SimWindow&)> panel;
    std::vector<Field> fields;
};

// The reference dynamic_cast throws std::bad_cast if a case pairs a window with the wrong type.
template <class W>
std::vector<PanelText> panelOf(const SimWindow& w)
{
    return dynamic_cast<const W&>(w).panelValues();
}

void stepPhotons(SimWindow& w, int photons)
{
    testing_support::stepPhotons(dynamic_cast<sims::LineEmissionWindow&>(w), photons);
}

// Queues a typed answer for the next input prompt, so it must come before the choose that opens
// the prompt.
void enter(const std::string& text) { testing_support::automation().inputAnswers.push_back({true, text}); }

// The three count rows shared by the line, continuum and experiment cases, each appended after
// that case's parameters.
const std::vector<Field> emissionCounts{{"Counts", "Photons Sent", 525, 190},
                                        {"Counts", "Detected", 525, 210},
                                        {"Counts", "Not Detected", 525, 230}};

// Takes the first list by value and appends to that copy, so shared lists such as emissionCounts
// stay unchanged.
std::vector<Field> with(std::vector<Field> fields, const std::vector<Field>& more)
{
    fields.insert(fields.end(), more.begin(), more.end());
    return fields;
}

const std::vector<WindowCase>& windowCases()
{
    // Built once on first use; later tests index into it, the flow case being at [1].
    static const std::vector<WindowCase> cases{
        {"interaction", "interaction",
         [](SimWindow& w) {
             // The close-up view, then nine photons, each flown out of the pane before the next
             // step.
             ASSERT_TRUE(choose(w, menus::closeUp));
             auto& window = dynamic_cast<sims::InteractionWindow&>(w);
             for (int i = 0; i < 9; ++i) {
                 ASSERT_TRUE(press(w.stepButton()));
                 flyOut(window.pane());
             }
         },
         panelOf<sims::InteractionWindow>,
         {{"Parameters", "Photon Type", 500, 90},
          {"Parameters", "View", 440, 110},
          {"Counts", "Photons Sent", 517, 150},
          {"Counts", "Scattered", 517, 170},
          {"Counts", "Interactions", 517, 190},
          {"Counts", "Max Interactions", 517, 210}}},
        {"flow", "flow",
         [](SimWindow& w) {
             ASSERT_TRUE(choose(w, menus::trailsOn));
             // 8 layers are queued before the layers command asks; the run then ticks until tick
             // returns false, and the loop body stays empty.
             enter("8");
             ASSERT_TRUE(choose(w, menus::layers));
             ASSERT_TRUE(press(w.runButton()));
             while (tick(dynamic_cast<sims::FlowWindow&>(w).animation())) {
             }
         },
         panelOf<sims::FlowWindow>,
         {{"Parameters", "# of Layers", 517, 90},
          {"Parameters", "Show Trails", 517, 110},
          {"Counts", "Interactions", 509, 150},
          {"Counts", "Percent Out", 509, 170}}},
        {"diffusion", "diffusion",
         [](SimWindow& w) {
             enter("6");
             ASSERT_TRUE(choose(w, menus::layers));
             enter("30");
             ASSERT_TRUE(choose(w, menus::pulsePhotons));
             ASSERT_TRUE(press(w.runButton()));
             // Stopped part of the way, where not every photon has escaped yet.
             auto& pane = dynamic_cast<sims::DiffusionWindow&>(w).animation();
             // Each of the 40 ticks must still advance the pulse.
             for (int i = 0; i < 40; ++i) ASSERT_TRUE(tick(pane));
         },
         panelOf<sims::DiffusionWindow>,
         {{"Parameters", "# of Layers", 517, 90},
          {"Parameters", "Pulse Photons", 517, 110},
          {"Counts", "Interactions", 509, 150},
          {"Counts", "# Escaped", 509, 170},
          {"Counts", "% Escaped", 509, 190}}},
        {"line emission", "emission", [](SimWindow& w) { stepPhotons(w, 40); }, panelOf<sims::LineEmissionWindow>,
         with({{"Parameters", "Photon Type", 0, 0, "Line"}, {"Parameters", "Run Photons", 525, 90}},
              emissionCounts)},
        {"continuum", "continuum", [](SimWindow& w) { stepPhotons(w, 9); }, panelOf<sims::LineEmissionWindow>,
         with({{"Parameters", "Photon Type", 0, 0, "Continuum"}, {"Parameters", "Run Photons", 525, 90}},
              emissionCounts)},
        {"experiment", "experiment",
         [](SimWindow& w) {
             ASSERT_TRUE(choose(w, menus::gas(3)));  // sodium
             stepPhotons(w, 9);
         },
         panelOf<sims::ExperimentWindow>,
         with({{"Parameters", "Run Photons", 527, 90},
               {"Parameters", "Energy (eV)", 527, 110},
               {"Parameters", "Wavelength (nm)", 527, 130},
               {"Parameters", "Gas Atoms", 527, 150}},
              emissionCounts)},
    };
    return cases;
}

// The value of `name` in `section` of pasted rows; empty when there is none.
std::string valueIn(const Rows& rows, const std::string& section, const std::string& name)
{
    // A one-cell row is a section heading and switches inSection; a two-cell row under the
    // matching heading is a name and value; rows of other sizes keep the current section.
    bool inSection = false;
    for (const auto& row : rows) {
        if (row.size() == 1) inSection = row[0] == section;
        else if (inSection && row.size() == 2 && row[0] == name) return row[1];
    }
    return {};
}

std::string shownAt(const std::vector<PanelText>& panel, int x, int y)
{
    // Coordinates must match exactly; the shown text is trimmed, so padding around a value does
    // not count. With no match it records a failure and returns an empty string.
    for (const PanelText& t : panel)
        if (t.x == x && t.y == y) return t.text.trimmed().toStdString();
    ADD_FAILURE() << "the panel shows no value at (" << x << ", " << y << ")";
    return {};
}

struct Clipboard {
    std::string text;
    QImage image;
};

Clipboard clipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // With nothing on the clipboard the result has empty text and a null image.
    if (!data) return {};
    // Converted to RGB32 so it compares with snapshots converted the same way by rgb().
    return {data->text().toStdString(), qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32)};
}

QImage rgb(const QImage& image) { return image.convertToFormat(QImage::Format_RGB32); }

// The escapes of each interval in pasted rows: the rows after the column headings.
std::vector<int> intervalEscapes(const Rows& rows)
{
    // The heading row sets inTable only after its own check, so it is never counted; each later
    // three-cell row gives its third cell through std::stoi.
    std::vector<int> escapes;
    bool inTable = false;
    for (const auto& row : rows) {
        if (inTable && row.size() == 3) escapes.push_back(std::stoi(row[2]));
        if (row == std::vector<std::string>{"Interval", "From Tick", "Escaped"}) inTable = true;
    }
    return escapes;
}

std::set<std::string> filesIn(const std::string& dir)
{
    std::set<std::string> names;
    // Recursive and by full path, so a file left in a subfolder also changes the set.
    for (const auto& entry : fs::recursive_directory_iterator(dir)) names.insert(entry.path().string());
    return names;
}

} // namespace

class ResultsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        // Who sits at the table is never part of the results.
        main->login.names = {"Ada Lovelace", "Grace Hopper", "", ""};
        main->login.tableNumber = "T42";
    }

    static void expectNoLogin(const std::string& text)
    {
        // Looks for each login text anywhere in what was copied or saved.
        for (const char* kept : {"Ada", "Grace", "T42"}) EXPECT_EQ(text.find(kept), std::string::npos) << kept;
    }
};

TEST_F(ResultsTest, CopyHoldsThePanelsParametersAndCountsAndThePaneAsShown)
{
    for (const WindowCase& c : windowCases()) {
        SCOPED_TRACE(c.name);
        SimWindow& w = openSimulation<SimWindow>(*main, c.key, seed);
        c.seededRun(w);
        ASSERT_TRUE(w.pressAccelerator(QKeySequence::Copy));

        const Clipboard copied = clipboard();
        const Rows rows = readTabs(copied.text);
        ASSERT_GE(rows.size(), 2u);
        // The first row holds the window's title and then the time of the copy.
        EXPECT_EQ(rows[0][0], w.title().toStdString());
        EXPECT_TRUE(std::regex_match(rows[0].at(1), timeStamp)) << rows[0][1];
        const std::vector<PanelText> panel = c.panel(w);
        std::map<std::string, std::string> fieldShowing;
        for (const Field& f : c.fields) {
            SCOPED_TRACE(std::string(f.section) + " / " + f.name);
            const std::string shown = f.value ? f.value : shownAt(panel, f.x, f.y);
            EXPECT_EQ(valueIn(rows, f.section, f.name), shown) << f.name;
            // emplace fails when an earlier field already showed this value, and other then points
            // to that field.
            const auto [other, alone] = fieldShowing.emplace(shown, f.name);
            EXPECT_TRUE(alone) << f.name << " and " << other->second << " both show " << shown
                               << ": the run must tell them apart, or a row with the other's value passes";
        }
        // Every case lists at least one Counts field, so the search always finds one.
        const auto firstCount = std::find_if(c.fields.begin(), c.fields.end(),
                                             [](const Field& f) { return std::string(f.section) == "Counts"; });
        EXPECT_NE(valueIn(rows, "Counts", firstCount->name), "0") << "the seeded run counted nothing";
        expectNoLogin(copied.text);

        // The pane inside its border, with what is drawn over its picture (the
        // flow's photon); the diffusion window adds its panel and graph.
        EXPECT_EQ(copied.image.size(), c.key == std::string_view("diffusion") ? QSize(585, 385) : QSize(385, 385));
        EXPECT_EQ(copied.image.copy(1, 1, 383, 383), rgb(w.shownPane().snapshot()));
        // The top border: all 385 pixels of the first row are black.
        EXPECT_EQ(countColour(copied.image, qRgb(0, 0, 0), QRect(0, 0, 385, 1)), 385);
        if (c.key == std::string_view("diffusion")) {
            // In the diffusion window, columns 385 to 584 of the copy equal the same area of the
            // window.
            EXPECT_EQ(copied.image.copy(385, 0, 200, 385), rgb(w.snapshot().copy(385, 0, 200, 385)));
        }
    }
}

// Copies at every few ticks of a pulse take that moment's counts and leave
// the pulse as it would have gone; the intervals always add up.
TEST_F(ResultsTest, CopyingDuringAPulseTakesThatMomentAndDisturbsNothing)
{
    struct Outcome {
        sims::DiffusionTally::EscapeCounts escapes;
        int ticks;
        std::uint32_t seedAfter;
    };
    // Opens diffusion with 5 layers and runs a pulse, copying on every third tick when copying is
    // true.
    const auto pulse = [&](bool copying) {
        auto& w = openSimulation<sims::DiffusionWindow>(*main, "diffusion", seed);
        answerInput(true, "5");
        EXPECT_TRUE(choose(w, menus::layers));
        EXPECT_TRUE(press(w.runButton()));
        int ticks = 0, copies = 0;
        while (tick(w.animation())) {
            // The short-circuit leaves ticks at 0 in a plain run; the outcome takes its count from
            // the tally instead.
            if (!copying || ++ticks % 3 != 0) continue;
            EXPECT_TRUE(w.pressAccelerator(QKeySequence::Copy));
            ++copies;
            const Rows rows = readTabs(clipboard().text);
            const std::vector<int> escapes = intervalEscapes(rows);
            EXPECT_EQ(escapes.size(), 61u);
            EXPECT_EQ(std::to_string(std::accumulate(escapes.begin(), escapes.end(), 0)),
                      valueIn(rows, "Counts", "# Escaped"));
            EXPECT_EQ(valueIn(rows, "Counts", "# Escaped"), std::to_string(w.tally().escaped()));
            // Interactions equals the ticks counted so far, one per tick.
            EXPECT_EQ(valueIn(rows, "Counts", "Interactions"), std::to_string(ticks));
            EXPECT_EQ(enabled(w.stopButton()), w.animation().running());
        }
        if (copying) {
            EXPECT_GT(copies, 5);
        }
        const Outcome outcome{w.tally().escapeCounts(), w.tally().interactions(), main->random.seed()};
        main->closeSimulation(2);
        return outcome;
    };
    const Outcome copied = pulse(true);
    const Outcome plain = pulse(false);
    // Equal escapes, ticks and random seed show that copying drew no random numbers and changed no
    // state of the pulse.
    EXPECT_EQ(copied.escapes, plain.escapes);
    EXPECT_EQ(copied.ticks, plain.ticks);
    EXPECT_EQ(copied.seedAfter, plain.seedAfter);
    // All 100 photons of the pulse had escaped by its end.
    EXPECT_EQ(std::accumulate(plain.escapes.begin(), plain.escapes.end(), 0), 100);
}

TEST_F(ResultsTest, SaveWritesTheSheetAndThePictureUnderTheChosenName)
{
    // The flow case.
    const WindowCase& flow = windowCases()[1];
    SimWindow& w = openSimulation<SimWindow>(*main, flow.key, seed);
    flow.seededRun(w);
    const std::set<std::string> before = filesIn(dir);

    // The next save dialog returns this path as if the student had chosen it.
    ui().saveAnswers.push_back(dir + "/walk.csv");
    ASSERT_TRUE(w.pressAccelerator(QKeySequence::Save));
    ASSERT_EQ(ui().saveDialogs.size(), 1u);
    const testing_support::ShownSaveDialog& shown = ui().saveDialogs[0];
    EXPECT_EQ(shown.owner, &w);
    EXPECT_EQ(shown.caption, "Save Results");
    const std::string folder = documentsFolder() + "/";
    // Proposed in the documents folder, named by the title and the time, with dashes in the time.
    ASSERT_EQ(shown.proposedPath.substr(0, folder.size()), folder);
    EXPECT_TRUE(std::regex_match(shown.proposedPath.substr(folder.size()),
                                 std::regex(R"(Flow \d{4}-\d\d-\d\d \d\d-\d\d-\d\d\.csv)")))
        << shown.proposedPath;
    EXPECT_TRUE(ui().boxes.empty());

    const std::string sheet = readFile("walk.csv");
    Rows expected = w.results().rows();
    const Rows saved = readCsv(sheet);
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(std::regex_match(saved[0].at(1), timeStamp));
    // The expected rows are made later than the save, so their time cell is taken from the saved
    // sheet.
    expected[0][1] = saved[0][1];
    EXPECT_EQ(saved, expected);
    expectNoLogin(sheet);
    // The picture is written beside the sheet with the same name and a .png extension.
    EXPECT_EQ(rgb(QImage(QString::fromStdString(dir + "/walk.png"))), rgb(w.resultsPicture()));
    std::set<std::string> after = before;
    after.insert({dir + "/walk.csv", dir + "/walk.png"});
    EXPECT_EQ(filesIn(dir), after);  // no temporary left behind

    // Cancel writes nothing.
    ui().saveAnswers.push_back(std::nullopt);
    ASSERT_TRUE(w.pressAccelerator(QKeySequence::Save));
    EXPECT_EQ(filesIn(dir), after);
    EXPECT_TRUE(ui().boxes.empty());

    // The next dialog opens in the folder saved to, and a name typed without
    // an extension is saved as a CSV file.
    fs::create_directory(dir + "/sub");
    // A name without an extension gets .csv for the sheet and .png for the picture.
    ui().saveAnswers.push_back(dir + "/sub/second");
    ASSERT_TRUE(w.pressAccelerator(QKeySequence::Save));
    // Three dialogs so far: the first save, the cancelled one and this one.
    ASSERT_EQ(ui().saveDialogs.size(), 3u);
    // The cancelled dialog did not move the starting folder, so this dialog still opens in dir.
    EXPECT_EQ(fs::path(ui().saveDialogs[2].proposedPath).parent_path(), fs::path(dir));
    EXPECT_EQ(filesIn(dir + "/sub"), (std::set<std::string>{dir + "/sub/second.csv", dir + "/sub/second.png"}));
    ui().saveAnswers.push_back(std::nullopt);
    ASSERT_TRUE(w.pressAccelerator(QKeySequence::Save));
    EXPECT_EQ(fs::path(ui().saveDialogs[3].proposedPath).parent_path(), fs::path(dir + "/sub"));
}

// Root writes into read-only folders, so these fail for every user.
TEST_F(ResultsTest, AFailedSaveSaysSoAndLeavesNothing)
{
    struct Case {
        const char* name;
        std::function<void(const std::string&)> prepare;
        const char* chosen;
    };
    const Case cases[] = {
        {"a folder under a plain file", [](const std::string& d) { std::ofstream(d + "/plain") << "x"; },
         "/plain/results.csv"},
        {"a folder in the sheet's place", [](const std::string& d) { fs::create_directory(d + "/sheet.csv"); },
         "/sheet.csv"},
        {"no such folder", [](const std::string&) {}, "/missing/results.csv"},
    };
    SimWindow& w = openSimulation<SimWindow>(*main, "emission", seed);
    stepPhotons(w, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files made by earlier cases stay in dir, which is why before is taken again for each
        // case.
        c.prepare(dir);
        const std::set<std::string> before = filesIn(dir);
        // Cleared so that the count below holds only this case's box.
        ui().boxes.clear();
        ui().saveAnswers.push_back(dir + c.chosen);
        ASSERT_TRUE(w.pressAccelerator(QKeySequence::Save));
        ASSERT_EQ(ui().boxes.size(), 1u);
        EXPECT_EQ(lastBox().owner, &w);
        EXPECT_EQ(lastBox().caption, "Results Not Saved");
        EXPECT_EQ(lastBox().look(), (BoxLook{QMessageBox::Warning, QMessageBox::Ok}));
        // Named as the student chose it, whichever of the sheet and picture failed.
        EXPECT_NE(lastBox().text.find(dir + c.chosen), std::string::npos) << lastBox().text;
        EXPECT_EQ(filesIn(dir), before);
    }
}

// The keys are the desktop's Copy and Save, the description key and the count key, bound to
// the window itself; no menu item or button is added for them.
TEST_F(ResultsTest, TheKeysAreTheDesktopsCopyAndSave)
{
    SimWindow& w = openSimulation<SimWindow>(*main, "flow", seed);
    std::map<std::string, QShortcut*> keys;
    for (QShortcut* s : w.widget()->findChildren<QShortcut*>())
        keys[s->key().toString().toStdString()] = s;
    // Exactly four shortcuts are made on the window, keyed by the text of their key sequences.
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_TRUE(keys.count(QKeySequence(simframe::describeKey).toString().toStdString()));
    EXPECT_TRUE(keys.count(QKeySequence(simframe::countsKey).toString().toStdString()));
    const std::string copy = QKeySequence(QKeySequence::Copy).toString().toStdString();
    ASSERT_TRUE(keys.count(copy));
    EXPECT_TRUE(keys.count(QKeySequence(QKeySequence::Save).toString().toStdString()));
    EXPECT_EQ(keys[copy]->context(), Qt::WindowShortcut);

    // Cleared first, so the title found afterwards can only have come from this copy.
    QGuiApplication::clipboard()->clear();
    // Emitting activated runs the copy without sending any key event to the window.
    emit keys[copy]->activated();
    EXPECT_EQ(QString::fromStdString(clipboard().text).left(w.title().size()), w.title());
}
