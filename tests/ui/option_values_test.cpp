// The supervisor's options dialog and `helioflux --write-preset` take and
// refuse the same values, and store them alike.
#include "app/main_window.h"
#include "app/preset_writer.h"
#include "config/options_file.h"
#include "config/options_record_fields.h"
#include "config/supervisor_sequence.h"
#include "ui/ui_fixture.h"

#include <sstream>
#include <string>

using namespace testing_support;

namespace {

// Stored in the record before every dialog run and typed into the first queued dialog, so the
// supervisor sequence gets past its password check and reaches the options dialog.
const std::string password = "Stars&Sun";

// The record's bytes of the field the dialog names `name`.
std::string storedValue(const config::OptionsRecord& record, const std::string& name)
{
    // The folder, the table number and the password are read through their own accessors; every
    // other name is looked up in the nameFields table below.
    if (name == "directoryPath") return config::fieldText(record.directoryPath);
    if (name == "labTable") return config::fieldText(record.labTable);
    // The password is read with currentPassword rather than as raw field text, so both paths are
    // compared on the password as it is held.
    if (name == "newPassword") return config::currentPassword(record);
    // Each nameFields entry pairs a dialog name with a pointer to a record member, so
    // `record.*f.field` reads that member of the given record.
    for (const config::NameField& f : config::nameFields())
        if (name == f.name) return config::fieldText(record.*f.field);
    // A name that matches nothing throws, so a misspelt field name fails the case instead of
    // comparing two empty strings.
    throw std::logic_error("no field " + name);
}

// The same value for --write-preset, as the option that sets the field.
app::PresetRequest presetFor(const QString& folder, const std::string& name, const QString& value)
{
    app::PresetRequest request;
    request.folder = folder;
    // Each dialog name maps to the option that sets the same field. Pictures and help files take a
    // key=value form, for example "logo=Sun.bmp".
    if (name == "directoryPath") request.pictureFolder = value;
    else if (name == "labTable") request.table = value;
    else if (name == "newPassword") request.passwordFile = "-";
    else if (name == "reminderFile") request.reminder = value;
    else if (name == "logo256File") request.pictures << "logo=" + value;
    else if (name == "experimentHelpFile") request.helpFiles << "experiment=" + value;
    else throw std::logic_error("no option for " + name);
    return request;
}

// Sends the same value through the options dialog and through the preset writer, so one case table
// can check that both paths store it or both refuse it.
class OptionValues : public MainWindowFixture {
protected:
    // Types `value` into the field and presses OK, expecting the dialog to take it or not; the
    // record's value after the supervisor is done, or nothing when a box refused it (`box`: its caption).
    std::optional<std::string> throughDialog(const std::string& name, const std::string& value, bool taken,
                                             std::string& box)
    {
        // The record is reset to the defaults on every call, so a value taken in an earlier case
        // cannot decide a later one.
        config::fillDefaultOptions(main->options);
        config::storePassword(main->options, password);
        // Kept so that a refused value can be checked against it: the record must still hold
        // exactly this.
        const std::string before = storedValue(main->options, name);
        ui().clear();
        // The handlers answer dialogs in the order they appear. The first is the password dialog,
        // and the second, queued next, is the options dialog with the value typed in.
        onDialog([](QDialog& d) {
            type(d, "password", password);
            press(d, "ok");
        });
        onDialog([&](QDialog& d) {
            type(d, name, value);
            press(d, "ok");
        });
        // A refused value leaves the options dialog up after its box, so a further handler cancels
        // that same showing.
        if (!taken) {
            onDialog([](QDialog& d) { press(d, "cancel"); });  // the record keeps what it held
        } else if (name == "newPassword") {
            onDialog([&](QDialog& d) {
                type(d, "password", value);
                press(d, "ok");
            });
        }
        // A taken value leads to the save question. No keeps the value in the record for the run
        // and leaves the file unwritten.
        if (taken) answer(QMessageBox::No);  // not saved
        config::runSupervisorSequence(main.get(), main->options, main->login, {});
        // Only the first box counts. A refused value shows its warning first, for example
        // "Character Not Allowed".
        box = ui().boxes.empty() ? "" : ui().boxes[0].caption;
        // These two captions appear when a value is taken, so they are cleared and an empty `box`
        // means taken.
        if (box == "Password Confirmed" || box == "Options OK") box.clear();
        if (box.empty()) return storedValue(main->options, name);
        EXPECT_EQ(storedValue(main->options, name), before);
        return std::nullopt;
    }

    // Writes a preset with the value; the record's value, or nothing when it was refused (status 2).
    std::optional<std::string> throughPreset(const std::string& name, const std::string& value, int run)
    {
        // Each case gets its own folder (preset1, preset2, …), so a file written by an earlier
        // case cannot pass the `exists` check of a later one.
        const QString folder = QString::fromStdString(dir + "/preset" + std::to_string(run));
        // The value and a newline are the input that goes with the password option "-" from
        // presetFor.
        std::istringstream in(value + "\n");
        std::string err;
        const int status = app::writePreset(presetFor(folder, name, QString::fromStdString(value)), in, err);
        // Status 2 is a refusal, and no options file may be left behind in the folder.
        if (status == 2) {
            EXPECT_FALSE(exists("preset" + std::to_string(run) + "/sunopts.ini"));
            return std::nullopt;
        }
        EXPECT_EQ(status, 0) << err;
        // Reads the written file back into a zeroed record, so the stored bytes are compared
        // exactly as the dialog path stores them.
        config::OptionsRecord record{};
        EXPECT_EQ(config::readOptionsFile(record, config::optionsVersion, folder.toStdString()),
                  config::OptionsReadStatus::Read);
        return storedValue(record, name);
    }
};

} // namespace

TEST_F(OptionValues, DialogAndPresetWriterTakeAndRefuseTheSameValues)
{
    const std::string notAllowed = "Character Not Allowed";
    const std::string tooLong = "Directory Path Too Long";
    struct Case {
        const char* name;
        const char* field;
        std::string value;                  // as typed, UTF-8
        // For example, "Zo\xC3\xAB.hlp" is typed as UTF-8, where ë takes two bytes, and is stored
        // as Latin-1 "Zo\xEB.hlp", where ë takes one.
        std::optional<std::string> stored;  // Latin-1, as the record holds it; nothing: refused
        std::string box;                    // the dialog's box when refused
    };
    // A folder of 80 characters with no separator is too long, because a separator would be
    // appended. Replacing the last 'p' with a slash gives 80 characters that already end in a
    // separator, so the value is stored unchanged.
    const std::string eighty(80, 'p');
    const Case cases[] = {
        {"plain name", "logo256File", "Sun.bmp", "Sun.bmp", ""},
        {"Latin-1 name", "experimentHelpFile", "Zo\xC3\xAB.hlp", "Zo\xEB.hlp", ""},
        {"name beyond Latin-1", "reminderFile", "\xE2\x82\xAC.sun", std::nullopt, notAllowed},
        {"the first character beyond Latin-1", "logo256File", "\xC4\x80.bmp", std::nullopt, notAllowed},
        {"no-break space, the first sign after the controls", "logo256File", "A\xC2\xA0" "B.bmp", "A\xA0" "B.bmp", ""},
        {"tab in a name", "reminderFile", "Re\tmind.sun", std::nullopt, notAllowed},
        {"C1 control in a name", "logo256File", "Sun\xC2\x85.bmp", std::nullopt, notAllowed},
        {"the last C1 control", "reminderFile", "Re\xC2\x9F.sun", std::nullopt, notAllowed},
        {"DEL in a name", "experimentHelpFile", "Ex\x7F.hlp", std::nullopt, notAllowed},
        {"slash in a name", "logo256File", "pics/Sun.bmp", std::nullopt, notAllowed},
        {"backslash in a name", "reminderFile", "..\\Rem.sun", std::nullopt, notAllowed},
        {"colon in a name", "experimentHelpFile", "C:Ex.hlp", std::nullopt, notAllowed},
        {"folder with slashes", "directoryPath", "/srv/lab/pics", "/srv/lab/pics\\", ""},
        {"folder ending in a colon", "directoryPath", "C:", "C:", ""},
        {"folder with a control character", "directoryPath", "pics\tnew", std::nullopt, notAllowed},
        {"folder of 80 without its separator", "directoryPath", eighty, std::nullopt, tooLong},
        {"folder of 80 ending in a slash", "directoryPath", eighty.substr(1) + "/", eighty.substr(1) + "/", ""},
        {"table number with a slash", "labTable", "3/4", "3/4", ""},
        {"table number beyond Latin-1", "labTable", "\xE2\x91\xA0", std::nullopt, notAllowed},
        {"password with separators", "newPassword", "Sun/Moon:\\1", "Sun/Moon:\\1", ""},
        {"password with a Latin-1 letter", "newPassword", "S\xC3\xA9" "cret", "S\xE9" "cret", ""},
        {"password with a control character", "newPassword", "Sun\x1BMoon", std::nullopt, notAllowed},
    };
    // Pre-incremented at each call, so the preset folders are numbered from 1.
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string box;
        // Whether a value is expected to be stored tells throughDialog which dialogs to queue
        // after the options dialog.
        EXPECT_EQ(throughDialog(c.field, c.value, c.stored.has_value(), box), c.stored);
        EXPECT_EQ(box, c.box);
        EXPECT_EQ(throughPreset(c.field, c.value, ++run), c.stored);
    }
}
