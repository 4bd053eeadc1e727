#include "platform/modal_ui.h"

#include "platform/message_box.h"
#include "platform/modal_dialog.h"
#include "platform/window.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace platform {

namespace {

QWidget* ownerWidget(const Window* owner) { return owner ? owner->widget() : nullptr; }

// Makes a box wide enough that the window manager's title bar shows its whole
// caption, and each line of its text on one line, as far as the screen allows:
// Qt would otherwise wrap a box's lines at half the width of a small screen.
void fitBox(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    int widest = 0;
    for (const QString& line : box.text().split(QLatin1Char('\n')))
        widest = std::max(widest, box.fontMetrics().horizontalAdvance(line));
    const QStyle* style = box.style();
    // The icon, the spacing beside it and the widest line, with room to spare.
    const int textWidth = widest + box.iconPixmap().deviceIndependentSize().toSize().width() +
                          style->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) +
                          style->pixelMetric(QStyle::PM_LayoutLeftMargin) + style->pixelMetric(QStyle::PM_LayoutRightMargin);
    const QScreen* screen = box.parentWidget() ? box.parentWidget()->screen() : box.screen();
    // The screen's width, less the frame's sides and the box's margins.
    const QMargins margins = grid->contentsMargins();
    const int room = screen->availableGeometry().width() - 20 - margins.left() - margins.right();
    const int width = std::min(std::max(captionWidth(box), textWidth), room);
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

class QtModalUi : public ModalUi {
public:
    QMessageBox::StandardButton messageBox(QWidget* parent, const Window*, const QString& text, const QString& caption,
                                           QMessageBox::Icon icon, QMessageBox::StandardButtons buttons) override
    {
        QMessageBox box(icon, caption, plainLineBreaks(text), buttons, parent);
        const QMessageBox::StandardButton cancelling = buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel
                                                       : buttons.testFlag(QMessageBox::No)   ? QMessageBox::No
                                                                                             : QMessageBox::Ok;
        box.setEscapeButton(cancelling);
        fitBox(box);
        const int result = box.exec();
        return buttons.testFlag(static_cast<QMessageBox::StandardButton>(result))
                   ? static_cast<QMessageBox::StandardButton>(result)
                   : cancelling;
    }

    std::optional<QString> inputDialog(const Window* owner, const QString& caption, const QString& prompt,
                                       const QString& text, int maxChars) override
    {
        QDialog dialog(ownerWidget(owner));
        dialog.setWindowTitle(caption);
        auto* layout = new QVBoxLayout(&dialog);
        auto* label = new QLabel(prompt);
        layout->addWidget(label);
        auto* edit = new QLineEdit(text);
        edit->setMaxLength(maxChars);
        edit->selectAll();
        label->setBuddy(edit);
        layout->addWidget(edit);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        layout->addWidget(buttons);
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return edit->text();
    }

    std::optional<std::string> saveFileName(const Window* owner, std::string_view caption,
                                            const std::string& proposedPath, std::string_view filter) override
    {
        QFileDialog dialog(owner ? owner->widget() : nullptr,
                           QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())),
                           QString::fromStdString(proposedPath),
                           QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension takes the filter's, and the
        // dialog asks before it overwrites a file of that name.
        const QString pattern = dialog.nameFilters().value(0);
        const qsizetype dot = pattern.indexOf(QLatin1String("*."));
        if (dot >= 0) dialog.setDefaultSuffix(pattern.mid(dot + 2).section(QLatin1Char(')'), 0, 0).section(QLatin1Char(' '), 0, 0));
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        const QString chosen = dialog.selectedFiles().constFirst();
        return chosen.toStdString();
    }

    void runDialog(QDialog& dialog) override { dialog.exec(); }

    void beep() override { QApplication::beep(); }

    void waitCursor() override
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The arrow comes back as soon as the work of this moment is done.
        QTimer::singleShot(400, [] { QApplication::restoreOverrideCursor(); });
    }
};

ModalUi* installed = nullptr;

} // namespace

ModalUi& qtModalUi()
{
    static QtModalUi instance;
    return instance;
}

ModalUi& modalUi() { return installed ? *installed : qtModalUi(); }

void installModalUi(ModalUi* ui) { installed = ui; }

} // namespace platform
