# SPDX-License-Identifier: GPL-3.0-or-later
# tarnwick_add_test(name SOURCES ... LIBS ...): one QtTest executable registered with ctest, run
# offscreen twice: as name under C.UTF-8 and as name_ru_RU under ru_RU.UTF-8, the locale of the
# program's users. The suite's application object sets the C library's locale from the environment,
# as the program's does.
function(tarnwick_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS} test_documents tarnwick_common)
  target_compile_definitions(${name} PRIVATE TESTS_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8")
  add_test(NAME ${name}_ru_RU COMMAND ${name})
  set_tests_properties(${name}_ru_RU PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=ru_RU.UTF-8"
    FIXTURES_REQUIRED russian_locale)
endfunction()
