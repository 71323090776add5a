# Sprite sheets: each content/sheets/<Sheet>.sheet lists its frames, one a line:
#   frame.png WIDTH HEIGHT RRGGBB[AA] [SHAPE]
# picgen draws each frame as the shape (tools/picgen lists them; a plain box when none is named)
# in the colour, and sheetpack packs them into ${ASSETS_DIR}/<Sheet>.png, <Sheet>.webp and
# <Sheet>.plist.
file(GLOB SHEET_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.sheet)
foreach(src ${SHEET_SOURCES})
  get_filename_component(sheet ${src} NAME_WE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
  set(picture_dir ${CMAKE_BINARY_DIR}/sheet-pictures/${sheet})
  file(STRINGS ${src} frame_lines REGEX "^[^#]")
  set(pictures)
  foreach(line ${frame_lines})
    separate_arguments(fields UNIX_COMMAND "${line}")
    list(LENGTH fields field_count)
    if(NOT field_count EQUAL 4 AND NOT field_count EQUAL 5)
      message(FATAL_ERROR "${src}: '${line}' is not 'frame.png WIDTH HEIGHT RRGGBB [SHAPE]'")
    endif()
    list(GET fields 0 frame)
    list(GET fields 1 width)
    list(GET fields 2 height)
    list(GET fields 3 colour)
    set(shape)
    if(field_count EQUAL 5)
      list(GET fields 4 shape)
    endif()
    add_custom_command(OUTPUT ${picture_dir}/${frame}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${picture_dir}
      COMMAND picgen ${picture_dir}/${frame} ${width} ${height} ${colour} ${shape}
      DEPENDS picgen ${src})
    list(APPEND pictures ${picture_dir}/${frame})
  endforeach()
  add_custom_command(
    OUTPUT ${ASSETS_DIR}/${sheet}.png ${ASSETS_DIR}/${sheet}.webp ${ASSETS_DIR}/${sheet}.plist
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}
    COMMAND sheetpack --out ${ASSETS_DIR}/${sheet}.png --webp ${ASSETS_DIR}/${sheet}.webp
            --plist ${ASSETS_DIR}/${sheet}.plist ${pictures}
    DEPENDS sheetpack ${pictures}
    COMMENT "sheetpack ${sheet}")
  list(APPEND ASSET_OUTPUTS ${ASSETS_DIR}/${sheet}.png ${ASSETS_DIR}/${sheet}.webp ${ASSETS_DIR}/${sheet}.plist)
endforeach()
