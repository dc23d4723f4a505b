# The plug-in's sources, folder by folder. Each folder lists its own files in
# a Sources.cmake next to them; both builds compile exactly this list.
set(NS_PLUGIN_SOURCES "")
foreach(folder host menu render features/newspaper features/examples)
  include(${PROJECT_SOURCE_DIR}/${folder}/Sources.cmake)
endforeach()

# Compiles the plug-in sources into an object library named `target`.
function(ns_add_plugin_objects target)
  add_library(${target} OBJECT ${NS_PLUGIN_SOURCES})
  target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${NS_WARNINGS})
  set_target_properties(${target} PROPERTIES
    POSITION_INDEPENDENT_CODE ON
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
