# Install rules. `cmake --install build --prefix DIR` lays the programs out as
# a desktop expects: both programs in bin/, the help file in
# share/doc/tessik/, tessik-cli's manual page and shell completion, and with
# the window program its desktop entry, icons and AppStream data.
# cmake/Package.cmake packs the same tree. The files come from packaging/.
include(GNUInstallDirs)

set(TESSIK_APPSTREAM_ID "example.tessik.Tessik" CACHE STRING
    "AppStream component id of the window program (a reverse domain name)")
set(TESSIK_HOMEPAGE "https://tessik.example/" CACHE STRING
    "The project's home page, ending with /; the AppStream screenshot is its screenshots/main-window.png")

set(tessik_packaging ${PROJECT_SOURCE_DIR}/packaging)
set(tessik_generated ${PROJECT_BINARY_DIR}/packaging)
set(TESSIK_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tessik)
set(TESSIK_ICON_SIZES 16 22 24 32 48 64 128 256)

# An installed program knows its layout (src/settings/program_folders.h): it is
# installed when it runs from the bin folder built for, or when the help
# folder lies where these rules put it, relative to the executable.
file(RELATIVE_PATH tessik_help_from_bin ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATAROOTDIR}/doc/tessik)
target_compile_definitions(tessik_settings PRIVATE
  TESSIK_INSTALL_BIN_FOLDER="${CMAKE_INSTALL_FULL_BINDIR}/"
  TESSIK_HELP_FROM_BIN_FOLDER="${tessik_help_from_bin}/")

# The manual pages, compressed as Debian keeps them.
set(tessik_manuals)
foreach(page tessik-cli tessik)
  if(page STREQUAL tessik-cli OR TARGET ${page})
    add_custom_command(
      OUTPUT ${tessik_generated}/${page}.1.gz
      COMMAND ${CMAKE_COMMAND} -E copy ${tessik_packaging}/${page}.1 ${tessik_generated}/${page}.1
      COMMAND gzip -9nf ${tessik_generated}/${page}.1
      DEPENDS ${tessik_packaging}/${page}.1
      VERBATIM)
    list(APPEND tessik_manuals ${tessik_generated}/${page}.1.gz)
  endif()
endforeach()
add_custom_target(tessik_manuals ALL DEPENDS ${tessik_manuals})
install(FILES ${tessik_manuals} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# tessik-cli and its bash completion.
install(TARGETS tessik-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${tessik_packaging}/tessik-cli.bash-completion
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions RENAME tessik-cli)

if(TARGET tessik)
  install(TARGETS tessik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # The help file as the build puts it beside the window program.
  install(FILES $<TARGET_FILE_DIR:tessik>/Tessik.TXT DESTINATION ${TESSIK_DOC_DIR})

  install(FILES ${tessik_packaging}/tessik.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
  configure_file(${tessik_packaging}/tessik.metainfo.xml.in
                 ${tessik_generated}/${TESSIK_APPSTREAM_ID}.metainfo.xml @ONLY)
  install(FILES ${tessik_generated}/${TESSIK_APPSTREAM_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

  # The icon: the drawing itself, and pictures of each usual size drawn from it.
  set(tessik_icons ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor)
  install(FILES ${tessik_packaging}/tessik.svg DESTINATION ${tessik_icons}/scalable/apps)
  find_program(TESSIK_RSVG_CONVERT rsvg-convert REQUIRED)
  set(tessik_pngs)
  foreach(size IN LISTS TESSIK_ICON_SIZES)
    set(png ${tessik_generated}/icons/${size}/tessik.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${tessik_generated}/icons/${size}
      COMMAND ${TESSIK_RSVG_CONVERT} --width ${size} --height ${size} --output ${png} ${tessik_packaging}/tessik.svg
      DEPENDS ${tessik_packaging}/tessik.svg
      VERBATIM)
    list(APPEND tessik_pngs ${png})
    install(FILES ${png} DESTINATION ${tessik_icons}/${size}x${size}/apps)
  endforeach()
  add_custom_target(tessik_icons ALL DEPENDS ${tessik_pngs})
endif()
