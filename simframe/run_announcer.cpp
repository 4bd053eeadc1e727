#include "simframe/run_announcer.h"

#include "simframe/panel_text.h"
#include "simframe/photon_animation.h"
#include "simframe/sim_window.h"

#include <QWidget>

namespace simframe {

namespace {

// After a key that moves the focus (Stop greys itself) or closes a dialog,
// the screen reader first speaks the new focus; the text comes after it.
constexpr int afterFocus = 400;
// A run's first moments, which the description then tells.
constexpr int intoRun = 2000;

// "Photons Sent 15": a row of the results, its decimal in the language's form.
QString rowWords(const results::ResultRow& row)
{
    return row.size() < 2 ? QString()
                          : QString::fromStdString(row[0]) + ' ' + localDecimal(row[1]);
}

} // namespace

RunAnnouncer::RunAnnouncer(SimWindow& window) : window_(window)
{
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (QWidget* widget = window_.widget(); widget && pending_) platform::announce(*widget, pending_());
        pending_ = nullptr;
    });
    window_.addKey(countsKey, [this] { say([this] { return counts() + '.'; }, 0); });
}

QString RunAnnouncer::counts() const
{
    const std::vector<results::ResultsSection> sections = window_.resultSections();
    QStringList words;
    if (sections.size() > 1)
        for (const results::ResultRow& row : sections[1].rows) words << rowWords(row);
    return words.join(QStringLiteral(", "));
}

std::vector<std::string> RunAnnouncer::parameters() const
{
    const std::vector<results::ResultsSection> sections = window_.resultSections();
    std::vector<std::string> rows;
    if (!sections.empty())
        for (const results::ResultRow& row : sections[0].rows) rows.push_back(rowWords(row).toStdString());
    return rows;
}

void RunAnnouncer::runStarted()
{
    running_ = true;
    stoppedUntold_ = false;
    say([this] { return tr("Running.") + ' ' + window_.sceneDescription(); }, intoRun);
}

void RunAnnouncer::runStopped()
{
    if (!running_) return;
    running_ = false;
    stoppedUntold_ = true;
    // Nothing more of the run's first moments; the counts come once they are final.
    timer_.stop();
    pending_ = nullptr;
    if (!window_.shownPane().photonInFlight()) sayStopped();
}

void RunAnnouncer::sayStopped()
{
    stoppedUntold_ = false;
    say([this] { return tr("Stopped.") + ' ' + counts() + '.'; }, afterFocus);
}

void RunAnnouncer::valuesShown()
{
    if (stoppedUntold_ && !window_.shownPane().photonInFlight()) sayStopped();
    const std::vector<std::string> now = parameters();
    if (now == parameters_) return;
    const bool first = parameters_.empty();
    QStringList changed;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (i >= parameters_.size() || now[i] != parameters_[i]) changed << QString::fromStdString(now[i]);
    parameters_ = now;
    if (first || running_) return;
    say([changed] { return tr("Set: %1.").arg(changed.join(QStringLiteral(", "))); }, afterFocus);
}

void RunAnnouncer::copied()
{
    say([] { return tr("Results copied."); }, 0);
}

void RunAnnouncer::saved(const std::string& path)
{
    const QString name = QString::fromStdString(path).section(QLatin1Char('/'), -1);
    say([name] { return tr("Results saved as %1.").arg(name); }, afterFocus);
}

void RunAnnouncer::say(std::function<QString()> text, int delay)
{
    pending_ = std::move(text);
    timer_.start(delay);
}

} // namespace simframe
