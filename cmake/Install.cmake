# What `cmake --install` puts where, and the Debian package CPack builds of
# it. Paths follow the usual Linux layout under the prefix (/usr in the
# package, /usr/local by default for a local install).
include(GNUInstallDirs)

set(RL_PACKAGE_NAME impressao-pedido)
set(RL_DOC_DIR "${CMAKE_INSTALL_DATADIR}/doc/${RL_PACKAGE_NAME}")
set(RL_ICON_DIR "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
set(RL_PACKAGING "${PROJECT_SOURCE_DIR}/packaging")

install(TARGETS impressao-pedido impressao-pedido-export paradox-dump formula-eval paradox-to-sql
        RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
# The demonstration database is how a new user tries the program; in the
# shared bin folder it carries the program's name rather than a bare "demo-db".
install(PROGRAMS "$<TARGET_FILE:demo-db>"
        DESTINATION "${CMAKE_INSTALL_BINDIR}" RENAME impressao-pedido-demo-db)
# A renamed copy is not a target, which `--strip` (and CPack) would strip.
install(CODE "if(CMAKE_INSTALL_DO_STRIP)
  execute_process(COMMAND \"${CMAKE_STRIP}\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/impressao-pedido-demo-db\")
endif()")

install(FILES "${RL_PACKAGING}/impressao-pedido.desktop"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${RL_PACKAGING}/icons/impressao-pedido.svg"
        DESTINATION "${RL_ICON_DIR}/scalable/apps")
foreach(size 32 48 64 128 256)
  install(FILES "${RL_PACKAGING}/icons/impressao-pedido-${size}.png"
          DESTINATION "${RL_ICON_DIR}/${size}x${size}/apps" RENAME impressao-pedido.png)
endforeach()

install(FILES "${RL_PACKAGING}/aliases.ini" DESTINATION "${RL_DOC_DIR}/examples")
install(FILES "${RL_PACKAGING}/mail.ini" DESTINATION "${RL_DOC_DIR}/examples")

# Man pages get the version from project() and are compressed, as Debian
# keeps them (gzip -n: no name or time stamp, so the bytes do not change).
set(man_pages impressao-pedido impressao-pedido-export impressao-pedido-demo-db
    paradox-dump formula-eval paradox-to-sql)
set(man_outputs)
foreach(page IN LISTS man_pages)
  set(configured "${PROJECT_BINARY_DIR}/man/${page}.1")
  configure_file("${RL_PACKAGING}/man/${page}.1" "${configured}" @ONLY)
  add_custom_command(OUTPUT "${configured}.gz"
    COMMAND gzip -9nc "${configured}" > "${configured}.gz"
    DEPENDS "${configured}" VERBATIM)
  list(APPEND man_outputs "${configured}.gz")
endforeach()
add_custom_target(rl_man_pages ALL DEPENDS ${man_outputs})
install(FILES ${man_outputs} DESTINATION "${CMAKE_INSTALL_MANDIR}/man1")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME "${RL_PACKAGE_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "Impressão Pedido maintainers <maintainers@impressao-pedido.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "prints the consignment note of a shop's sales order")
# The lines after the summary; CPack indents them. No semicolons: CMake
# would take the text for a list.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Impressão Pedido finds one order in the shop's Paradox tables, builds its"
  "consignment note (Consignação) and shows it in a preview window, from"
  "which it is printed through CUPS or saved as a PDF document, an Excel"
  "97-2003 workbook or a report file. impressao-pedido-export writes or prints"
  "the note without a window, and impressao-pedido-demo-db writes a"
  "demonstration database to try the programs on.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# dpkg-shlibdeps finds the Qt and C++ runtime libraries the programs link;
# the fonts the note's layouts are measured with are added by hand, since
# nothing links them, and so are the libraries the programs open only when
# they mail a note or look at a print job (platform/RLSharedLibrary.h).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "fonts-liberation | fonts-liberation2, fonts-dejavu-core, fontconfig, libcurl4, libsecret-1-0, libcups2")
# Qt SQL loads its database drivers as plugins, which no library links: the
# shop's tables in SQLite, PostgreSQL or Firebird need the one for theirs.
# "Enviar" opens the mail program through xdg-email when no portal answers.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
  "qt6-translations-l10n, libqt6sql6-sqlite, libqt6sql6-psql, libqt6sql6-ibase, xdg-utils")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
set(CPACK_STRIP_FILES ON)
include(CPack)
