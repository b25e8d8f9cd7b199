# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings and Qt safety defines shared by every target: link tarnwick_common.
add_library(tarnwick_common INTERFACE)
if(MSVC)
  target_compile_options(tarnwick_common INTERFACE /W4 /WX /utf-8)
else()
  target_compile_options(tarnwick_common INTERFACE
    -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Werror)
endif()
target_compile_definitions(tarnwick_common INTERFACE
  QT_NO_CAST_TO_ASCII
  QT_NO_CAST_FROM_ASCII
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_USE_QSTRINGBUILDER)

# tarnwick_module_headers(target [module]): the target exports its own module's headers and nothing else.
# A module is a top folder of the source tree; its headers are included as "module/name.h". The
# include path given to what links the target holds one link to that folder alone, so an include
# of a module the target does not link fails to compile.
set(TARNWICK_SOURCE_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." CACHE INTERNAL "")
function(tarnwick_module_headers target)
  if(ARGC GREATER 1)
    set(module "${ARGV1}")
  else()
    file(RELATIVE_PATH relative "${TARNWICK_SOURCE_ROOT}" "${CMAKE_CURRENT_SOURCE_DIR}")
    string(REGEX REPLACE "/.*" "" module "${relative}")
  endif()
  set(root "${CMAKE_BINARY_DIR}/modules/${module}")
  if(NOT EXISTS "${root}/${module}")
    file(MAKE_DIRECTORY "${root}")
    file(CREATE_LINK "${TARNWICK_SOURCE_ROOT}/${module}" "${root}/${module}" SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE $<BUILD_INTERFACE:${root}>)
  else()
    target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${root}>)
  endif()
endfunction()
