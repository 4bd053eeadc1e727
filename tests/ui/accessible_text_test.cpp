// What a screen reader is given: the panel's values named by their labels,
// and each pane's scene in words with the panel's numbers.
#include "app/main_window.h"
#include "sims/diffusion/diffusion_description.h"
#include "sims/emission/emission_description.h"
#include "sims/flow/flow_description.h"
#include "sims/interaction/interaction_description.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/diffusion/escape_graph_table.h"
#include "sims/diffusion/escape_graph_words.h"
#include "sims/flow/flow_window.h"
#include "platform/accessibility.h"
#include "simframe/panel_access.h"
#include "simframe/photon_animation.h"
#include "ui/menu_driver.h"
#include "ui/ui_fixture.h"
#include "ui/sim_window_driver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPointer>
#include <QShortcut>
#include <QTemporaryDir>
#include <QCoreApplication>
#include <QTranslator>
#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>
#include <numeric>


using testing_support::press;
using testing_support::tick;

namespace {

std::vector<std::string> names(const std::vector<platform::AccessibleText>& texts)
{
    std::vector<std::string> out;
    for (const auto& t : texts) out.push_back(t.name.toStdString());
    return out;
}

} // namespace

TEST(SceneDescriptionTest, EachStateHasItsSentence)
{
    using sims::EmissionScene;
    using Lamp = EmissionScene::Lamp;
    struct Case {
        std::function<QString()> describe;
        const char* expected;
    };
    const Case cases[] = {
        {[] { return sims::describeFlow({20, 0, 0}); }, "A disc of 20 layers. The photon is at its centre."},
        {[] { return sims::describeFlow({20, 345, 63}); },
         "A disc of 20 layers. The photon is 63 percent of the way out after 345 interactions."},
        {[] { return sims::describeFlow({1, 1, 40}); },
         "A disc of 1 layer. The photon is 40 percent of the way out after 1 interaction."},
        {[] { return sims::describeFlow({5, 27, 100}); }, "A disc of 5 layers. The photon got out after 27 interactions."},
        {[] { return sims::describeDiffusion({1000, 20, 0, 0, {0}, 33}); },
         "A pulse of 1000 photons in a disc of 20 layers. The pulse has not started."},
        // The peak is the busiest interval, not the quietest, with a tail just twice as long as the rise.
        {[] { return sims::describeDiffusion({1000, 20, 450, 612, {0, 40, 95, 120, 80, 60, 45, 30, 0}, 33}); },
         "A pulse of 1000 photons in a disc of 20 layers. After 450 ticks, 612 photons escaped. The curve rises to a "
         "peak of 120 in interval 3, well before the yellow line, then a long tail to interval 7."},
        {[] { return sims::describeDiffusion({100, 20, 500, 20, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 5, 9, 4, 0}, 33}); },
         "A pulse of 100 photons in a disc of 20 layers. After 500 ticks, 20 photons escaped. The curve rises to a "
         "peak of 9 in interval 13, just after the yellow line, then falls off by interval 14."},
        {[] { return sims::describeDiffusion({100, 20, 420, 3, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}, 33}); },
         "A pulse of 100 photons in a disc of 20 layers. After 420 ticks, 3 photons escaped. The curve rises to a "
         "peak of 3 in interval 12, at the yellow line, with no escape after it."},
        {[] { return sims::describeDiffusion({1, 2, 1, 0, {0}, 0}); },
         "A pulse of 1 photon in a disc of 2 layers. After 1 tick, no photon has escaped yet."},
        {[] { return sims::describeDiffusion({100, 20, 30, 1, {1}, 33}); },
         "A pulse of 100 photons in a disc of 20 layers. After 30 ticks, 1 photon escaped. The curve rises to a "
         "peak of 1 in interval 0, well before the yellow line, with no escape after it."},
        {[] { return sims::describeInteraction({false, false, 0, 0, 0, 0}); },
         "Line photons cross a gas, seen at large scale. No photon has been sent yet."},
        {[] { return sims::describeInteraction({true, true, 12, 5, 3, 7}); },
         "Continuum photons cross a gas, seen close up. 12 photons sent, 5 scattered. The last one interacted 3 "
         "times, the most for one photon is 7."},
        {[] { return sims::describeInteraction({false, false, 1, 1, 1, 1}); },
         "Line photons cross a gas, seen at large scale. 1 photon sent, 1 scattered. The last one interacted 1 "
         "time, the most for one photon is 1."},
        // Zero takes the plural, as every count but one does.
        {[] { return sims::describeInteraction({false, false, 2, 0, 0, 3}); },
         "Line photons cross a gas, seen at large scale. 2 photons sent, 0 scattered. The last one interacted 0 "
         "times, the most for one photon is 3."},
        {[] { return sims::describeEmission({Lamp::Line, {}, {}, 0, 50, 37, 13}); },
         "Line photons from a lamp cross a tube of gas to a detector. 37 of 50 photons reached the detector; 13 "
         "did not, absorbed and re-emitted by the gas."},
        {[] { return sims::describeEmission({Lamp::Continuum, {}, {}, 0, 0, 0, 0}); },
         "Continuum photons from a lamp cross a tube of gas to a detector. No photon has been sent yet."},
        {[] { return sims::describeEmission({Lamp::Experiment, "2.1", "590", 3, 1, 0, 1}); },
         "Photons of 2.1 eV (590 nm) cross a tube of sodium (Na) gas to a detector. 0 of 1 photon reached the "
         "detector; 1 did not, absorbed and re-emitted by the gas."},
    };
    for (const Case& c : cases) EXPECT_EQ(c.describe().toStdString(), c.expected);
}

// Each interval of the escape graph as the keys reach it, the yellow line's
// among them, and the last one, which takes every later tick.
TEST(EscapeGraphWordsTest, EachIntervalSaysItsTicksAndEscapes)
{
    sims::EscapeCurve curve{std::vector<int>(sims::DiffusionTally::intervalCount, 0), 33};
    curve.counts[5] = 14;
    curve.counts[12] = 1;
    struct Case {
        int interval;
        const char* expected;
    };
    const Case cases[] = {
        {5, "interval 5, ticks 165 to 198: 14 photons"},
        {0, "interval 0, ticks 0 to 33: 0 photons"},
        {12, "interval 12, ticks 396 to 429: 1 photon, at the yellow line T(n²)"},
        {60, "interval 60, ticks 1980 and later: 0 photons"},
    };
    for (const Case& c : cases) EXPECT_EQ(sims::intervalWords(curve, c.interval).toStdString(), c.expected);
}

class AccessibleWindowTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main->random.setSeed(0x13579BDFu);
    }

    // Every count of the results, "Label: value", as the copied text has it.
    static std::vector<std::string> copiedCounts(const simframe::SimWindow& window)
    {
        std::vector<std::string> counts;
        for (const results::ResultsSection& section : window.resultSections())
            if (section.heading == "Counts")
                for (const results::ResultRow& row : section.rows) counts.push_back(row[0] + ": " + row[1]);
        return counts;
    }
    // The panel's texts that are counts, as the bus names them.
    static std::vector<std::string> panelCounts(const simframe::SimWindow& window, std::size_t first)
    {
        const std::vector<std::string> all = names(window.accessibleTexts());
        return {all.begin() + static_cast<std::ptrdiff_t>(first), all.end()};
    }
};

// After a stopped run the panel's texts say what Ctrl+C copies, and the
// pane's description holds the same numbers; the bus sees both.
TEST_F(AccessibleWindowTest, AfterARunThePanelTextsAreTheCopiedCountsAndTheDescriptionHoldsThem)
{
    main->openSimulation("flow");
    auto& flow = static_cast<sims::FlowWindow&>(*main->simulation("flow"));
    ASSERT_TRUE(press(flow.runButton()));
    for (int i = 0; i < 40; ++i) tick(flow.animation());
    ASSERT_TRUE(press(flow.stopButton()));
    ASSERT_GT(flow.counts().interactions, 0);
    EXPECT_EQ(panelCounts(flow, 2), copiedCounts(flow));
    const std::string described = flow.sceneDescription().toStdString();
    EXPECT_NE(described.find(std::to_string(flow.counts().interactions) + " interactions"), std::string::npos)
        << described;
    EXPECT_NE(described.find(std::to_string(flow.counts().percentOut) + " percent"), std::string::npos) << described;

    main->openSimulation("diffusion");
    auto& diffusion = static_cast<sims::DiffusionWindow&>(*main->simulation("diffusion"));
    ASSERT_TRUE(press(diffusion.runButton()));
    while (tick(diffusion.animation())) {
    }
    EXPECT_EQ(panelCounts(diffusion, 2).front(), "Interactions: " + std::to_string(diffusion.tally().interactions()));
    EXPECT_EQ(panelCounts(diffusion, 3).front(), "# Escaped: " + std::to_string(diffusion.tally().escaped()));
    const std::string pulse = diffusion.sceneDescription().toStdString();
    EXPECT_NE(pulse.find("After " + std::to_string(diffusion.tally().interactions()) + " ticks, " +
                         std::to_string(diffusion.tally().escaped()) + " photons escaped"),
              std::string::npos)
        << pulse;

    // Through Qt's accessibility: a frame with the title, the pane a picture
    // with the description, the panel's texts after the buttons and the pane.
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(flow.widget());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), flow.title());
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(flow.clientWidget());
    ASSERT_NE(canvas, nullptr);
    std::vector<std::string> children;
    for (int i = 0; i < canvas->childCount(); ++i)
        children.push_back(qAccessibleRoleString(canvas->child(i)->role()) + std::string(" ") +
                           canvas->child(i)->text(QAccessible::Name).toStdString());
    const auto& counts = copiedCounts(flow);
    EXPECT_EQ(children, (std::vector<std::string>{"Button Run Simulation", "Button Stop Simulation",
                                                 "Graphic Simulation picture", "StaticText # of Layers: 20",
                                                 "StaticText Show Trails: NO", "StaticText " + counts[0],
                                                 "StaticText " + counts[1]}));
    QAccessibleInterface* pane = canvas->child(2);
    EXPECT_EQ(pane->text(QAccessible::Description), flow.sceneDescription());
    EXPECT_TRUE(pane->state().focusable);
}

// With a large desktop font (16 points) the buttons on the simulation
// windows, which keep their places on the picture, still show their texts
// whole; the panel's texts keep their own fixed-pitch font.
TEST_F(AccessibleWindowTest, AtALargeDesktopFontTheWindowButtonsShowTheirTextsWhole)
{
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSize(16);
    QApplication::setFont(large);
    for (const char* key : {"interaction", "flow"}) {
        SCOPED_TRACE(key);
        main->openSimulation(key);
        const QWidget* canvas = main->simulation(key)->clientWidget();
        const auto buttons = canvas->findChildren<QPushButton*>();
        ASSERT_FALSE(buttons.isEmpty());
        for (const QPushButton* button : buttons) {
            SCOPED_TRACE(button->text().toStdString());
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            EXPECT_LE(button->fontMetrics().horizontalAdvance(button->text()), room.width());
            EXPECT_LE(button->fontMetrics().height(), room.height());
            EXPECT_GT(button->font().pointSizeF(), before.pointSizeF());  // larger than before, as far as it fits
        }
    }
    QApplication::setFont(before);
}

// In another language the sentences take the translation's forms for each
// count, with no English "(s)" left over.
// The parts of a scroll area are named as the bus asks for them, also in a
// window that has no title yet, as a file dialog while Qt builds it; asking
// there once crashed the program by naming the viewport without end.
TEST(AccessibleNamesTest, AScrollAreaInAWindowWithoutATitleIsNamedOnce)
{
    platform::installAccessibility();
    for (const char* title : {"", "Save Results"}) {
        SCOPED_TRACE(title);
        QWidget window;
        window.setWindowTitle(QString::fromLatin1(title));
        auto* area = new QScrollArea(&window);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        for (QWidget* part : area->findChildren<QWidget*>()) QAccessible::queryAccessibleInterface(part);
        EXPECT_EQ(area->viewport()->accessibleName().toStdString(), title);
        EXPECT_EQ(area->verticalScrollBar()->accessibleName().toStdString(), "Vertical scroll bar");
    }
}

TEST(SceneDescriptionTest, ATranslationGivesItsOwnFormsForEachCount)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(HELIOFLUX_BUILD_DATA_DIR "/de/helioflux_de.qm")));
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(sims::describeFlow({20, 1, 5}).toStdString(),
              "Eine Scheibe aus 20 Schichten. Das Photon hat nach 1 Wechselwirkung 5 Prozent des Weges nach außen "
              "zurückgelegt.");
    EXPECT_EQ(sims::describeDiffusion({1, 5, 30, 1, {1}, 2}).toStdString(),
              "Ein Puls aus 1 Photon in einer Scheibe aus 5 Schichten. Nach 30 Zeittakten ist 1 Photon entkommen. Die "
              "Kurve steigt bis zu einem Höchstwert von 1 im Intervall 0, deutlich vor der gelben Linie, danach "
              "entkommt keines mehr.");
    QCoreApplication::removeTranslator(&german);
}

namespace {

// The last text the window's status line gave a screen reader, once the
// announcer's delays have passed; null when it has said nothing.
const QWidget* lastNotice(const simframe::SimWindow& window)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 600) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const QWidget* status = window.widget()->findChild<QWidget*>(QStringLiteral("heliofluxStatus"));
    const auto notices = status ? status->findChildren<QWidget*>(Qt::FindDirectChildrenOnly) : QList<QWidget*>();
    return notices.isEmpty() ? nullptr : notices.back();
}

std::string said(const QWidget* notice) { return notice ? notice->accessibleName().toStdString() : "(nothing)"; }

void pressKey(const simframe::SimWindow& window, int key)
{
    for (QShortcut* shortcut : window.widget()->findChildren<QShortcut*>())
        if (shortcut->key() == QKeySequence(key)) emit shortcut->activated();
}

} // namespace

// Away from the focus a screen reader hears the counts once at the end of a
// run, and again on the count key; a changed parameter and a copy are
// confirmed in a word.
TEST_F(AccessibleWindowTest, AScreenReaderHearsTheCountsAtTheEndOfARunAndOnTheCountKey)
{
    main->openSimulation("diffusion");
    auto& diffusion = static_cast<sims::DiffusionWindow&>(*main->simulation("diffusion"));
    ASSERT_TRUE(press(diffusion.runButton()));
    while (tick(diffusion.animation())) {
    }
    const std::string counts = "Interactions " + std::to_string(diffusion.tally().interactions()) + ", # Escaped " +
                               std::to_string(diffusion.tally().escaped()) + ", % Escaped 100.0";
    const QPointer<const QWidget> stopped = lastNotice(diffusion);
    EXPECT_EQ(said(stopped), "Stopped. " + counts + ".");
    diffusion.updateValues();  // the pulse is over: a Stop again, which says nothing more
    EXPECT_EQ(lastNotice(diffusion), stopped.data());
    pressKey(diffusion, simframe::countsKey);
    EXPECT_EQ(said(lastNotice(diffusion)), counts + ".");

    main->openSimulation("experiment");
    simframe::SimWindow& experiment = *main->simulation("experiment");
    experiment.updateWindow();
    EXPECT_EQ(lastNotice(experiment), nullptr);  // the parameters it opens with are not news
    ASSERT_TRUE(choose(experiment, {"&Parameters", "Select &Gas Atoms", "&Na"}));
    EXPECT_EQ(said(lastNotice(experiment)), "Set: Gas Atoms Na.");
    ASSERT_TRUE(experiment.pressAccelerator(QKeySequence::Copy));
    EXPECT_EQ(said(lastNotice(experiment)), "Results copied.");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ui().saveAnswers.push_back(folder.filePath(QStringLiteral("gas.csv")).toStdString());
    ASSERT_TRUE(experiment.pressAccelerator(QKeySequence::Save));
    EXPECT_EQ(said(lastNotice(experiment)), "Results saved as gas.csv.");
}

// Stop while a photon still flies: the counts are heard once it has landed,
// as final as the panel shows them, and not before.
TEST_F(AccessibleWindowTest, StoppedCountsWaitForTheLastPhotonToLand)
{
    for (const char* key : {"emission", "interaction"}) {
        SCOPED_TRACE(key);
        main->openSimulation(key);
        simframe::SimWindow& window = *main->simulation(key);
        const simframe::PhotonAnimation& pane = window.shownPane();
        ASSERT_TRUE(press(window.runButton()));  // the first photon leaves
        ASSERT_TRUE(pane.photonInFlight());
        ASSERT_TRUE(press(window.stopButton()));
        EXPECT_EQ(lastNotice(window), nullptr);
        while (tick(pane)) {
        }
        QStringList counts;
        const std::vector<results::ResultsSection> sections = window.resultSections();
        for (const results::ResultRow& row : sections.back().rows)
            counts << QString::fromStdString(row[0] + ' ' + row[1]);
        EXPECT_EQ(said(lastNotice(window)), "Stopped. " + counts.join(", ").toStdString() + ".");
        main->closeSimulation(key);
    }
}

// Ctrl+C in a simulation window writes a decimal as the language does: a
// comma in German, in the text a spreadsheet of that language reads.
TEST_F(AccessibleWindowTest, CopyWritesTheLanguagesDecimalSeparator)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    main->openSimulation("experiment");
    simframe::SimWindow& experiment = *main->simulation("experiment");
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(experiment.pressAccelerator(QKeySequence::Copy));
    const std::string copied = QGuiApplication::clipboard()->text().toStdString();
    QLocale::setDefault(before);
    EXPECT_NE(copied.find("Energy (eV)\t2,0\n"), std::string::npos) << copied;
    EXPECT_EQ(copied.find("2.0"), std::string::npos) << copied;
}

// A menu's item that opens a submenu (Flow) says so, where a menu of the
// menu bar and a plain item do not.
TEST_F(AccessibleWindowTest, AnItemThatOpensASubmenuSaysSo)
{
    struct Case {
        MenuPath path;
        const char* description;
    };
    const Case cases[] = {
        {{"&Simulation", "&Flow"}, "submenu"},
        {{"&Simulation"}, ""},
        {{"&Simulation", "&Interaction"}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.back().toStdString());
        QAction* item = menuItem(*main, c.path);
        ASSERT_NE(item, nullptr);
        QAccessibleInterface* owner = QAccessible::queryAccessibleInterface(item->associatedObjects().front());
        ASSERT_NE(owner, nullptr);
        QAccessibleInterface* found = nullptr;
        for (int i = 0; i < owner->childCount(); ++i)
            if (owner->child(i) && owner->child(i)->object() == item) found = owner->child(i);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->role(), QAccessible::MenuItem);
        EXPECT_EQ(found->text(QAccessible::Name), QString(item->text()).remove('&'));
        EXPECT_EQ(found->text(QAccessible::Description).toStdString(), c.description);
        if (*c.description) {
            ASSERT_EQ(found->childCount(), 1);
            EXPECT_EQ(found->child(0)->object(), item->menu());
            EXPECT_EQ(found->parent()->object(), item->associatedObjects().front());
        }
    }
}

// The escape graph is a list over the graph that Tab reaches and the arrow
// keys walk, each interval named in words; it draws nothing without the focus.
TEST_F(AccessibleWindowTest, TheEscapeGraphIsAListTheArrowKeysWalk)
{
    main->openSimulation("diffusion");
    auto& diffusion = static_cast<sims::DiffusionWindow&>(*main->simulation("diffusion"));
    ASSERT_TRUE(press(diffusion.runButton()));
    while (tick(diffusion.animation())) {
    }
    auto* graph = diffusion.clientWidget()->findChild<sims::EscapeGraphTable*>();
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->geometry(), QRect(396, 230, 180, 120));
    EXPECT_EQ(graph->focusPolicy(), Qt::StrongFocus);
    QImage unfocused(graph->size(), QImage::Format_ARGB32);
    unfocused.fill(Qt::transparent);
    graph->render(&unfocused, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(unfocused.pixel(0, 0), QColor(Qt::transparent).rgba());
    EXPECT_EQ(unfocused.pixel(90, 60), QColor(Qt::transparent).rgba());

    // The curve runs through the current interval, and its escapes add up to the photons escaped.
    const sims::EscapeCurve curve = sims::escapeCurve(diffusion.tally());
    const int last = static_cast<int>(curve.counts.size()) - 1;
    EXPECT_EQ(last, diffusion.tally().currentInterval());
    EXPECT_EQ(std::accumulate(curve.counts.begin(), curve.counts.end(), 0), diffusion.tally().escaped());
    ASSERT_GT(last, sims::markerInterval);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(graph);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->role(), QAccessible::List);
    EXPECT_EQ(list->childCount(), last + 1);
    EXPECT_EQ(list->text(QAccessible::Description), sims::shapeWords(curve));
    EXPECT_EQ(list->child(5)->text(QAccessible::Name), sims::intervalWords(curve, 5));
    EXPECT_EQ(list->indexOfChild(list->child(5)), 5);

    struct Case {
        int key;
        int current;
    };
    const Case walk[] = {{Qt::Key_Down, 1}, {Qt::Key_Down, 2}, {Qt::Key_Up, 1}, {Qt::Key_Up, 0},
                         {Qt::Key_Up, 0},   {Qt::Key_End, last}, {Qt::Key_Down, last}, {Qt::Key_Home, 0}};
    for (const Case& step : walk) {
        QKeyEvent press(QEvent::KeyPress, step.key, Qt::NoModifier);
        QCoreApplication::sendEvent(graph, &press);
        EXPECT_EQ(graph->current(), step.current) << step.key;
        EXPECT_TRUE(list->child(step.current)->state().selected);
    }
}

// Run greys itself as the run starts: the focus goes on to Stop, which a
// screen reader says, not to the picture with its description of before.
TEST_F(AccessibleWindowTest, RunHandsTheFocusToStop)
{
    main->openSimulation("flow");
    auto& flow = static_cast<sims::FlowWindow&>(*main->simulation("flow"));
    QApplication::setActiveWindow(flow.widget());
    QPushButton* run = nullptr;
    QPushButton* stop = nullptr;
    for (QPushButton* button : flow.clientWidget()->findChildren<QPushButton*>())
        (button->text() == "Run Simulation" ? run : stop) = button;
    ASSERT_TRUE(run && stop);
    run->setFocus();
    ASSERT_TRUE(run->hasFocus());
    ASSERT_TRUE(press(flow.runButton()));
    EXPECT_TRUE(stop->hasFocus());
    ASSERT_TRUE(press(flow.stopButton()));
}
