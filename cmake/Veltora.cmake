# Shared build settings and helpers for every layer.

set(VELTORA_WARNINGS -Wall -Wextra)

# Code and data nothing uses are left out of what is linked: the app maps and relocates less
# at every launch.
add_compile_options(-ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

# The test programs are large (sanitizers, line tables): lld, else gold, links them faster than the
# default linker. The first of them the compiler can use is taken.
include(CheckLinkerFlag)
foreach(linker lld gold)
  check_linker_flag(CXX -fuse-ld=${linker} VELTORA_LINKER_${linker})
  if(VELTORA_LINKER_${linker})
    add_link_options(-fuse-ld=${linker})
    break()
  endif()
endforeach()

# Test programs link as fixed-address executables: the loader then has no relocations to apply to
# their sanitizer tables at each start (every test case is a process of its own), and the files
# are about a quarter smaller. The objects stay position-independent; the app stays PIE.
set(VELTORA_TEST_LINK_OPTIONS -no-pie)

if(VELTORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELTORA_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VELTORA_FUZZ needs clang (CXX=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELTORA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Unity.cmake)

# veltora_soname(<variable> <library>): the name the dynamic loader opens <library> by, for
# libraries opened when first used: the soname recorded in the library that the development link
# names (libsodium.so -> libsodium.so.23.3.0, soname libsodium.so.23). The file's own name changes
# with every patch release; the soname only with an incompatible one.
function(veltora_soname variable library)
  find_library(VELTORA_LINK_${library} ${library} REQUIRED)
  if(NOT CMAKE_READELF)
    message(FATAL_ERROR "readelf is needed to read the soname of ${VELTORA_LINK_${library}}")
  endif()
  execute_process(COMMAND ${CMAKE_READELF} -d ${VELTORA_LINK_${library}}
    OUTPUT_VARIABLE dynamic RESULT_VARIABLE failed ERROR_QUIET)
  if(failed OR NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[([^]\n]+)\\]")
    message(FATAL_ERROR "${VELTORA_LINK_${library}} records no soname")
  endif()
  set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# Each layer is reached only through its own include root, <build>/include/<target>/<Folder>,
# so that a target sees the headers of exactly the layers it links.
function(veltora_layer target folder)
  get_directory_property(targets VELTORA_LAYER_TARGETS)
  if(NOT targets)
    # A deferred call reads its arguments when it runs: put the value in now.
    cmake_language(EVAL CODE "cmake_language(DEFER CALL veltora_header_check [[${folder}]])")
  endif()
  set_property(DIRECTORY APPEND PROPERTY VELTORA_LAYER_TARGETS ${target})
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  file(MAKE_DIRECTORY ${root})
  if(NOT EXISTS ${root}/${folder})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
    target_compile_options(${target} PRIVATE ${VELTORA_WARNINGS})
  endif()
endfunction()

# veltora_test(<name> SOURCES ... LIBS ... [ENV VAR=value ...] [LABELS ...])
# One GoogleTest executable, its cases registered with ctest one by one.
function(veltora_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;ENV;LABELS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${name} PRIVATE ${VELTORA_WARNINGS})
  target_link_options(${name} PRIVATE ${VELTORA_TEST_LINK_OPTIONS})
  # The environment goes through the launcher: the ENVIRONMENT test property, passed through
  # test discovery, keeps only its first variable.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;QT_QPA_PLATFORM=offscreen;${T_ENV}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${T_LABELS}")
endfunction()

# Every public header of a layer compiles on its own, with only what the layer's targets offer
# their users: one source per header, including only that header, in the opt-in target
# check_headers (`cmake --build <dir> --target check_headers`). Test folders and the fragments
# that one header includes mid-file ("... which includes it") are left out. Called at the end
# of each layer's folder, once its targets have their links.
function(veltora_header_check folder)
  get_directory_property(targets VELTORA_LAYER_TARGETS)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${folder}/*.h)
  set(sources)
  foreach(header IN LISTS headers)
    if(header MATCHES "/(Tests|Testing)/")
      continue()
    endif()
    file(STRINGS ${CMAKE_SOURCE_DIR}/${header} fragment LIMIT_COUNT 1 REGEX "which includes it")
    if(fragment)
      continue()
    endif()
    string(MAKE_C_IDENTIFIER ${header} name)
    set(source ${CMAKE_BINARY_DIR}/header_check/${name}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND sources ${source})
  endforeach()
  string(TOLOWER ${folder} name)
  add_library(${name}_headers OBJECT EXCLUDE_FROM_ALL ${sources})
  # Each header is checked in a compile of its own.
  set_target_properties(${name}_headers PROPERTIES VELTORA_UNITY OFF)
  target_link_libraries(${name}_headers PRIVATE ${targets})
  target_compile_options(${name}_headers PRIVATE ${VELTORA_WARNINGS})
  if(NOT TARGET check_headers)
    add_custom_target(check_headers)
  endif()
  add_dependencies(check_headers ${name}_headers)
endfunction()
