# Helpers that keep the per-folder CMake files one line long.

function(uvx_target_defaults target)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    return()
  endif()
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                         -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wnull-dereference
                         -Wimplicit-fallthrough)
  # GCC 12 warns of overlapping copies in std::string's operator+ at -O2 where none can happen (a known
  # false positive of that release); the warning stays on for other compilers.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(UVX_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# Sanitizers apply to everything we build, so set them globally.
if(UVX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
# Coverage for libFuzzer in everything it calls; only the fuzz programs link its driver.
if(UVX_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

# uvx_glob_sources(<out-var> <dir>...): the .cpp files below each folder.
function(uvx_glob_sources out)
  set(all "")
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${dir}/*.cpp")
    list(APPEND all ${found})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# uvx_platform_module(<name> [deps...]): platform/<name>/*.cpp as library uvx_platform_<name>.
function(uvx_platform_module name)
  uvx_glob_sources(sources platform/${name})
  set(target uvx_platform_${name})
  if(sources)
    add_library(${target} STATIC ${sources})
    uvx_target_defaults(${target})
    target_link_libraries(${target} PUBLIC ${ARGN})
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARGN})
  endif()
  set_property(GLOBAL APPEND PROPERTY UVX_PLATFORM_MODULES ${target})
endfunction()

# uvx_test_folder(<folder> [deps...]): tests/<folder>/*.cpp as one test program, cases discovered by CTest.
function(uvx_test_folder folder)
  uvx_glob_sources(sources tests/${folder})
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" name "test_${folder}")
  add_executable(${name} ${sources})
  uvx_target_defaults(${name})
  target_link_libraries(${name} PRIVATE uvx_testsupport ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "UVX_DATA_DIR=${UVX_DATA_DIR}")
endfunction()
