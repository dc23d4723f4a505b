# What ships in an .asi lives in plugin/, in layers from the platform at the
# bottom to the script at the top; the contract that the plug-in and every
# stand-in host compile against (the script host's and Windows' declarations,
# the game's handle types, the import definition) lives in contract/. Each
# plug-in folder lists its own files in a Sources.cmake next to them, and each
# folder is listed once, here: first the menu library's (the native-call
# layer, the menu and its drawing), then the newspaper seller's on top of it.
# Both builds compile exactly these lists.
set(NS_PLUGIN_DIR ${PROJECT_SOURCE_DIR}/plugin)
set(NS_CONTRACT_DIR ${PROJECT_SOURCE_DIR}/contract)
set(NS_MENU_LIBRARY_FOLDERS host menu render)
set(NS_NEWSPAPER_FOLDERS features/newspaper features/examples script)

# The sources of the folders of plugin/ named after `out`, as their
# Sources.cmake files list them, into the variable `out`.
function(ns_sources_of out)
  set(NS_PLUGIN_SOURCES "")
  foreach(folder ${ARGN})
    include(${NS_PLUGIN_DIR}/${folder}/Sources.cmake)
  endforeach()
  set(${out} ${NS_PLUGIN_SOURCES} PARENT_SCOPE)
endfunction()

# The menu library, its version and menu_library_add_plugin().
include(${CMAKE_CURRENT_LIST_DIR}/MenuLibrary.cmake)

# Compiles the newspaper seller's sources into an object library named
# `target`, on the menu library. Its include path is plugin/ and contract/
# only, so an include of sim/, preview/, tools/ or tests/ from the plug-in
# fails to build.
function(ns_add_newspaper_objects target)
  ns_sources_of(sources ${NS_NEWSPAPER_FOLDERS})
  add_library(${target} OBJECT ${sources})
  target_include_directories(${target} PRIVATE ${NS_PLUGIN_DIR} ${NS_CONTRACT_DIR})
  target_link_libraries(${target} PUBLIC menu_library)
  target_compile_options(${target} PRIVATE ${NS_WARNINGS})
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A test named `name` that the include boundary of the plug-in objects `target`
# holds: probes compiled with the target's own include path, options and
# standard find the plug-in's headers and the contract's and none of the rest;
# inside the plug-in no folder includes one above it; and the simulator
# includes the contract, never the plug-in.
function(ns_add_include_boundary_test name target)
  set(flags ${CMAKE_CURRENT_BINARY_DIR}/${name}.flags)
  set(includes "$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>")
  set(options "$<TARGET_PROPERTY:${target},COMPILE_OPTIONS>")
  set(definitions "$<TARGET_PROPERTY:${target},COMPILE_DEFINITIONS>")
  file(GENERATE OUTPUT ${flags} CONTENT
    "-std=c++$<TARGET_PROPERTY:${target},CXX_STANDARD>
$<$<BOOL:${includes}>:-I$<JOIN:${includes},\n-I>>
$<JOIN:${options},\n>
$<$<BOOL:${definitions}>:-D$<JOIN:${definitions},\n-D>>
")
  add_test(NAME ${name}
    COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_include_boundary.sh ${CMAKE_CXX_COMPILER} ${flags}
            ${PROJECT_SOURCE_DIR})
  # The layering part of that check, on a copy with an include that breaks each rule.
  add_test(NAME ${name}_check_refuses_upward_includes
    COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_layers_refuses.sh ${PROJECT_SOURCE_DIR})
endfunction()
