# qm310_add_png_pictures(<target> <renderer> [DEPENDS <target>]): the pictures of
# resources/qm310.qrc for a Qt without its SVG module (the Windows build), compiled into
# <target> as PNG drawings at 1, 1.5 and 2 times their own size ("icons/new@1.5x.png" for
# "icons/new.svg"). The renderer (dist/render_icon.cpp, a program of the build machine) draws them
# from the same SVGs at build time; src/ui/pictures/png_picture.cpp picks the one for the screen.
function(qm310_add_png_pictures target renderer)
  cmake_parse_arguments(P "" "" "DEPENDS" ${ARGN})
  file(STRINGS ${PROJECT_SOURCE_DIR}/resources/qm310.qrc lines REGEX "<file>[^<]+\\.svg</file>")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${target}-drawings)
  set(drawings)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE ".*<file>([^<]+)\\.svg</file>.*" "\\1" name "${line}")
    set(svg ${PROJECT_SOURCE_DIR}/resources/${name}.svg)
    get_filename_component(folder ${out}/${name} DIRECTORY)
    foreach(scale 1 1.5 2)
      set(png ${out}/${name}@${scale}x.png)
      add_custom_command(
        OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${renderer} --scale ${scale}
                ${svg} ${png}
        DEPENDS ${svg} ${P_DEPENDS}
        COMMENT "Drawing ${name} at ${scale} times its size")
      list(APPEND drawings ${png})
    endforeach()
  endforeach()
  # Named as the SVG list is, so that both builds take their resources in by one name.
  qt6_add_resources(${target} qm310 PREFIX / BASE ${out} FILES ${drawings})
endfunction()
