// At a scale of 2 (QT_SCALE_FACTOR=2) the accessibility bus learns each
// object's place in the screen's pixels, so that a click at the centre it
// reports lands on that object. The scale is set before the application
// starts: the checks run in a second run of this program with it set.
#include "app/main_window.h"
#include "ui/sim_window_driver.h"
#include "ui/ui_fixture.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QProcess>
#include <QPushButton>

using namespace testing_support;

namespace {

constexpr char scaledRun[] = "HELIOFLUX_SCALED_RUN";

// A place of the program's pixels in the screen's, at scale 2.
QRect doubled(const QRect& r) { return QRect(r.topLeft() * 2, r.size() * 2); }

class ScaledAccessibilityTest : public MainWindowFixture {};

} // namespace

TEST_F(ScaledAccessibilityTest, PlacesAreInTheScreensPixels)
{
    if (!qEnvironmentVariableIsSet(scaledRun)) GTEST_SKIP() << "checked in the run at scale 2";
    ASSERT_EQ(qApp->devicePixelRatio(), 2.0);
    const auto& w = openSimulation<simframe::SimWindow>(*main, "interaction", 1);
    QWidget* client = w.clientWidget();
    QAccessibleInterface* canvas = QAccessible::queryAccessibleInterface(client);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->rect(), doubled(QRect(client->mapToGlobal(QPoint(0, 0)), client->size())));

    const QList<QPushButton*> buttons = client->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 4);
    for (QPushButton* button : buttons) {
        SCOPED_TRACE(button->text().toStdString());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), QAccessible::Button);
        EXPECT_EQ(face->rect(), doubled(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())));
        const QPoint centre = face->rect().center();
        EXPECT_EQ(canvas->childAt(centre.x(), centre.y()), face) << "a click at its centre lands elsewhere";
    }
    // The panel's texts, after the widgets among the canvas's children.
    const std::vector<platform::AccessibleText> texts = w.accessibleTexts();
    ASSERT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        QAccessibleInterface* text = canvas->child(canvas->childCount() - static_cast<int>(texts.size()) + static_cast<int>(i));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(QAccessible::Name), texts[i].name);
        EXPECT_EQ(text->rect(), doubled(QRect(client->mapToGlobal(texts[i].area.topLeft()), texts[i].area.size())));
    }
}

TEST(ScaledAccessibility, RunAtScale2)
{
    if (qEnvironmentVariableIsSet(scaledRun)) GTEST_SKIP() << "this is the run at scale 2";
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(scaledRun), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("--gtest_filter=ScaledAccessibilityTest.*"), QStringLiteral("--gtest_brief=1")});
    ASSERT_TRUE(run.waitForFinished(60000));
    const QByteArray output = run.readAll();
    EXPECT_EQ(run.exitCode(), 0) << output.toStdString();
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test.") && !output.contains("SKIPPED")) << output.toStdString();
}
