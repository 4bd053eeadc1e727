// What a screen reader is given: the panel's values named by their labels,
// and each pane's scene in words with the panel's numbers.
#include "app/main_window.h"
#include "sims/common/scene_description.h"
#include "sims/diffusion/diffusion_window.h"
#include "sims/flow/flow_window.h"
#include "simframe/panel_access.h"
#include "simframe/photon_animation.h"
#include "ui/ui_fixture.h"
#include "ui/sim_window_driver.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>
#include <QTranslator>
#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <functional>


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
        {[] { return sims::describeDiffusion({1000, 20, 0, 0, std::nullopt}); },
         "A pulse of 1000 photons in a disc of 20 layers. The pulse has not started."},
        {[] { return sims::describeDiffusion({1000, 20, 450, 612, 7}); },
         "A pulse of 1000 photons in a disc of 20 layers. After 450 ticks, 612 photons escaped; most escaped in "
         "interval 7."},
        {[] { return sims::describeDiffusion({1, 2, 1, 0, std::nullopt}); },
         "A pulse of 1 photon in a disc of 2 layers. After 1 tick, no photon has escaped yet."},
        {[] { return sims::describeDiffusion({100, 20, 30, 1, 0}); },
         "A pulse of 100 photons in a disc of 20 layers. After 30 ticks, 1 photon escaped; most escaped in "
         "interval 0."},
        {[] { return sims::describeInteraction({false, false, 0, 0, 0, 0}); },
         "Line photons cross a gas, seen at large scale. No photon has been sent yet."},
        {[] { return sims::describeInteraction({true, true, 12, 5, 3, 7}); },
         "Continuum photons cross a gas, seen close up. 12 photons sent, 5 scattered. The last one interacted 3 "
         "times, the most for one photon is 7."},
        {[] { return sims::describeInteraction({false, false, 1, 1, 1, 1}); },
         "Line photons cross a gas, seen at large scale. 1 photon sent, 1 scattered. The last one interacted 1 "
         "time, the most for one photon is 1."},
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
TEST(SceneDescriptionTest, ATranslationGivesItsOwnFormsForEachCount)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral(HELIOFLUX_BUILD_DATA_DIR "/de/helioflux_de.qm")));
    QCoreApplication::installTranslator(&german);
    EXPECT_EQ(sims::describeFlow({20, 1, 5}).toStdString(),
              "Eine Scheibe aus 20 Schichten. Das Photon hat nach 1 Wechselwirkung 5 Prozent des Weges nach außen "
              "zurückgelegt.");
    EXPECT_EQ(sims::describeDiffusion({1, 5, 30, 1, 0}).toStdString(),
              "Ein Puls aus 1 Photon in einer Scheibe aus 5 Schichten. Nach 30 Takten ist 1 Photon entkommen; die "
              "meisten entkamen im Intervall 0.");
    QCoreApplication::removeTranslator(&german);
}
