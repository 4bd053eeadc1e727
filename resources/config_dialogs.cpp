// The dialogs of the login, the supervisor's options and the About box.
#include "resources/dialogs.h"

namespace resources {

using namespace platform;

namespace {

// Labels all get id -1 and no password flag. Alignment defaults to left; Align::Right is passed
// where a label must end just before its field.
ControlDesc label(std::string text, int x, int y, int width, int height, Align align = Align::Left)
{
    return {ControlKind::Static, -1, std::move(text), x, y, width, height, align, false};
}

// Edit fields start with empty text. `password` is true only for the password fields of these
// dialogs.
ControlDesc edit(int id, int x, int y, int width, int height, Align align = Align::Left, bool password = false)
{
    return {ControlKind::Edit, id, "", x, y, width, height, align, password};
}

// Every button is 24 by 14, so only its corner is given. isDefault picks DefaultButton over
// Button. Alignment and the later fields are left to ControlDesc's own initialisation.
ControlDesc button(int id, std::string text, int x, int y, bool isDefault)
{
    return {isDefault ? ControlKind::DefaultButton : ControlKind::Button, id, std::move(text), x, y, 24, 14};
}

// The password dialog and its confirmation differ only in caption, place and label.
DialogDesc passwordDialog(std::string name, std::string caption, int x, int y, std::string prompt)
{
    // The box is 130 by 59. The field spans 68 to 125, and the right-aligned prompt ends at 62,
    // just left of it. Ok (41–65) and Cancel (70–94) end at 53, 6 above the bottom edge. Ok is id
    // 1 and Cancel id 2, as in every dialog here.
    return {std::move(name),
            std::move(caption),
            x,
            y,
            130,
            59,
            {
                edit(101, 68, 14, 57, 12, Align::Left, true),
                button(1, "&Ok", 41, 39, true),
                button(2, "&Cancel", 70, 39, false),
                label(std::move(prompt), 7, 16, 55, 8, Align::Right),
            }};
}

} // namespace

const DialogDesc& LOGIN()
{
    // The static is built on the first call and kept for the program's run, so the returned
    // reference stays valid; C++ makes that first construction happen once even across threads.
    // Rows are 24 units apart, each label 2 below its field. The names take ids 1011 to 1014 and
    // the table number 1015. There is an OK button and no Cancel.
    static const DialogDesc desc{"LOGIN",
                                 "Student Accounting",
                                 44,
                                 27,
                                 220,
                                 154,
                                 {
                                     label("Enter Student Name(s)  (firstname...lastname)", 36, 15, 150, 8),
                                     label("Student # 1:", 7, 41, 41, 8),
                                     label("Student # 2:", 7, 65, 40, 8),
                                     label("Student # 3:", 7, 89, 41, 8),
                                     label("Student # 4:", 7, 113, 40, 8),
                                     edit(1011, 50, 39, 155, 12),
                                     edit(1012, 50, 63, 155, 12),
                                     edit(1013, 50, 87, 155, 12),
                                     edit(1014, 50, 111, 155, 12),
                                     label("Laboratory Table Number:", 18, 134, 86, 9),
                                     edit(1015, 108, 133, 22, 11, Align::Right),
                                     button(1, "&OK", 180, 132, true),
                                 }};
    return desc;
}

const DialogDesc& PW_DIALOG()
{
    // Both password dialogs share one layout and differ only in name, caption, position and
    // prompt. Each is kept in a static of its own.
    static const DialogDesc desc = passwordDialog("PW_DIALOG", "Password Required!", 77, 46, "Enter Password:");
    return desc;
}

const DialogDesc& PWCONF_DIALOG()
{
    static const DialogDesc desc = passwordDialog("PWCONF_DIALOG", "Confirm Password Change", 96, 69, "New Password:");
    return desc;
}

const DialogDesc& STARTUP()
{
    // There are two columns with rows 16 units apart. Every left label ends at 61, before fields
    // at 64. The right labels are right-aligned to end at 189, before fields at 192. Ids run 201
    // to 216 with 207 unused. The password field is 299, the only one with the password flag.
    static const DialogDesc desc{
        "STARTUP",
        "Startup Parameters/Options",
        20,
        18,
        249,
        163,
        {
            label("Directory Path", 9, 11, 52, 8),
            edit(201, 64, 8, 84, 12),
            label("256-Color Logo", 5, 26, 56, 8),
            edit(202, 64, 24, 52, 12),
            label("16-Color Logo", 8, 42, 53, 8),
            edit(203, 64, 40, 52, 12),
            label("256-Color Title", 6, 58, 55, 8),
            edit(204, 64, 56, 52, 12),
            label("16-Color Title", 11, 74, 50, 8),
            edit(205, 64, 72, 52, 12),
            label("Start Help File", 8, 90, 53, 8),
            edit(206, 64, 88, 52, 12),
            label("User Help File", 9, 106, 52, 8),
            edit(208, 64, 104, 52, 12),
            label("Reminder File", 9, 122, 52, 8),
            edit(209, 64, 120, 52, 12),
            label("Interaction Sim Help", 121, 26, 68, 8, Align::Right),
            edit(210, 192, 24, 52, 12),
            label("Flow Sim Help", 135, 42, 54, 8, Align::Right),
            edit(211, 192, 40, 52, 12),
            label("Diffusion Sim Help", 123, 58, 66, 8, Align::Right),
            edit(212, 192, 56, 52, 12),
            label("Emission Sim Help", 121, 74, 68, 8, Align::Right),
            edit(213, 192, 72, 52, 12),
            label("Continuum Sim Help", 121, 90, 68, 8, Align::Right),
            edit(214, 192, 88, 52, 12),
            label("Expmnt. Sim Help", 121, 106, 68, 8, Align::Right),
            edit(215, 192, 104, 52, 12),
            label("Lab Table #", 67, 143, 40, 8),
            edit(216, 109, 141, 22, 12, Align::Right),
            label("Password", 154, 122, 36, 8),
            edit(299, 192, 120, 52, 12, Align::Left, true),
            label("(16 Chrs Max, Case Sensitive)", 145, 133, 101, 10, Align::Right),
            button(1, "&Ok", 211, 145, true),
            button(2, "&Cancel", 178, 145, false),
        }};
    return desc;
}

const DialogDesc& HELP_ABOUT()
{
    // The icon control's text names the icon rather than a caption. The version text is the one
    // static with an id (101) instead of -1, so code can reach it by id.
    static const DialogDesc desc{"HELP_ABOUT",
                                 "About This Exercise",
                                 56,
                                 54,
                                 186,
                                 92,
                                 {
                                     label("TAVI", 4, 7, 178, 11, Align::Centre),
                                     label("Helioflux Exercise", 42, 35, 109, 8, Align::Centre),
                                     {ControlKind::Icon, -1, "TAVIICON", 25, 49, 16, 16},
                                     {ControlKind::Static, 101, "Version 0.50", 67, 45, 53, 9, Align::Centre},
                                     button(1, "&OK", 145, 66, true),
                                 }};
    return desc;
}

} // namespace resources
