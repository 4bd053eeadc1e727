#pragma once
// A scrolling window that shows a plain text file, read afresh at every paint.
#include "platform/window.h"
#include "simframe/simulation_host.h"
#include "support/files/text_file.h"

#include <memory>
#include <string>
#include <vector>

namespace app {

class ViewerList;

class TextViewWindow : public platform::Window {
public:
    TextViewWindow(platform::Window& owner, const std::string& title, const std::string& fileName, ViewerList* list);
    ~TextViewWindow() override;

    bool fileOpen() const { return fileOpen_; }
    const std::string& fileName() const { return fileName_; }
    int textWidth() const { return textWidth_; }
    int textHeight() const { return textHeight_; }
    int lineHeight() const { return lineHeight_; }

    void paint(platform::Dc& dc) override;
    void onSize() override;
    void onClose() override;
    void setScrollRanges();

    // Viewers that exist now; new ones cascade from it.
    static int openViewerCount();

private:
    ViewerList* list_;
    std::string fileName_;
    bool fileOpen_ = false;
    int textWidth_ = 0;
    int textHeight_ = 0;
    int lineHeight_ = 15;
    support::TextFile textFile_;
};

// The viewers a window opened; they are destroyed with it, or when the user closes one.
class ViewerList : public simframe::HelpViewers {
public:
    // Constructs and creates a viewer and shows it; a viewer that cannot open
    // its file is released at once and the result is null.
    TextViewWindow* open(platform::Window& owner, const std::string& title, const std::string& fileName);
    bool openHelp(platform::Window& owner, const std::string& title, const std::string& fileName) override
    {
        return open(owner, title, fileName) != nullptr;
    }
    void close(TextViewWindow* viewer);
    const std::vector<std::unique_ptr<TextViewWindow>>& viewers() const { return viewers_; }

private:
    std::vector<std::unique_ptr<TextViewWindow>> viewers_;
};

} // namespace app
