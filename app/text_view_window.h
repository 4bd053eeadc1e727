#pragma once
// A window that shows a plain text file, for help and reading, in a read-only
// text view that scrolls by keys, wheel and bars.
#include "platform/window.h"
#include "simframe/simulation_host.h"

#include <QPointer>
#include <QString>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace app {

class ViewerList;

class TextViewWindow : public platform::Window {
public:
    // Reads the file; a viewer whose file cannot be read has no text and is not shown.
    TextViewWindow(platform::Window& owner, const QString& title, const std::string& fileName, ViewerList* list);
    ~TextViewWindow() override;

    bool fileOpen() const { return text_.has_value(); }
    const std::string& fileName() const { return fileName_; }
    // The text as shown: the file's lines, UTF-8 when they are valid UTF-8, else Latin-1.
    QString text() const { return text_.value_or(QString()); }
    QPlainTextEdit* view() const;

    QWidget* createContent(QWidget& frame) override;
    void onClose() override;

    // Viewers that exist now; new ones cascade from it.
    static int openViewerCount();

private:
    ViewerList* list_;
    std::string fileName_;
    std::optional<QString> text_;
    QPointer<QPlainTextEdit> view_;
};

// The viewers a window opened; they are destroyed with it, or when the user closes one.
class ViewerList : public simframe::HelpViewers {
public:
    // Constructs and creates a viewer and shows it; a viewer that cannot open
    // its file is released at once and the result is null.
    TextViewWindow* open(platform::Window& owner, const QString& title, const std::string& fileName);
    bool openHelp(platform::Window& owner, const QString& title, const std::string& fileName) override
    {
        return open(owner, title, fileName) != nullptr;
    }
    void close(TextViewWindow* viewer);
    const std::vector<std::unique_ptr<TextViewWindow>>& viewers() const { return viewers_; }

private:
    std::vector<std::unique_ptr<TextViewWindow>> viewers_;
};

} // namespace app
