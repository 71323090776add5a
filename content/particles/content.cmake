# Particle-system documents: every content/particles/*.json becomes
# ${ASSETS_DIR}/particles/<name>.bin, its binary form, written by particlec. The hostile/
# inputs are test fixtures and are not built.
set(PARTICLE_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB PARTICLE_SOURCES CONFIGURE_DEPENDS ${PARTICLE_SOURCE_DIR}/*.json)
foreach(src ${PARTICLE_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  set(out ${ASSETS_DIR}/particles/${name}.bin)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_DIR}/particles
    COMMAND particlec to-binary ${src} ${out}
    DEPENDS particlec ${src}
    COMMENT "particlec ${name}.json")
  list(APPEND ASSET_OUTPUTS ${out})
endforeach()
