# The asset pack: every file under content/pack/files/ is packed into ${ASSETS_DIR} under its
# relative path as resource path (the manifest "bin/Data/mainData" and the scrambled files d/x1,
# d/x2, ...), keyed by the package name the host reports.
set(MERIVAND_PACKAGE_NAME "org.merivand.game" CACHE STRING "the app's package name, the asset pack's key")
set(PACK_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}/files)
file(GLOB_RECURSE PACK_SOURCES CONFIGURE_DEPENDS ${PACK_SOURCE_DIR}/*)
if(PACK_SOURCES)
  add_custom_command(OUTPUT ${ASSETS_DIR}/bin/Data/mainData
    COMMAND assetpack pack --package ${MERIVAND_PACKAGE_NAME} --src ${PACK_SOURCE_DIR} --out ${ASSETS_DIR}
    DEPENDS assetpack ${PACK_SOURCES}
    COMMENT "assetpack ${MERIVAND_PACKAGE_NAME}")
  list(APPEND ASSET_OUTPUTS ${ASSETS_DIR}/bin/Data/mainData)
endif()
