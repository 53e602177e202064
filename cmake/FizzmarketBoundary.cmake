# The layer boundary, kept by the compiler. SDL's and Box2D's headers sit in the system's
# include folder, where every target would find them, and every target sees the source root,
# so every target could include engine/backend. Instead, each target that does not own one of
# these gets a folder in front of its include path holding a header of the same name for every
# one of them, each an #error that names the owner (the owners: FM_BOUNDARY_OWNERS below).
# tools/boundary/check_includes.py checks the same rules over the sources (ctest: Boundary.*).

set(FM_BOUNDARY_DIR "${CMAKE_BINARY_DIR}/boundary")

function(_fm_poison layer relative owner)
  file(CONFIGURE OUTPUT "${FM_BOUNDARY_DIR}/${layer}/${relative}"
    CONTENT "#error \"${relative} is ${owner}'s own: other code uses engine headers (docs/ARCHITECTURE.md, Layers)\"\n")
endfunction()

# Writes the poisoned folders; call once, after the packages are found.
function(fm_boundary_headers)
  # SDL: its include folder (.../SDL2) is added as itself, so both <SDL.h> and <SDL2/SDL.h>.
  foreach(target SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
    get_target_property(dirs ${target} INTERFACE_INCLUDE_DIRECTORIES)
    foreach(dir ${dirs})
      if(dir MATCHES "\\$<" OR NOT IS_DIRECTORY "${dir}")
        continue()
      endif()
      file(GLOB headers RELATIVE "${dir}" "${dir}/SDL*.h")
      get_filename_component(folder "${dir}" NAME)
      foreach(h ${headers})
        _fm_poison(sdl "${h}" "engine/backend/sdl")
        if(folder STREQUAL "SDL2")
          _fm_poison(sdl "SDL2/${h}" "engine/backend/sdl")
        endif()
      endforeach()
      file(GLOB headers RELATIVE "${dir}" "${dir}/SDL2/SDL*.h")
      foreach(h ${headers})
        _fm_poison(sdl "${h}" "engine/backend/sdl")
      endforeach()
    endforeach()
  endforeach()
  # Box2D: <box2d/...>.
  get_target_property(dirs box2d::box2d INTERFACE_INCLUDE_DIRECTORIES)
  foreach(dir ${dirs})
    if(dir MATCHES "\\$<" OR NOT IS_DIRECTORY "${dir}/box2d")
      continue()
    endif()
    file(GLOB headers RELATIVE "${dir}" "${dir}/box2d/*.h")
    foreach(h ${headers})
      _fm_poison(box2d "${h}" "engine/physics")
    endforeach()
  endforeach()
  # The backends: "engine/backend/...", every header of the folder (a new one re-runs this).
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}"
    "${CMAKE_SOURCE_DIR}/engine/backend/*.h")
  foreach(h ${headers})
    _fm_poison(backend "${h}" "engine/backend, app, tests and bench")
  endforeach()
endfunction()

# Who owns each layer, by folder (a folder and everything below it); the same table as in
# tools/boundary/check_includes.py.
set(FM_BOUNDARY_OWNERS
  "sdl=engine/backend/sdl"
  "box2d=engine/physics"
  "backend=engine/backend" "backend=app" "backend=tests" "backend=bench")

# The layers a folder ("engine/physics", "tests") owns.
function(fm_boundary_owned folder out)
  set(owned)
  foreach(entry ${FM_BOUNDARY_OWNERS})
    string(REPLACE "=" ";" entry "${entry}")
    list(GET entry 0 layer)
    list(GET entry 1 owner)
    if(folder STREQUAL owner OR folder MATCHES "^${owner}/")
      list(APPEND owned ${layer})
    endif()
  endforeach()
  set(${out} ${owned} PARENT_SCOPE)
endfunction()

# Puts the poisoned folders of every layer a target does not own in front of its include path,
# for every target of ours that compiles sources. A target's folder is the one fm_folder_library
# built it from, else the folder of the CMakeLists.txt that made it. Call once, at the end.
function(fm_boundary_apply)
  set(dirs "${CMAKE_SOURCE_DIR}")
  set(targets)
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(sub DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${sub})
    get_property(made DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    list(APPEND targets ${made})
  endwhile()
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(folder ${target} FM_FOLDER)
    if(NOT folder)
      get_target_property(source_dir ${target} SOURCE_DIR)
      file(RELATIVE_PATH folder "${CMAKE_SOURCE_DIR}" "${source_dir}")
    endif()
    fm_boundary_owned("${folder}" owned)
    foreach(layer sdl box2d backend)
      if(NOT layer IN_LIST owned)
        target_include_directories(${target} BEFORE PRIVATE "${FM_BOUNDARY_DIR}/${layer}")
      endif()
    endforeach()
  endforeach()
endfunction()

# Tests of the boundary: the source scan over the tree, the scan's own checks on planted
# includes, and the compiler refusing planted includes with a target's include path (with one
# include that must compile, so a broken setup cannot pass by refusing everything).
function(fm_boundary_tests python)
  add_test(NAME Boundary.Includes
    COMMAND ${python} "${CMAKE_SOURCE_DIR}/tools/boundary/check_includes.py" "${CMAKE_SOURCE_DIR}")
  add_test(NAME tools.boundary COMMAND ${python} -m unittest discover -s tools/boundary
    -p "test_*.py" WORKING_DIRECTORY "${CMAKE_SOURCE_DIR}")
  set(cases
    "game|<SDL.h>|refused"
    "game|<SDL2/SDL.h>|refused"
    "game|<box2d/box2d.h>|refused"
    "game|\"engine/backend/sdl/SdlHost.h\"|refused"
    "scenes|\"engine/backend/headless/HeadlessHost.h\"|refused"
    "engine_physics|<SDL2/SDL_mixer.h>|refused"
    "fizzmarket_tests|<SDL2/SDL.h>|refused"
    "fizzmarket_tests|\"engine/backend/sdl/SdlHost.h\"|allowed")
  foreach(c ${cases})
    string(REPLACE "|" ";" c "${c}")
    list(GET c 0 target)
    list(GET c 1 header)
    list(GET c 2 expect)
    string(MAKE_C_IDENTIFIER "${target}_${header}" id)
    set(source "${CMAKE_BINARY_DIR}/boundary/planted/${id}.cpp")
    file(CONFIGURE OUTPUT "${source}" CONTENT "#include ${header}\n")
    string(REGEX REPLACE "[<>\"]" "" shown "${header}")
    add_test(NAME "Boundary.Compiler.${target}.${shown}"
      COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
        "-I$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,;-I>" "${source}"
      COMMAND_EXPAND_LISTS)
    if(expect STREQUAL "refused")
      set_tests_properties("Boundary.Compiler.${target}.${shown}" PROPERTIES
        PASS_REGULAR_EXPRESSION "'s own: other code uses engine headers")
    endif()
  endforeach()
endfunction()
