# The game build: dist/NewspaperSeller.asi, a 64-bit Windows DLL that the
# script host loads, made by menu_library_add_plugin (cmake/MenuLibrary.cmake):
# it imports the nine host functions from ScriptHookRDR2.dll through an import
# library made from our own .def file, and links the C and C++ runtimes
# statically so a player needs no runtime DLL.
enable_language(RC)

# Built with debug information, which goes to a file of its own beside the
# .asi (below). The same commit gives the same bytes wherever and whenever it
# is built, so no folder of this machine goes into the debug information: the
# sources are named from the repository's root, and the build folder, where
# the compiler runs, is that root too (mapped last, it wins inside the source
# folder).
set(NS_GAME_COMPILE_OPTIONS -O2 -g
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
  -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
ns_add_newspaper_objects(newspaper_objects)
target_compile_options(newspaper_objects PRIVATE ${NS_GAME_COMPILE_OPTIONS})
target_compile_options(menu_library PRIVATE ${NS_GAME_COMPILE_OPTIONS})

# dist/ is the build's output folder, as build/ is: the build replaces what it
# writes there, and `make clean` removes the folder.
set(NS_DIST_DIR ${PROJECT_SOURCE_DIR}/dist)
# The DLL offers nothing to the game's other modules: DllMain is its entry
# point, and the host finds the script through scriptRegister.
menu_library_add_plugin(NewspaperSeller $<TARGET_OBJECTS:newspaper_objects> plugin/script/version.rc)
target_link_libraries(NewspaperSeller PRIVATE ns_version)
set_target_properties(NewspaperSeller PROPERTIES
  LIBRARY_OUTPUT_DIRECTORY ${NS_DIST_DIR}
  RUNTIME_OUTPUT_DIRECTORY ${NS_DIST_DIR})

# The image as linked, debug information and all, is kept as
# NewspaperSeller.asi.debug for reading crash reports (scripts/symbolize),
# which also reads its version resource: a crash report names the version,
# and a debug file of another version gives wrong lines. The .asi players get
# is stripped and names that file in its debug link. objcopy and strip
# rewrite the PE header's time stamp with the time of SOURCE_DATE_EPOCH: 0,
# as the linker left it.
set(NS_ASI_DEBUG ${NS_DIST_DIR}/NewspaperSeller.asi.debug)
set(NS_NO_TIME ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=0)
add_custom_command(TARGET NewspaperSeller POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:NewspaperSeller> ${NS_ASI_DEBUG}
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
# The same of the second plug-in on the menu library.
add_test(NAME hello_menu_import_table
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_asi.sh $<TARGET_FILE:HelloMenu> ${CMAKE_OBJDUMP})
# The check itself, on two small DLLs it makes that differ in one export.
add_test(NAME asi_check_refuses_an_export
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_asi_test.sh ${CMAKE_CXX_COMPILER}
          ${NS_HOST_IMPORT_LIB} ${CMAKE_OBJDUMP})
ns_add_include_boundary_test(plugin_include_boundary newspaper_objects)

# The release: the archive, its texts, the sums, the debug link and the version
# resource, and no release from a checkout with changes; the symbolizer on
# what players paste, of this version or another; and two clean builds of the
# commit that give the same bytes, the second over a dist/ of stale files.
add_test(NAME dist_release
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_dist.sh ${PROJECT_SOURCE_DIR}
          $<TARGET_FILE:NewspaperSeller> ${NS_ASI_DEBUG} ${PROJECT_VERSION})
add_test(NAME dist_symbolize
  COMMAND ${PROJECT_SOURCE_DIR}/tests/game/check_symbolize.sh ${PROJECT_SOURCE_DIR} ${NS_ASI_DEBUG}
          ${PROJECT_VERSION})
add_test(NAME dist_reproducible
  COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-reproducible ${PROJECT_SOURCE_DIR})

# The end-to-end test of the .asi under Wine, with the simulator as its host.
add_subdirectory(wine)
