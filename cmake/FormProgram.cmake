# add_form_program(<name> WINDOW <units...> LOGIC <units...>)
#
# A program is a folder of units: its logic units (plain C++ over the text and
# number layer) become the library <name>_logic, its window units the library
# <name>_window, and the executable <name> is the shell's entry point compiled
# against that window. Tests link the two libraries, so nothing is built twice.
function(add_form_program name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "WINDOW;LOGIC")

  add_library(${name}_logic STATIC ${arg_LOGIC})
  target_include_directories(${name}_logic PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}_logic PUBLIC platform::text)

  add_library(${name}_window STATIC ${arg_WINDOW})
  target_link_libraries(${name}_window PUBLIC ${name}_logic platform::forms)

  add_executable(${name} ${SHELL_ENTRY_SOURCE})
  # The shell's icon, which every window carries, is linked where a program is made.
  target_link_libraries(${name} PRIVATE ${name}_window platform::entry shell::resources)
  install(TARGETS ${name} RUNTIME DESTINATION bin)
  install(FILES ${SHELL_DESKTOP_DIR}/${name}.desktop DESTINATION share/applications)
endfunction()

# The screen-reader test reads the accessibility bus through Debian's pyatspi,
# which only Debian's own interpreter imports.
find_program(SYSTEM_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)

# add_form_tests(<name> CAPTION <window caption> [CLOSE <ways...>] SOURCES <tests...>)
#
# One GoogleTest executable per program, run by CTest (in Qt's offscreen platform
# unless QT_QPA_PLATFORM asks for another),
# and the smoke test: the real executable on a virtual screen, closed by its
# close box and by each further way given (keys:alt+s, or a sequence such as
# "keys:alt+c,box,keys:Return,close-box" that closes it right after an error
# box), each time with exit code 0; and the screen-reader test: the real
# executable on a virtual screen with the accessibility bus, used and read
# through that bus as a screen reader does, then closed with exit code 0.
function(add_form_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CAPTION" "CLOSE;SOURCES")
  add_executable(${name}_tests ${arg_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${name}_window platform::testing shell::resources)
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60)
  add_test(NAME ${name}_smoke
    COMMAND python3 ${SHELL_SMOKE_TEST} $<TARGET_FILE:${name}> ${arg_CAPTION} close-box ${arg_CLOSE})
  set_tests_properties(${name}_smoke PROPERTIES TIMEOUT 120)
  add_test(NAME ${name}_screen_reader
    COMMAND ${SYSTEM_PYTHON3} ${SHELL_SCREEN_READER_TEST} $<TARGET_FILE:${name}>)
  # The script stops itself after 30 s; this only backs it up.
  set_tests_properties(${name}_screen_reader PROPERTIES TIMEOUT 60)
endfunction()
