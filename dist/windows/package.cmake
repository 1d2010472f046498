# cmake -DBUILD=... -DOUT=... -DVERSION=... -DMAKENSIS=... -DSTRIP=... -DNSI=... -P package.cmake
# Stages the Windows folder of a built tree (its install rules), then packs it as the portable
# zip and the setup program, and lists what each holds:
#   OUT/qm310-VERSION-win64.zip, OUT/qm310-VERSION-win64-setup.exe
foreach(var BUILD OUT VERSION MAKENSIS STRIP NSI)
  if(NOT ${var})
    message(FATAL_ERROR "package.cmake needs -D${var}=...")
  endif()
endforeach()

set(name qm310-${VERSION}-win64)
set(stage ${OUT}/${name})
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${stage}
                OUTPUT_FILE ${OUT}/install.log COMMAND_ERROR_IS_FATAL ANY)

# Without their debugging sections the programs and libraries are a fraction of the size.
file(GLOB_RECURSE binaries ${stage}/*.exe ${stage}/*.dll)
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${STRIP} --strip-unneeded ${binary} COMMAND_ERROR_IS_FATAL ANY)
endforeach()

file(GLOB_RECURSE files LIST_DIRECTORIES false RELATIVE ${stage} ${stage}/*)
list(SORT files)
file(GLOB_RECURSE folders LIST_DIRECTORIES true RELATIVE ${stage} ${stage}/*)
list(FILTER folders EXCLUDE REGEX "\\.[A-Za-z0-9]+$")
list(SORT folders)
list(REVERSE folders)  # the deepest first, for the uninstaller's RMDir

# The uninstaller deletes exactly these.
set(uninstall "")
set(bytes 0)
foreach(file IN LISTS files)
  string(REPLACE "/" "\\" windows_path "${file}")
  string(APPEND uninstall "  Delete \"$INSTDIR\\${windows_path}\"\n")
  file(SIZE ${stage}/${file} size)
  math(EXPR bytes "${bytes} + ${size}")
endforeach()
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY ${stage}/${folder})
    string(REPLACE "/" "\\" windows_path "${folder}")
    string(APPEND uninstall "  RMDir \"$INSTDIR\\${windows_path}\"\n")
  endif()
endforeach()
file(WRITE ${OUT}/uninstall-files.nsh "${uninstall}")
math(EXPR kilobytes "(${bytes} + 1023) / 1024")

# The setup's license page: the notice on the libraries, then the GPL itself; UTF-8 with its mark,
# which is how the page tells UTF-8 from the old code pages.
file(READ ${stage}/NOTICE.txt notice)
file(READ ${stage}/LICENSE.txt gpl)
string(ASCII 239 187 191 bom)
file(WRITE ${OUT}/license-page.txt "${bom}${notice}\r\n\r\n${gpl}")

set(setup ${OUT}/${name}-setup.exe)
execute_process(
  COMMAND ${MAKENSIS} -V2 -INPUTCHARSET UTF8 -DSTAGE=${stage} -DFILES=${OUT}/uninstall-files.nsh
          -DLICENSE_PAGE=${OUT}/license-page.txt -DOUTFILE=${setup}
          -DICON=${BUILD}/apps/qm310/windows-resources/qm310.ico -DSIZE_KB=${kilobytes} ${NSI}
  OUTPUT_FILE ${OUT}/makensis.log ERROR_FILE ${OUT}/makensis.log RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  file(READ ${OUT}/makensis.log log)
  message(FATAL_ERROR "makensis failed:\n${log}")
endif()

# The zip holds the folder itself, so that it unpacks into a folder of its own. A fixed date keeps
# two builds of the same files byte for byte the same.
set(zip ${OUT}/${name}.zip)
execute_process(COMMAND ${CMAKE_COMMAND} -E tar cf ${zip} --format=zip --mtime=2026-12-19 ${name}
                WORKING_DIRECTORY ${OUT} COMMAND_ERROR_IS_FATAL ANY)

set(listing "")
foreach(file IN LISTS files)
  file(SIZE ${stage}/${file} size)
  string(APPEND listing "  ${size}\t${file}\n")
endforeach()
file(WRITE ${OUT}/contents.txt "${listing}")
file(SIZE ${setup} setup_size)
file(SIZE ${zip} zip_size)
list(LENGTH files count)
message("${name}-setup.exe: ${setup_size} bytes; it installs these ${count} files (${bytes} bytes) "
        "and uninstall.exe:\n${listing}")
message("${name}.zip: ${zip_size} bytes; the folder ${name}\\ with the same ${count} files.")
