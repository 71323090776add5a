# Single pictures (not in a sheet): each content/pictures/<Name>.pictures lists pictures, one a
# line:
#   picture.png WIDTH HEIGHT RRGGBB[AA] [SHAPE]
# picgen draws each as the shape (a plain box when none is named) into
# ${ASSETS_DIR}/picture.png.
file(GLOB PICTURE_LISTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.pictures)
foreach(src ${PICTURE_LISTS})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
  file(STRINGS ${src} picture_lines REGEX "^[^#]")
  foreach(line ${picture_lines})
    separate_arguments(fields UNIX_COMMAND "${line}")
    list(LENGTH fields field_count)
    if(NOT field_count EQUAL 4 AND NOT field_count EQUAL 5)
      message(FATAL_ERROR "${src}: '${line}' is not 'picture.png WIDTH HEIGHT RRGGBB [SHAPE]'")
    endif()
    list(GET fields 0 picture)
    list(GET fields 1 width)
    list(GET fields 2 height)
    list(GET fields 3 colour)
    set(shape)
    if(field_count EQUAL 5)
      list(GET fields 4 shape)
    endif()
    add_custom_command(OUTPUT ${ASSETS_DIR}/${picture}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}
      COMMAND picgen ${ASSETS_DIR}/${picture} ${width} ${height} ${colour} ${shape}
      DEPENDS picgen ${src})
    list(APPEND ASSET_OUTPUTS ${ASSETS_DIR}/${picture})
  endforeach()
endforeach()
