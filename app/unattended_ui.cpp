/*
 * Stands in for modal dialogs when nobody watches the run. Each message box, input, file choice or
 * dialog becomes one line on standard error, caption then text, and is declined at once. Message
 * boxes are also kept so withBoxes can paint them over a window picture.
 */
#include "app/unattended_ui.h"

#include "app/command_line_text.h"

#include "platform/message_box.h"

#include <QDialog>
#include <QPainter>

namespace app {

namespace {

// The text on one line: its lines trimmed and joined with " / ", other control characters as \xNN.
QString oneLine(const QString& text)
{
    QStringList lines = platform::plainLineBreaks(text).split(u'\n');
    for (QString& line : lines) line = line.trimmed();
    // Blank pieces are dropped after trimming, so "A\n\nB" joins to "A / B" rather than "A /  /
    // B".
    lines.removeAll(QString());
    QString out;
    for (const QChar c : lines.join(QStringLiteral(" / "))) {
        // Remaining control characters, a tab for one, become \x09, so each report stays on one
        // readable line.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F) out += QStringLiteral("\\x") + QString::number(c.unicode(), 16).rightJustified(2, u'0');
        else out += c;
    }
    return out;
}

bool unattended = false;

} // namespace

void UnattendedUi::tell(const QString& caption, const QString& text)
{
    waited_ = true;
    tellOnStandardError(oneLine(caption) + QStringLiteral(": ") + oneLine(text));
}

QMessageBox::StandardButton UnattendedUi::messageBox(QWidget*, const platform::Window*, const QString& text,
                                                     const QString& caption, QMessageBox::Icon icon,
                                                     QMessageBox::StandardButtons buttons)
{
    tell(caption, text);
    boxes_.push_back(Box{caption, text, icon, buttons});
    // Picks the most declining button offered: Cancel over No over Ok. Yes|No yields No, and a box
    // with neither Cancel nor No yields Ok, even if Ok was not among its buttons.
    return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
           : buttons.testFlag(QMessageBox::No)   ? QMessageBox::No
                                                 : QMessageBox::Ok;
}

std::optional<QString> UnattendedUi::inputDialog(const platform::Window*, const QString& caption, const QString& prompt,
                                                 const QString&, int)
{
    tell(caption, prompt);
    return std::nullopt;
}

std::optional<std::string> UnattendedUi::saveFileName(const platform::Window*, std::string_view caption,
                                                      const std::string&, std::string_view)
{
    tell(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())), QStringLiteral("no file chosen"));
    return std::nullopt;
}

void UnattendedUi::runDialog(QDialog& dialog)
{
    tell(dialog.windowTitle(), QStringLiteral("cancelled"));
    // The dialog is rejected instead of being run, so nothing waits for a user.
    dialog.reject();
}

QImage UnattendedUi::withBoxes(const QImage& window) const
{
    QImage picture = window.convertToFormat(QImage::Format_RGB32);
    for (const Box& b : boxes_) {
        QMessageBox box(b.icon, b.caption, platform::plainLineBreaks(b.text), b.buttons);
        // Laid out and drawn as shown, but never mapped on a screen.
        box.setAttribute(Qt::WA_DontShowOnScreen);
        box.show();
        const QImage content = box.grab().toImage();
        box.hide();
        // A plain frame with the caption, as a window manager would draw it.
        const int bar = box.fontMetrics().height() + 6;
        // One pixel of frame colour left, right and below, and the caption bar above.
        QImage framed(content.width() + 2, content.height() + bar + 1, QImage::Format_RGB32);
        framed.fill(QColor(0x30, 0x50, 0x90));
        QPainter p(&framed);
        p.setPen(Qt::white);
        p.setFont(box.font());
        p.drawText(QRect(6, 0, framed.width() - 12, bar), Qt::AlignVCenter | Qt::AlignLeft, b.caption);
        p.drawImage(1, bar, content);
        p.end();
        QPainter onto(&picture);
        // Every box is centred the same way, so a later one covers an earlier one.
        onto.drawImage((picture.width() - framed.width()) / 2, (picture.height() - framed.height()) / 2, framed);
    }
    return picture;
}

UnattendedUi& startUnattended()
{
    // One instance for the program; each call installs it again and returns it.
    static UnattendedUi ui;
    platform::installModalUi(&ui);
    unattended = true;
    return ui;
}

bool runsUnattended() { return unattended; }

} // namespace app
