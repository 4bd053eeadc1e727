#include "app/text_view_window.h"

#include "support/files/shared_content.h"

#include <QWidget>

#include <algorithm>

namespace app {

namespace {
int viewerCount = 0;
constexpr int textLeft = 20;
constexpr int textTop = 10;
} // namespace

int TextViewWindow::openViewerCount() { return viewerCount; }

TextViewWindow::TextViewWindow(platform::Window& owner, const std::string& title, const std::string& fileName,
                               ViewerList* list)
    : Window(&owner, title), list_(list), fileName_(fileName.substr(0, 79))
{
    fileOpen_ = textFile_.open(support::locateContent(fileName_)) == support::ioresult::ok;
    platform::WindowStyle style;
    style.sysMenu = true;
    style.minimizeBox = true;
    style.maximizeBox = true;
    style.scrollBars = true;
    setStyle(style);
    setOuterPlacement(5 + 20 * viewerCount, 45 + 20 * viewerCount, 550, 400);
    ++viewerCount;
}

TextViewWindow::~TextViewWindow()
{
    textFile_.close();
    --viewerCount;
}

void TextViewWindow::paint(platform::Dc& dc)
{
    if (!fileOpen_) return;
    textFile_.rewind();
    if (textWidth_ == 0) {
        // First paint: measure every line once.
        unsigned widest = 0, tallest = 0;
        int lines = 0;
        while (auto line = textFile_.nextLine()) {
            const platform::TextExtent extent = dc.getTextExtent(*line);
            widest = std::max(widest, static_cast<unsigned>(extent.width));
            tallest = std::max(tallest, static_cast<unsigned>(extent.height));
            ++lines;
        }
        textWidth_ = static_cast<int>(widest) + 20;
        lineHeight_ = static_cast<int>(tallest) + 5;
        textHeight_ = lines * lineHeight_;
        setScrollRanges();
        textFile_.rewind();
    }
    int k = 0;
    while (auto line = textFile_.nextLine()) {
        dc.textOut(textLeft, textTop + k * lineHeight_, *line);
        ++k;
    }
}

void TextViewWindow::onSize()
{
    if (widget() && !widget()->isMinimized()) setScrollRanges();
}

void TextViewWindow::setScrollRanges()
{
    const int xUnit = std::max((lineHeight_ - 5) / 2, 1);
    const int yUnit = std::max(lineHeight_ / 2, 1);
    // The full client area, scroll bars included, as the ranges were always reckoned.
    const int width = clientWidget() ? clientWidget()->width() : clientWidth();
    const int height = clientWidget() ? clientWidget()->height() : clientHeight();
    const int xRange = (textWidth_ - width + 20) / xUnit;
    const int yRange = (textHeight_ - height + 40) / yUnit;
    setScroller(xUnit, yUnit, xRange, yRange);
    invalidate();
}

void TextViewWindow::onClose()
{
    if (list_) list_->close(this);
}

TextViewWindow* ViewerList::open(platform::Window& owner, const std::string& title, const std::string& fileName)
{
    auto viewer = std::make_unique<TextViewWindow>(owner, title, fileName, this);
    if (!viewer->fileOpen()) return nullptr;
    viewer->create();
    viewer->show(platform::SW_SHOWNORMAL);
    viewers_.push_back(std::move(viewer));
    return viewers_.back().get();
}

void ViewerList::close(TextViewWindow* viewer)
{
    const auto it = std::find_if(viewers_.begin(), viewers_.end(), [viewer](const auto& v) { return v.get() == viewer; });
    if (it != viewers_.end()) viewers_.erase(it);
}

} // namespace app
