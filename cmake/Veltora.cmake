# Shared build settings and helpers for every layer.

set(VELTORA_WARNINGS -Wall -Wextra)

if(VELTORA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(VELTORA_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# Each layer is reached only through its own include root, <build>/include/<target>/<Folder>,
# so that a target sees the headers of exactly the layers it links.
function(veltora_layer target folder)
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
  # The environment goes through the launcher: the ENVIRONMENT test property, passed through
  # test discovery, keeps only its first variable.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "env;QT_QPA_PLATFORM=offscreen;${T_ENV}")
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${T_LABELS}")
endfunction()
