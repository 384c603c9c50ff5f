# A desktop has no store app: store addresses ("market://details?id=ID") open the store's
# web page instead, MZ_STORE_WEB_URL (a release setting) followed by ID.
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
