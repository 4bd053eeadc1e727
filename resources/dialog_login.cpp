/*
 * Describes the student login dialog: four name fields, one per student, a table-number field and
 * an OK button. It is held in a static built on the first call.
 */
#include "resources/dialog_login.h"

#include "resources/dialog_controls.h"

namespace resources {

using namespace platform;

const DialogDesc& LOGIN()
{
    // Fields step 24 units down from y 39, each label 2 lower than its field. The name fields take
    // consecutive ids from idStudentName1, so the fourth is idStudentName1 + 3 = 1014, one below
    // idTableNumber. The table-number field alone is right-aligned.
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
                                     edit(idStudentName1, 50, 39, 155, 12),
                                     edit(idStudentName1 + 1, 50, 63, 155, 12),
                                     edit(idStudentName1 + 2, 50, 87, 155, 12),
                                     edit(idStudentName1 + 3, 50, 111, 155, 12),
                                     label("Laboratory Table Number:", 18, 134, 86, 9),
                                     edit(idTableNumber, 108, 133, 22, 11, Align::Right),
                                     button(1, "&OK", 180, 132, true),
                                 }};
    return desc;
}

} // namespace resources
