# The game build: dist/NewspaperSeller.asi, a 64-bit Windows DLL that the
# script host loads. It imports the nine host functions from
# ScriptHookRDR2.dll through an import library made from our own .def file,
# and links the C and C++ runtimes statically so a player needs no runtime DLL.
enable_language(RC)

set(NS_HOST_DEF ${PROJECT_SOURCE_DIR}/host/ScriptHookRDR2.def)
# dlltool names the library's members and symbols after the output path it is
# given: a bare file name keeps the build folder out of the plug-in's symbols.
set(NS_HOST_IMPORT_LIB ${PROJECT_BINARY_DIR}/libScriptHookRDR2.a)
add_custom_command(
  OUTPUT ${NS_HOST_IMPORT_LIB}
  COMMAND ${CMAKE_DLLTOOL} --input-def ${NS_HOST_DEF} --dllname ScriptHookRDR2.dll
          --output-lib libScriptHookRDR2.a
  WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
  DEPENDS ${NS_HOST_DEF}
  COMMENT "Import library for ScriptHookRDR2.dll")
add_custom_target(script_hook_import_lib DEPENDS ${NS_HOST_IMPORT_LIB})

# Built with debug information, which goes to a file of its own beside the
# .asi (below). The same commit gives the same bytes wherever and whenever it
# is built, so no folder of this machine goes into the debug information: the
# sources are named from the repository's root, and the build folder, where
# the compiler runs, is that root too (mapped last, it wins inside the source
# folder).
ns_add_plugin_objects(plugin_objects)
target_compile_options(plugin_objects PRIVATE -O2 -g
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)

# dist/ is the build's output folder, as build/ is: the build replaces what it
# writes there, and `make clean` removes the folder.
set(NS_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
add_library(NewspaperSeller SHARED $<TARGET_OBJECTS:plugin_objects> host/version.rc)
add_dependencies(NewspaperSeller script_hook_import_lib)
target_link_libraries(NewspaperSeller PRIVATE ${NS_HOST_IMPORT_LIB} ns_version)
# No link time stamp in the PE header, and the linker's default image base
# rather than one hashed from the output's path.
target_link_options(NewspaperSeller PRIVATE -static -static-libgcc -static-libstdc++
  -Wl,--no-insert-timestamp -Wl,--disable-auto-image-base)
# The DLL offers nothing to the game's other modules: DllMain is its entry
# point, and the host finds the script through scriptRegister. With nothing
# marked for export the linker would export every global, so export none.
target_link_options(NewspaperSeller PRIVATE -Wl,--exclude-all-symbols)
set_target_properties(NewspaperSeller PROPERTIES
  PREFIX ""
  SUFFIX ".asi"
  LIBRARY_OUTPUT_DIRECTORY ${NS_DIST_DIR}
  RUNTIME_OUTPUT_DIRECTORY ${NS_DIST_DIR})

# The debug information moves to NewspaperSeller.asi.debug, kept for reading
# crash reports (scripts/symbolize); the .asi players get is stripped and
# names that file in its debug link. objcopy and strip rewrite the PE header's
# time stamp with the time of SOURCE_DATE_EPOCH: 0, as the linker left it.
set(NS_ASI_DEBUG ${NS_DIST_DIR}/NewspaperSeller.asi.debug)
set(NS_NO_TIME ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0)
add_custom_command(TARGET NewspaperSeller POST_BUILD
  COMMAND ${NS_NO_TIME} ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:NewspaperSeller> ${NS_ASI_DEBUG}
  COMMAND ${NS_NO_TIME} ${CMAKE_STRIP} --strip-all $<TARGET_FILE:NewspaperSeller>
  COMMAND ${NS_NO_TIME} ${CMAKE_OBJCOPY} --add-gnu-debuglink=${NS_ASI_DEBUG} $<TARGET_FILE:NewspaperSeller>
  VERBATIM)

# The release: dist/NewspaperSeller-<version>.zip and dist/SHA256SUMS.
add_custom_target(dist
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/dist
          ${PROJECT_VERSION} ${PROJECT_SOURCE_DIR} $<TARGET_FILE:NewspaperSeller>
          ${NS_DIST_DIR} ${PROJECT_BINARY_DIR}/dist
  DEPENDS NewspaperSeller
  VERBATIM)

# The game build's checks: the built file's import table and empty export
# table, and the plug-in's include boundary.
enable_testing()
add_test(NAME asi_import_table
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_asi.sh $<TARGET_FILE:NewspaperSeller> ${CMAKE_OBJDUMP})
# The check itself, on two small DLLs it makes that differ in one export.
add_test(NAME asi_check_refuses_an_export
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_asi_test.sh ${CMAKE_CXX_COMPILER}
          ${NS_HOST_IMPORT_LIB} ${CMAKE_OBJDUMP})
ns_add_include_boundary_test(plugin_include_boundary plugin_objects)

# The release: the archive, its texts, the sums, the debug link and the version
# resource; the symbolizer on what players paste; and two clean builds of the
# commit that give the same bytes, the second over a dist/ of stale files.
add_test(NAME dist_release
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_dist.sh ${PROJECT_SOURCE_DIR}
          $<TARGET_FILE:NewspaperSeller> ${NS_ASI_DEBUG} ${PROJECT_VERSION})
add_test(NAME dist_symbolize
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_symbolize.sh ${PROJECT_SOURCE_DIR} ${NS_ASI_DEBUG})
add_test(NAME dist_reproducible
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-reproducible ${PROJECT_SOURCE_DIR})

# The end-to-end test of the .asi under Wine, with the simulator as its host.
add_subdirectory(wine)
