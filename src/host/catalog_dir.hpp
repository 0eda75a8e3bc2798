#pragma once

#include <string>

// Where the game's catalogs are, found from the game's own place: the
// build folder keeps them in locale/ beside the game, an installation in
// its locale directory (share/locale), wherever its prefix or DESTDIR put
// it. Empty when neither is there: the game then speaks the texts as
// written.
std::string find_catalog_dir();
