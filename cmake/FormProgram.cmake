# add_form_program(<name> WINDOW <units...> LOGIC <units...>)
#
# A program is a folder of units: its logic units (plain C++ over the text and
# number layer) become the library <name>_logic, its window units the library
# <name>_window, and the executable <name> is the shell's entry point compiled
# against that window. Tests link the two libraries, so nothing is built twice.
# It installs with shell/desktop/<name>.desktop, shell/icons/<name>.svg (and
# PNGs drawn from it), shell/metainfo/<name>.metainfo.xml.in and its manual
# page, shell/man/<name>.1.in.
function(add_form_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WINDOW;LOGIC")

  add_library(${name}_logic STATIC ${arg_LOGIC})
  target_include_directories(${name}_logic PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_logic PUBLIC platform::text)

  add_library(${name}_window STATIC ${arg_WINDOW})
  target_link_libraries(${name}_window PUBLIC ${name}_logic platform::forms platform::chart)

  add_executable(${name} ${SHELL_ENTRY_SOURCE})
  # The shell's icon, which every window carries, is linked where a program is made.
  target_link_libraries(${name} PRIVATE ${name}_window platform::entry shell::resources)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  add_dependencies(installables ${name})
  install(FILES ${SHELL_DESKTOP_DIR}/${name}.desktop DESTINATION share/applications)

  # Its icon: the SVG as drawn, and the PNG sizes menus pick from.
  set(icon ${SHELL_ICON_DIR}/${name}.svg)
  set(pngs)
  foreach(size IN LISTS SHELL_ICON_SIZES)
    set(png ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}/${name}.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${RSVG_CONVERT} --width=${size} --height=${size} --output=${png} ${icon}
      DEPENDS ${icon} VERBATIM)
    install(FILES ${png} DESTINATION share/icons/hicolor/${size}x${size}/apps)
    list(APPEND pngs ${png})
  endforeach()
  add_custom_target(${name}_icons ALL DEPENDS ${pngs})
  add_dependencies(installables ${name}_icons)
  install(FILES ${icon} DESTINATION share/icons/hicolor/scalable/apps)

  # Its page in the software centres.
  set(METAINFO_ID ${METAINFO_ID_PREFIX}.${name})
  set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/${METAINFO_ID}.metainfo.xml)
  configure_file(${SHELL_METAINFO_DIR}/${name}.metainfo.xml.in ${metainfo} @ONLY)
  install(FILES ${metainfo} DESTINATION share/metainfo)

  # Its manual page, with what every window shares (shell/man/*.man) and the
  # other programs filled in, compressed as Debian wants it: gzip -9n.
  foreach(part IN ITEMS numeros teclado grafica)
    string(TOUPPER ${part} upper)
    file(READ ${SHELL_MAN_DIR}/${part}.man text)
    string(STRIP "${text}" MAN_${upper})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${SHELL_MAN_DIR}/${part}.man)
  endforeach()
  set(others ${FORM_PROGRAMS})
  list(REMOVE_ITEM others ${name})
  list(TRANSFORM others APPEND " (1)")
  list(TRANSFORM others PREPEND ".BR ")
  list(JOIN others ",\n" MAN_VEASE)
  set(page ${CMAKE_CURRENT_BINARY_DIR}/man/${name}.1)
  configure_file(${SHELL_MAN_DIR}/${name}.1.in ${page} @ONLY)
  add_custom_command(OUTPUT ${page}.gz
    COMMAND gzip -9n --force --keep ${page}
    DEPENDS ${page} VERBATIM)
  add_custom_target(${name}_manual ALL DEPENDS ${page}.gz)
  add_dependencies(installables ${name}_manual)
  install(FILES ${page}.gz DESTINATION share/man/man1)
endfunction()

# The screen-reader test reads the accessibility bus through Debian's pyatspi,
# which only Debian's own interpreter imports.
if(BUILD_TESTING)
  find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
endif()

# add_form_tests(<name> CAPTION <window caption> [CLOSE <ways...>]
#                [LOGIC_SOURCES <tests...>] SOURCES <tests...>)
#
# The logic units' tests (LOGIC_SOURCES) are a program of their own on
# gtest_main that links only the logic library and the text layer, so they
# build and run without Qt. The window tests (SOURCES) are one GoogleTest
# executable per program, run by CTest (in Qt's offscreen platform
# unless QT_QPA_PLATFORM asks for another),
# and the smoke test: the real executable on a virtual screen, closed by its
# close box and by each further way given (keys:alt+s, or a sequence such as
# "keys:alt+c,box,keys:Return,close-box" that closes it right after an error
# box), also with a broken icon theme and with XDG_DATA_DIRS empty; then under
# a headless Weston; each time with exit code 0 (shell/tests/smoke.py); the screen-reader
# test: the real executable on a virtual screen with the accessibility bus,
# used and read through that bus as a screen reader does, then closed with
# exit code 0; the windows test (shell/tests/a11y_windows.py); the start
# without a display (shell/tests/no_display.py); and the accessibility bus
# ending under a running program (shell/tests/bus_gone.py).
function(add_form_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CAPTION" "CLOSE;LOGIC_SOURCES;SOURCES")
  if(NOT BUILD_TESTING)
    return()
  endif()
  if(arg_LOGIC_SOURCES)
    add_executable(${name}_logic_tests ${arg_LOGIC_SOURCES})
    target_link_libraries(${name}_logic_tests PRIVATE ${name}_logic GTest::gtest_main)
    gtest_discover_tests(${name}_logic_tests)
  endif()
  add_executable(${name}_tests ${arg_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${name}_window platform::testing platform::conformance
    shell::resources)
  # The soak tests (*.Soak*) are left to scripts/soak; the chart's opening
  # beside the window runs on the screens below.
  gtest_discover_tests(${name}_tests TEST_FILTER "-*.Soak*:*.ChartOpensBeside*" DISCOVERY_TIMEOUT 60)
  # The soak of fillings and emptyings is short: it runs with the rest where
  # the window has one (a window that fills and empties registers it), but not
  # under AddressSanitizer, which holds freed memory back.
  if(NOT SANITIZE)
    gtest_discover_tests(${name}_tests TEST_FILTER "*.SoakOfAHundredFillings*" DISCOVERY_TIMEOUT 60)
  endif()
  # The window on small screens at high scale factors: 1366x768 at 1.5 and
  # 1280x1024 at 2; its chart, opened by F11, beside it on 1280x1024 at 1 and
  # 1920x1080 at 2; as Qt's offscreen platform sets them up.
  foreach(screen IN ITEMS "on;wxga;1.5;OpensWhollyOnTheScreen" "on;sxga;2;OpensWhollyOnTheScreen"
                          "chart_on;sxga;1;ChartOpensBeside" "chart_on;fhd;2;ChartOpensBeside")
    list(GET screen 0 what)
    list(GET screen 1 size)
    list(GET screen 2 scale)
    list(GET screen 3 tests)
    add_test(NAME ${name}_${what}_${size}_at_${scale} COMMAND ${name}_tests --gtest_filter=*.${tests}*)
    set_tests_properties(${name}_${what}_${size}_at_${scale} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/platform/testing/screens/${size}.json;QT_SCALE_FACTOR=${scale}")
  endforeach()
  add_test(NAME ${name}_smoke
    COMMAND python3 ${SHELL_SMOKE_TEST} ${SHELL_SMOKE_PLUGINS} $<TARGET_FILE:${name}> ${arg_CAPTION} close-box
            ${arg_CLOSE})
  set_tests_properties(${name}_smoke PROPERTIES TIMEOUT 180)
  # Started where no display can be opened: one line that says what is
  # missing, exit code 1 (shell/tests/no_display.py).
  add_test(NAME ${name}_no_display COMMAND python3 ${SHELL_NO_DISPLAY_TEST} $<TARGET_FILE:${name}>)
  # The accessibility bus ended under it: one line says so, once
  # (shell/tests/bus_gone.py, which stops itself after 40 s).
  add_test(NAME ${name}_bus_gone COMMAND ${SYSTEM_PYTHON3} ${SHELL_BUS_GONE_TEST} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_bus_gone PROPERTIES TIMEOUT 60)
  add_test(NAME ${name}_screen_reader
    COMMAND ${SYSTEM_PYTHON3} ${SHELL_SCREEN_READER_TEST} $<TARGET_FILE:${name}>)
  # The script stops itself after 30 s; this only backs it up.
  set_tests_properties(${name}_screen_reader PROPERTIES TIMEOUT 60)
  # Every index of every interface out of range, through the bus
  # (shell/tests/a11y_hostile.py, which stops itself after 60 s).
  add_test(NAME ${name}_bus_hostile COMMAND ${SYSTEM_PYTHON3} ${SHELL_HOSTILE_BUS_TEST} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_bus_hostile PROPERTIES TIMEOUT 90)
  # Its window and chart as frames, F11 and Escape from the keyboard, and its
  # boxes, on X11 with and without a window manager and under Weston
  # (shell/tests/a11y_windows.py, which stops itself after 110 s).
  add_test(NAME ${name}_windows COMMAND ${SYSTEM_PYTHON3} ${SHELL_WINDOWS_TEST} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_windows PROPERTIES TIMEOUT 150)
endfunction()

# add_table_changes_test(<name>)
#
# A program whose window keeps a table: a cell changed in place, a row removed
# and changes undone and redone from the keyboard, read through the
# accessibility bus (shell/tests/a11y_table_changes.py, which stops itself
# after 40 s).
function(add_table_changes_test name)
  add_test(NAME ${name}_table_changes
    COMMAND ${SYSTEM_PYTHON3} ${SHELL_TABLE_CHANGES_TEST} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_table_changes PROPERTIES TIMEOUT 80)
endfunction()

# add_prompts_soak_test(<name>)
#
# A program whose list fills through its prompts: a hundred prompts answered
# and the list emptied, round after round, then its boxes opened and closed,
# through the accessibility bus, its resident memory flat
# (shell/tests/a11y_prompts_soak.py, which stops itself after 110 s). Not
# under AddressSanitizer, which holds freed memory back.
function(add_prompts_soak_test name)
  if(NOT BUILD_TESTING OR SANITIZE)
    return()
  endif()
  add_test(NAME ${name}_prompts_soak
    COMMAND ${SYSTEM_PYTHON3} ${SHELL_PROMPTS_SOAK_TEST} $<TARGET_FILE:${name}>)
  set_tests_properties(${name}_prompts_soak PROPERTIES TIMEOUT 130)
endfunction()

# add_orca_test(<programs...>)
#
# The programs heard through the real screen reader, Orca, each used from the
# keyboard by a short script (shell/tests/orca_test.py), in one Orca session so
# that all of them take about a minute and a half. Labelled "orca"; skipped, saying
# so, where Orca is not installed (scripts/install-deps screen-reader).
function(add_orca_test)
  set(executables)
  foreach(program IN LISTS ARGN)
    list(APPEND executables $<TARGET_FILE:${program}>)
  endforeach()
  add_test(NAME screen_reader_orca COMMAND ${SYSTEM_PYTHON3} ${SHELL_ORCA_TEST} ${executables})
  # The script stops itself after 170 s; this only backs it up.
  set_tests_properties(screen_reader_orca PROPERTIES LABELS "orca;screen_reader" SKIP_RETURN_CODE 77
    TIMEOUT 210)
endfunction()
