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
