# Accessibility checks: the clue colours seen with colour-vision deficiencies, and the clue
# marks and texts on the smallest phone. They need Python 3 with numpy and Pillow; the
# system's Python is preferred, where the Debian packages put them.
find_program(MZ_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(MZ_PYTHON3 NAMES python3)
set(MZ_ACCESS_DIR ${PROJECT_SOURCE_DIR}/tests/access)
if(MZ_PYTHON3)  # rsvg-convert, which they also need, the build requires already
  add_test(NAME access.small_screen
    COMMAND ${MZ_PYTHON3} ${MZ_ACCESS_DIR}/small_screen.py --assets ${PROJECT_SOURCE_DIR}/assets)
  # A clue view drawn too small: the check must name each mark, text and target that fails.
  add_test(NAME access.small_screen_caught
    COMMAND ${CMAKE_COMMAND} -DEXE=${MZ_PYTHON3} -DCODE=1
            "-DARGS=${MZ_ACCESS_DIR}/small_screen.py|--assets|${PROJECT_SOURCE_DIR}/tests/fixtures/access|--source|${PROJECT_SOURCE_DIR}|--views|X_1"
            "-DMESSAGES=X_1.json: /X_1/note: text drawn 10.1 CSS px tall (needs 11)|X_1: rooms/x/X_1/card: mark 'rect' is|X_1: rooms/x/X_1/card: text 'A' is set at 5.1 CSS px|X_1: rooms/x/X_1/card_back: mark 'sign-dot' is|X_1.json: /X_1/flap: a target of 22.5 x 67.5 CSS px (needs 24 in its short side)|X_1.json: /X_1/close: a target of 40.5 x 40.5 CSS px (needs 44 in its short side)"
            -P ${PROJECT_SOURCE_DIR}/tests/expect_exit.cmake)
  add_test(NAME access.colour_maths COMMAND ${MZ_PYTHON3} ${MZ_ACCESS_DIR}/test_colour_checks.py)
  if(MZ_DESKTOP)
    # Screenshots need the desktop's renderer.
    add_test(NAME access.colour_vision
      COMMAND ${MZ_PYTHON3} ${MZ_ACCESS_DIR}/colour_vision.py --game $<TARGET_FILE:mizunagi>
              --assets ${MZ_ASSET_DIR} --out ${CMAKE_BINARY_DIR}/access/colour_vision)
  endif()
else()
  message(WARNING "python3 not found: the accessibility checks are left out")
endif()
