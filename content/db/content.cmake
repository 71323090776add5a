# The packaged game database: content/db/PlaneDB.sql is run by the sqlite3 shell into
# ${ASSETS_DIR}/PlaneDB.db. The database is built beside its final name and moved there only
# when complete, so a failed build never leaves half a database among the assets.
find_program(SQLITE3_SHELL sqlite3 REQUIRED)
set(PLANEDB_SQL ${CMAKE_CURRENT_LIST_DIR}/PlaneDB.sql)
add_custom_command(OUTPUT ${ASSETS_DIR}/PlaneDB.db
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${ASSETS_DIR}/PlaneDB.db.building
  COMMAND ${SQLITE3_SHELL} -bail ${ASSETS_DIR}/PlaneDB.db.building ".read ${PLANEDB_SQL}"
  COMMAND ${CMAKE_COMMAND} -E rename ${ASSETS_DIR}/PlaneDB.db.building ${ASSETS_DIR}/PlaneDB.db
  DEPENDS ${PLANEDB_SQL}
  COMMENT "sqlite3 PlaneDB.db")
list(APPEND ASSET_OUTPUTS ${ASSETS_DIR}/PlaneDB.db)
