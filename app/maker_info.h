#pragma once
// The maker's texts in one place: the name the Help and About boxes give,
// their contact lines and the address of the update web page. The contact
// lines point to the controller's documentation rather than repeat details
// that may change; translators see them in the main window's context.

#include <QtGlobal>

namespace maker_info {

// The program's release, shown in the About box as it stands (never translated).
inline constexpr char release[] = "3.4.1.1";

// The maker's name as the product texts give it.
inline constexpr char name[] = QT_TRANSLATE_NOOP("gui_class", "YVO");

// The maker's page where new firmware and program releases are offered.
inline constexpr char updatePage[] = "https://www.example.com/";

// Under "Please call or send an email." in the Help box.
inline constexpr char helpContact[] = QT_TRANSLATE_NOOP("gui_class",
    "Telephone, fax and e-mail of the maker are given\n"
    "in the documentation of your ZR733 controller.");

// Under the maker's name in the About box.
inline constexpr char aboutContact[] = QT_TRANSLATE_NOOP("gui_class",
    "The maker's full name, postal address, telephone, fax,\n"
    "tax number and e-mail are given in the documentation\n"
    "of your ZR733 controller.");

} // namespace maker_info
