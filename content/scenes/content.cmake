# Scene files: every content/scenes/**/*.json (or *.scene.json) source becomes
# ${ASSETS_DIR}/<same relative path>.lumivex, compiled by scenec. Sub-scene names are relative
# to this folder, as they are to the assets root at run time.
set(SCENE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB_RECURSE SCENE_SOURCES CONFIGURE_DEPENDS ${SCENE_SOURCE_DIR}/*.json)
foreach(src ${SCENE_SOURCES})
  file(RELATIVE_PATH rel ${SCENE_SOURCE_DIR} ${src})
  string(REGEX REPLACE "(\\.scene)?\\.json$" ".lumivex" rel ${rel})
  set(out ${ASSETS_DIR}/${rel})
  # A change to any scene may break a sub-scene check of another, so each step sees them all.
  add_custom_command(OUTPUT ${out}
    COMMAND scenec compile ${src} ${out} --scenes ${SCENE_SOURCE_DIR}
    DEPENDS scenec ${SCENE_SOURCES}
    COMMENT "scenec ${rel}")
  list(APPEND ASSET_OUTPUTS ${out})
endforeach()
