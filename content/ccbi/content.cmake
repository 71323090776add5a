# Views of the engine's older scene reader: every content/ccbi/**/*.json source becomes
# ${ASSETS_DIR}/<same relative path>.ccbi, compiled by ccbc.
set(CCBI_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB_RECURSE CCBI_SOURCES CONFIGURE_DEPENDS ${CCBI_SOURCE_DIR}/*.json)
foreach(src ${CCBI_SOURCES})
  file(RELATIVE_PATH rel ${CCBI_SOURCE_DIR} ${src})
  string(REGEX REPLACE "\\.json$" ".ccbi" rel ${rel})
  set(out ${ASSETS_DIR}/${rel})
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}
    COMMAND ccbc compile ${src} ${out}
    DEPENDS ccbc ${src}
    COMMENT "ccbc ${rel}")
  list(APPEND ASSET_OUTPUTS ${out})
endforeach()
