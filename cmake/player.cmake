# A desktop has no store app: store addresses ("market://details?id=ID") open the store's
# web page instead, this address followed by ID.
set(MZ_STORE_WEB_URL "https://play.google.com/store/apps/details?id=" CACHE STRING
    "Store web page that the desktop opens for a store address, followed by the application identifier")
if(TARGET backend_sdl)
  target_compile_definitions(backend_sdl PRIVATE MZ_STORE_WEB_URL="${MZ_STORE_WEB_URL}")

  # The window's real size on X11, which SDL misjudges when full screen is asked for and not
  # granted (no window manager).
  pkg_check_modules(X11 IMPORTED_TARGET x11)
  if(X11_FOUND)
    target_link_libraries(backend_sdl PRIVATE PkgConfig::X11)
    target_compile_definitions(backend_sdl PRIVATE MZ_HAVE_X11=1)
  endif()
endif()
