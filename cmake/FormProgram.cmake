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

# add_form_tests(<name> CAPTION <window caption> [CLOSE <ways...>] SOURCES <tests...>)
#
# One GoogleTest executable per program, run by CTest (in Qt's offscreen platform
# unless QT_QPA_PLATFORM asks for another),
# and the smoke test: the real executable on a virtual screen, closed by its
# close box and by each further way given (keys:alt+s, or a sequence such as
# "keys:alt+c,box,keys:Return,close-box" that closes it right after an error
# box), each time with exit code 0.
function(add_form_tests name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "CAPTION" "CLOSE;SOURCES")
  add_executable(${name}_tests ${arg_SOURCES})
  target_link_libraries(${name}_tests PRIVATE ${name}_window platform::testing shell::resources)
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60)
  # The window on small screens at high scale factors: 1366x768 at 1.5 and
  # 1280x1024 at 2, as Qt's offscreen platform sets them up.
  foreach(screen IN ITEMS "wxga;1.5" "sxga;2")
    list(GET screen 0 size)
    list(GET screen 1 scale)
    add_test(NAME ${name}_on_${size}_at_${scale}
      COMMAND ${name}_tests --gtest_filter=*OpensWhollyOnTheScreen*)
    set_tests_properties(${name}_on_${size}_at_${scale} PROPERTIES ENVIRONMENT
      "QT_QPA_PLATFORM=offscreen:configfile=${PROJECT_SOURCE_DIR}/platform/testing/screens/${size}.json;QT_SCALE_FACTOR=${scale}")
  endforeach()
  add_test(NAME ${name}_smoke
    COMMAND python3 ${SHELL_SMOKE_TEST} $<TARGET_FILE:${name}> ${arg_CAPTION} close-box ${arg_CLOSE})
  set_tests_properties(${name}_smoke PROPERTIES TIMEOUT 120)
endfunction()
