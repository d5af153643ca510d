// The address of the game's own web site is a setting of the build: define BRISOLDE_SITE as a string literal
// without a final slash. A build without one has empty addresses, and its links to the site open nothing.
#pragma once

#ifdef BRISOLDE_SITE
#define BRISOLDE_SITE_PAGE(path) BRISOLDE_SITE path
#else
#define BRISOLDE_SITE_PAGE(path) ""
#endif
