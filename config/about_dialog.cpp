#include "config/about_dialog.h"

#include "resources/dialog_about.h"

namespace config {

namespace {
constexpr std::size_t versionLineLength = 20;
} // namespace

AboutDialog::AboutDialog(const platform::Window* parent, std::string_view version)
    : Dialog(parent, resources::HELP_ABOUT()), versionLine_(("Version " + std::string(version)).substr(0, versionLineLength))
{
}

void AboutDialog::setupWindow()
{
    platform::setEditField(*this, resources::idVersion, versionLine_, static_cast<int>(versionLineLength));
}

} // namespace config
