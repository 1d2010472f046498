# qm310_windows_resources(<target> DESCRIPTION <en> DESCRIPTION_ZH <zh>): gives a Windows program
# its icon (an .ico drawn at build time from dist/icons/qm310.svg by the build machine's
# renderer), its manifest and its version information from project(VERSION).
function(qm310_windows_resources target)
  cmake_parse_arguments(R "" "DESCRIPTION;DESCRIPTION_ZH" "" ${ARGN})
  set(out ${CMAKE_CURRENT_BINARY_DIR}/windows-resources)
  set(icon ${out}/qm310.ico)
  set(svg ${PROJECT_SOURCE_DIR}/dist/icons/qm310.svg)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${out}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${QM310_HOST_RENDERER} --ico ${svg}
            ${icon} 16 20 24 32 40 48 64 128 256
    DEPENDS ${svg}
    COMMENT "Drawing the Windows icon of ${target}")
  set(QM310_RC_NAME ${target})
  set(QM310_RC_FILE ${target}.exe)
  set(QM310_RC_ICON ${icon})
  set(QM310_RC_MANIFEST ${out}/${target}.manifest)
  set(QM310_RC_DESCRIPTION "${R_DESCRIPTION}")
  set(QM310_RC_DESCRIPTION_ZH "${R_DESCRIPTION_ZH}")
  set(QM310_RC_VERSION_DOTS ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}.${PROJECT_VERSION_PATCH}.0)
  set(QM310_RC_VERSION_COMMAS ${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0)
  configure_file(${PROJECT_SOURCE_DIR}/dist/windows/program.manifest.in ${QM310_RC_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/dist/windows/program.rc.in ${out}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${out}/${target}.rc)
  # windres reads the icon and the manifest itself; the build has to know it needs them first.
  set_source_files_properties(${out}/${target}.rc PROPERTIES
                              OBJECT_DEPENDS "${icon};${QM310_RC_MANIFEST}")
endfunction()
