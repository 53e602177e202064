# Helpers shared by every folder's CMakeLists.

# Warnings as errors for our own code only (third-party headers come in as SYSTEM).
function(fm_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror
    -Wno-unused-parameter -Wno-missing-field-initializers)
endfunction()

# One static library per folder: every .cpp below DIR is a source, so adding a file needs no
# CMake edit. A folder without sources yet becomes a header-only INTERFACE library. The folder
# decides which other layers' headers the library may include (cmake/FizzmarketBoundary.cmake).
function(fm_folder_library name dir)
  cmake_parse_arguments(ARG "" "" "PUBLIC_DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
    fm_warnings(${name})
    file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}")
    string(REGEX REPLACE "/\\.?$" "" folder "${folder}")  # "game/." is "game"
    set_target_properties(${name} PROPERTIES FM_FOLDER "${folder}")
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${name} INTERFACE ${ARG_PUBLIC_DEPS})
  endif()
endfunction()
