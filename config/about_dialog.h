#pragma once
// The About box: the series, the exercise's title, its icon, its version and its licence.
#include "platform/modal_dialog.h"

#include <QString>

#include <string_view>

namespace config {

class AboutDialog : public platform::ModalDialog {
    Q_OBJECT
public:
    // Shows "Version " and the version text (translated), at most 20 characters in all.
    AboutDialog(const platform::Window* parent, std::string_view version);

private:
    QString versionLine_;
};

} // namespace config
