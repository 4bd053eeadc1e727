#include "platform/modal_ui.h"

#include "platform/dialog.h"
#include "platform/message_box.h"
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
#include <QTimer>
#include <QVBoxLayout>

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

class QtModalUi : public ModalUi {
public:
    int messageBox(QWidget* parent, const Window*, std::string_view text, std::string_view caption, UINT style) override
    {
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

    bool inputDialog(const Window* owner, std::string_view caption, std::string_view prompt, std::string& text,
                     int maxChars) override
    {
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

    void runDialog(Dialog& dialog) override { dialog.widget()->exec(); }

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
