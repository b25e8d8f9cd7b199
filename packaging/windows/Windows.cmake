# SPDX-License-Identifier: GPL-3.0-or-later
# Installing for Windows: one folder with the programs, Kolvarin.dll, only the Qt and mingw-w64
# run-time libraries and Qt plugins they load, and Qt's Russian texts of the standard dialogs.
# scripts/build-windows.sh makes the installer and the zip from it.
# The windowed programs open no console window; NEW.EXE stays a console program, started hidden.
set_target_properties(tarnwick Report PROPERTIES WIN32_EXECUTABLE ON)
install(TARGETS tarnwick preparer Report RUNTIME DESTINATION .)
install(FILES $<TARGET_FILE:Kolvarin> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
              $<TARGET_FILE:Qt6::PrintSupport> DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)

foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                  OUTPUT_VARIABLE path OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT IS_ABSOLUTE ${path})
    message(FATAL_ERROR "${CMAKE_CXX_COMPILER} does not know ${runtime}")
  endif()
  install(FILES ${path} DESTINATION .)
endforeach()

# The libraries copied above come with their symbols: "cmake --install --strip" removes them too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    file(GLOB_RECURSE libraries \"\${CMAKE_INSTALL_PREFIX}/*.dll\")
    execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-unneeded \${libraries} COMMAND_ERROR_IS_FATAL ANY)
  endif()")

# The translations are the host Qt's own: the same version, and the same on every system.
find_file(TARNWICK_QTBASE_RU qtbase_ru.qm PATHS /usr/share/qt6/translations NO_CMAKE_FIND_ROOT_PATH REQUIRED)
install(FILES ${TARNWICK_QTBASE_RU} DESTINATION translations)
# Qt finds its plugins and translations relative to the programs.
install(FILES ${CMAKE_CURRENT_LIST_DIR}/qt.conf DESTINATION .)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/copyright DESTINATION . RENAME copyright.txt)
