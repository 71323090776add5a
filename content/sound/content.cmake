# Sound banks: each content/sound/<Bank>.soundbank compiles into <Bank>.bnk and its bank-info
# file <Bank>.txt at the root of the assets, the folder the sound layer finds "Init.bnk" in.
file(GLOB SOUNDBANK_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.soundbank)
foreach(src ${SOUNDBANK_SOURCES})
  get_filename_component(bank ${src} NAME_WE)
  add_custom_command(
    OUTPUT ${ASSETS_DIR}/${bank}.bnk ${ASSETS_DIR}/${bank}.txt
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}
    COMMAND soundbank ${src} ${ASSETS_DIR}
    DEPENDS soundbank ${src}
    COMMENT "soundbank ${bank}")
  list(APPEND ASSET_OUTPUTS ${ASSETS_DIR}/${bank}.bnk ${ASSETS_DIR}/${bank}.txt)
endforeach()
