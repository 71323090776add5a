# The fuzz targets: every tests/**/fuzz/<Name>Fuzz.cpp is one libFuzzer program, named <Name>
# in lower case with underscores (QorReaderFuzz.cpp: qor_reader), built into ${CMAKE_BINARY_DIR}/fuzz.
# Only in the clang build that MERIVAND_FUZZ makes (build-fuzz: scripts/fuzz and ./test
# configure it). Each is also a test: "fuzz_<name>" runs the bounded pass of scripts/fuzz
# (the seeds, the inputs kept beside the target, then a fixed number of new inputs) and fails
# on a crash.
file(GLOB_RECURSE FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Fuzz.cpp)
list(FILTER FUZZ_SOURCES INCLUDE REGEX "/fuzz/[^/]*Fuzz\\.cpp$")
foreach(src ${FUZZ_SOURCES})
  get_filename_component(stem ${src} NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" stem ${stem})
  string(REGEX REPLACE "([a-z0-9])([A-Z])" "\\1_\\2" name ${stem})
  string(TOLOWER ${name} name)
  set(target fuzz_${name})
  add_executable(${target} ${src})
  set_target_properties(${target} PROPERTIES OUTPUT_NAME ${name} RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer)
  target_link_options(${target} PRIVATE -fsanitize=fuzzer)
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(${target} PRIVATE merivand_core)
  # Libraries a part of the tree registers for this target (a stand-in's own readers).
  get_property(extra_links GLOBAL PROPERTY MERIVAND_FUZZ_LINKS_${name})
  if(extra_links)
    target_link_libraries(${target} PRIVATE ${extra_links})
  endif()
  # Targets that need the Java side (the package name, for one) start a JVM in the process.
  file(STRINGS ${src} java REGEX "#include \"host_support/")
  if(java)
    target_link_libraries(${target} PRIVATE host_support)
  endif()
  # The battle's targets play through the battle harness, as the test runner does.
  file(STRINGS ${src} battle REGEX "#include \"BattleFuzzStage.h\"")
  if(battle)
    target_link_libraries(${target} PRIVATE battle_harness)
  endif()
  target_compile_definitions(${target} PRIVATE
    MERIVAND_SOURCE_DIR="${CMAKE_SOURCE_DIR}" MERIVAND_BINARY_DIR="${CMAKE_BINARY_DIR}")
  merivand_warnings(${target})
  merivand_sanitizer_options(${target})
  add_dependencies(${target} content)
  add_test(NAME ${target} COMMAND ${CMAKE_SOURCE_DIR}/scripts/fuzz --pass ${name})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "MERIVAND_FUZZ_BUILD=${CMAKE_BINARY_DIR}")
endforeach()
