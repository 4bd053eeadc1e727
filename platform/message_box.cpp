#include "platform/message_box.h"

#include "platform/automation.h"
#include "platform/dialog.h"
#include "platform/window.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QVBoxLayout>

#include <stdexcept>

namespace platform {

namespace {

QWidget* ownerWidget(const Window* owner) { return owner ? owner->widget() : nullptr; }

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// Makes a box wide enough that the window manager's title bar shows its whole
// caption: the caption in bold, and room for the frame's icon and buttons.
void fitCaption(QMessageBox& box)
{
    constexpr int frameAllowance = 110;
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + frameAllowance;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0,
                      1, grid->columnCount());
}

int showMessageBox(QWidget* parent, const Window* owner, std::string_view text, std::string_view caption, UINT style)
{
    Automation& a = automation();
    a.boxes.push_back({owner, std::string(text), std::string(caption), style, a.beeps});
    if (a.scripted) {
        // A box with one button has one answer; it takes nothing from the queue.
        if ((style & MB_TYPEMASK) == MB_OK) return IDOK;
        if (a.boxAnswers.empty())
            throw std::logic_error("no answer queued for message box \"" + std::string(caption) + "\"");
        const int answer = a.boxAnswers.front();
        a.boxAnswers.pop_front();
        return answer;
    }

    QMessageBox box(parent);
    box.setWindowTitle(latin1(caption));
    box.setText(QString::fromLatin1(plainLineBreaks(text).c_str()));
    switch (style & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONINFORMATION: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    switch (style & MB_TYPEMASK) {
    case MB_OKCANCEL: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case MB_YESNO: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case MB_YESNOCANCEL: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel); break;
    default: box.setStandardButtons(QMessageBox::Ok); break;
    }
    fitCaption(box);
    const int result = box.exec();
    switch (result) {
    case QMessageBox::Ok: return IDOK;
    case QMessageBox::Yes: return IDYES;
    case QMessageBox::No: return IDNO;
    default:
        // Escape or the close button: what the box's cancelling answer is.
        return (style & MB_TYPEMASK) == MB_YESNO ? IDNO : (style & MB_TYPEMASK) == MB_OK ? IDOK : IDCANCEL;
    }
}

} // namespace

std::string plainLineBreaks(std::string_view text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '\r' || c == '\n') && i + 1 < text.size() && (text[i + 1] == '\r' || text[i + 1] == '\n')
            && text[i + 1] != c) {
            out.push_back('\n');
            ++i;
        } else if (c == '\r' || c == '\n') {
            out.push_back('\n');
        } else {
            out.push_back(c);
        }
    }
    return out;
}

int MessageBox(const Window* owner, std::string_view text, std::string_view caption, UINT style)
{
    return showMessageBox(ownerWidget(owner), owner, text, caption, style);
}

int MessageBox(const Dialog& owner, std::string_view text, std::string_view caption, UINT style)
{
    return showMessageBox(owner.widget(), nullptr, text, caption, style);
}

void MessageBeep(UINT)
{
    ++automation().beeps;
    if (!automation().scripted) QApplication::beep();
}

bool InputDialog(const Window* owner, std::string_view caption, std::string_view prompt, std::string& text,
                 int maxChars)
{
    Automation& a = automation();
    a.inputs.push_back({owner, std::string(caption), std::string(prompt), text, maxChars});
    if (a.scripted) {
        if (a.inputAnswers.empty())
            throw std::logic_error("no answer queued for input dialog \"" + std::string(caption) + "\"");
        const InputAnswer answer = a.inputAnswers.front();
        a.inputAnswers.pop_front();
        if (!answer.ok) return false;
        text = answer.text.substr(0, static_cast<std::size_t>(maxChars));
        return true;
    }

    QDialog dialog(ownerWidget(owner));
    dialog.setWindowTitle(latin1(caption));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(latin1(prompt)));
    auto* edit = new QLineEdit(QString::fromLatin1(text.c_str()));
    edit->setMaxLength(maxChars);
    edit->selectAll();
    layout->addWidget(edit);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return false;
    text = edit->text().toLatin1().toStdString();
    return true;
}

void SetWaitCursor()
{
    if (automation().scripted) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The arrow comes back as soon as the work of this moment is done.
    QTimer::singleShot(400, [] { QApplication::restoreOverrideCursor(); });
}

} // namespace platform
