#include "simframe/panel_access.h"

#include <QRegularExpression>

#include <optional>

namespace simframe {

namespace {

QString trimmed(const QString& text)
{
    QString words = text.simplified();
    words.replace(QRegularExpression(QStringLiteral("\\s+:")), QStringLiteral(":"));
    return words;
}

QString labelWords(const std::vector<PanelText>& labels, std::size_t index)
{
    QString words = trimmed(labels[index].text);
    if (!words.contains('"')) return words;
    // The label above: the nearest higher line that starts in the same column.
    const PanelText* above = nullptr;
    for (const PanelText& label : labels)
        if (label.x == labels[index].x && label.y < labels[index].y && (!above || label.y > above->y)) above = &label;
    QString repeated = above ? trimmed(above->text) : QString();
    if (repeated.endsWith(':')) repeated.chop(1);
    words.replace('"', repeated);
    return trimmed(words);
}

} // namespace

std::vector<platform::AccessibleText> accessiblePanel(const std::vector<PanelText>& labels,
                                                      const std::vector<PanelText>& values)
{
    std::vector<platform::AccessibleText> texts;
    for (const PanelText& value : values) {
        std::optional<std::size_t> label;
        for (std::size_t i = 0; i < labels.size(); ++i)
            if (labels[i].y == value.y && labels[i].x < value.x && (!label || labels[i].x > labels[*label].x))
                label = i;
        QString shown = trimmed(value.text);
        if (!label) shown.remove('*');
        shown = shown.simplified();
        const QString name = label ? labelWords(labels, *label) + ' ' + shown : shown;
        const int left = label ? labels[*label].x : value.x;
        const int width = value.x + static_cast<int>(value.text.size()) * platform::fixedCellWidth - left;
        texts.push_back({name, QRect(left, value.y, width, platform::fixedCellHeight)});
    }
    return texts;
}

QString englishPlural(QString text, int n)
{
    return text.replace(QStringLiteral("(s)"), n == 1 ? QString() : QStringLiteral("s"));
}

} // namespace simframe
