# Every library comes from a Debian package that scripts/setup installs.
find_package(Threads REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json 3.10 REQUIRED)
find_package(Bullet REQUIRED)
find_package(CURL REQUIRED)
find_package(CLI11 REQUIRED)
find_package(PkgConfig REQUIRED)

# Recast/Detour ships no CMake package on Debian: plain libraries and headers.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
foreach(lib Recast Detour DetourCrowd DetourTileCache)
  find_library(RECAST_${lib}_LIBRARY ${lib} REQUIRED)
endforeach()
add_library(uvx_recast INTERFACE)
target_include_directories(uvx_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(uvx_recast INTERFACE ${RECAST_DetourTileCache_LIBRARY} ${RECAST_DetourCrowd_LIBRARY}
                      ${RECAST_Detour_LIBRARY} ${RECAST_Recast_LIBRARY})

add_library(uvx_bullet INTERFACE)
target_include_directories(uvx_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(uvx_bullet INTERFACE ${BULLET_LIBRARIES})
target_compile_definitions(uvx_bullet INTERFACE ${BULLET_DEFINITIONS})

find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
add_library(uvx_tweeny INTERFACE)
target_include_directories(uvx_tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(uvx_stb INTERFACE)
target_include_directories(uvx_stb SYSTEM INTERFACE ${STB_INCLUDE_DIR})

if(UVX_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(UVX_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
