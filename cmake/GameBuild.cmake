# The game build: dist/NewspaperSeller.asi, a 64-bit Windows DLL that the
# script host loads. It imports the nine host functions from
# ScriptHookRDR2.dll through an import library made from our own .def file,
# and links the C and C++ runtimes statically so a player needs no runtime DLL.
enable_language(RC)

set(NS_HOST_DEF ${PROJECT_SOURCE_DIR}/host/ScriptHookRDR2.def)
set(NS_HOST_IMPORT_LIB ${PROJECT_BINARY_DIR}/libScriptHookRDR2.a)
add_custom_command(
  OUTPUT ${NS_HOST_IMPORT_LIB}
  COMMAND ${CMAKE_DLLTOOL} --input-def ${NS_HOST_DEF} --dllname ScriptHookRDR2.dll
          --output-lib ${NS_HOST_IMPORT_LIB}
  DEPENDS ${NS_HOST_DEF}
  COMMENT "Import library for ScriptHookRDR2.dll")
add_custom_target(script_hook_import_lib DEPENDS ${NS_HOST_IMPORT_LIB})

ns_add_plugin_objects(plugin_objects)
target_compile_options(plugin_objects PRIVATE -O2)

add_library(NewspaperSeller SHARED $<TARGET_OBJECTS:plugin_objects> host/version.rc)
add_dependencies(NewspaperSeller script_hook_import_lib)
configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.h.in ${PROJECT_BINARY_DIR}/generated/Version.h)
target_include_directories(NewspaperSeller PRIVATE ${PROJECT_BINARY_DIR}/generated)
target_link_libraries(NewspaperSeller PRIVATE ${NS_HOST_IMPORT_LIB})
target_link_options(NewspaperSeller PRIVATE -static -static-libgcc -static-libstdc++ -s)
# The DLL offers nothing to the game's other modules: DllMain is its entry
# point, and the host finds the script through scriptRegister. With nothing
# marked for export the linker would export every global, so export none.
target_link_options(NewspaperSeller PRIVATE -Wl,--exclude-all-symbols)
set_target_properties(NewspaperSeller PROPERTIES
  PREFIX ""
  SUFFIX ".asi"
  LIBRARY_OUTPUT_DIRECTORY ${PROJECT_SOURCE_DIR}/dist
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_SOURCE_DIR}/dist)

# The game build's checks: the built file's import table and empty export table.
enable_testing()
add_test(NAME asi_import_table
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_asi.sh $<TARGET_FILE:NewspaperSeller> ${CMAKE_OBJDUMP})
# The check itself, on two small DLLs it makes that differ in one export.
add_test(NAME asi_check_refuses_an_export
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_asi_test.sh ${CMAKE_CXX_COMPILER}
          ${NS_HOST_IMPORT_LIB} ${CMAKE_OBJDUMP})

# The end-to-end test of the .asi under Wine, with the simulator as its host.
add_subdirectory(wine)
