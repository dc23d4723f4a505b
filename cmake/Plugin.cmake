# The plug-in's sources, folder by folder, from the platform at the bottom to
# the script at the top. Each folder lists its own files in a Sources.cmake
# next to them; both builds compile exactly this list.
set(NS_PLUGIN_SOURCES "")
foreach(folder host menu render features/newspaper features/examples script)
  include(${PROJECT_SOURCE_DIR}/${folder}/Sources.cmake)
endforeach()

# The plug-in's include path: a folder in the build tree that offers only the
# plug-in's own folders (links to them), not the repository root, so an include
# of sim/, preview/, tools/ or tests/ from the plug-in fails to build.
set(NS_PLUGIN_INCLUDE_DIR ${PROJECT_BINARY_DIR}/plugin-include)
file(MAKE_DIRECTORY ${NS_PLUGIN_INCLUDE_DIR})
foreach(folder host menu render features script)
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${NS_PLUGIN_INCLUDE_DIR}/${folder} SYMBOLIC)
endforeach()

# Compiles the plug-in sources into an object library named `target`.
function(ns_add_plugin_objects target)
  add_library(${target} OBJECT ${NS_PLUGIN_SOURCES})
  target_include_directories(${target} PRIVATE ${NS_PLUGIN_INCLUDE_DIR})
  target_compile_options(${target} PRIVATE ${NS_WARNINGS})
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()

# A test named `name` that the include boundary of the plug-in objects `target`
# holds: probes compiled with the target's own include path, options and
# standard find the plug-in's headers and none of the rest, and inside the
# plug-in no folder includes one above it.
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
