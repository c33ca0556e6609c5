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

# The window front end (`umbravox play`): SDL2, OpenGL and Dear ImGui with its SDL2 and OpenGL 3 back ends,
# as Debian ships them. Without them the program is headless only and everything else still builds.
option(UVX_WINDOW "Build the windowed front end when SDL2, OpenGL and Dear ImGui are installed" ON)
if(UVX_WINDOW)
  find_package(SDL2 QUIET)
  set(OpenGL_GL_PREFERENCE GLVND)
  find_package(OpenGL QUIET)
  pkg_check_modules(UVX_IMGUI QUIET IMPORTED_TARGET imgui)
  pkg_check_modules(UVX_STB_LIB QUIET IMPORTED_TARGET stb)
  if(TARGET SDL2::SDL2 AND TARGET OpenGL::GL AND UVX_IMGUI_FOUND AND UVX_STB_LIB_FOUND)
    add_library(uvx_imgui INTERFACE)
    target_link_libraries(uvx_imgui INTERFACE PkgConfig::UVX_IMGUI PkgConfig::UVX_STB_LIB SDL2::SDL2 OpenGL::GL
                          ${CMAKE_DL_LIBS})
    # The library's headers are not ours to keep warning-free.
    target_include_directories(uvx_imgui SYSTEM INTERFACE ${UVX_IMGUI_INCLUDE_DIRS})
  else()
    message(STATUS "umbravox: SDL2, OpenGL or Dear ImGui missing: building without the window front end")
    set(UVX_WINDOW OFF)
  endif()
endif()
