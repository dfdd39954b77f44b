#pragma once
// The maker's texts in one place: the name the Help and About boxes give,
// their contact lines and the address of the update web page. The contact
// lines point to the controller's documentation rather than repeat details
// that may change; translators see them in the main window's context.

#include "model/program_release.h"

#include <QtGlobal>

namespace maker_info {

// The maker's name as the product texts give it.
inline constexpr char name[] = QT_TRANSLATE_NOOP("gui_class", "YVO");

// The maker's page where new firmware and program releases are offered. Not
// known to this release: "Check upgrades" then says where to look instead
// of opening a page that is not the maker's.
inline constexpr char updatePage[] = "";

// What "Check upgrades" says while the update page is not known.
inline constexpr char updateContact[] = QT_TRANSLATE_NOOP("gui_class",
    "The maker's update web page is not known to this release.\n"
    "New firmware and program releases are named in the\n"
    "documentation of your ZR733 controller.");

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
