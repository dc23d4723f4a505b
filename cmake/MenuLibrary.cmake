# The menu library: the native-call layer, the menu and its drawing (the
# folders NS_MENU_LIBRARY_FOLDERS of plugin/), one static library that every
# plug-in built on it links, the newspaper seller like any other. What a user
# includes is plugin/MenuLibrary.h; docs/MENU-LIBRARY.md tells how to use it.
#
#   menu_library              the library (alias MenuLibrary::menu)
#   MENU_LIBRARY_VERSION      its version, apart from the newspaper seller's
#   menu_library_add_plugin() a plug-in on it: an .asi for the game, a module
#                             for the simulated game
set(MENU_LIBRARY_VERSION 1.0.0)
string(REPLACE "." ";" menu_library_version_parts ${MENU_LIBRARY_VERSION})
list(GET menu_library_version_parts 0 MENU_LIBRARY_VERSION_MAJOR)
list(GET menu_library_version_parts 1 MENU_LIBRARY_VERSION_MINOR)
list(GET menu_library_version_parts 2 MENU_LIBRARY_VERSION_PATCH)
set(menu_library_generated ${PROJECT_BINARY_DIR}/menu-library/include)
configure_file(${CMAKE_CURRENT_LIST_DIR}/MenuLibraryVersion.h.in
               ${menu_library_generated}/MenuLibraryVersion.h)

ns_sources_of(menu_library_sources ${NS_MENU_LIBRARY_FOLDERS})
add_library(menu_library STATIC ${menu_library_sources})
add_library(MenuLibrary::menu ALIAS menu_library)
# Includes name their folder ("menu/Menu.h") from plugin/, or a header of the
# contract ("ScriptHook.h").
target_include_directories(menu_library PUBLIC ${NS_PLUGIN_DIR} ${NS_CONTRACT_DIR}
                                               ${menu_library_generated})
target_compile_features(menu_library PUBLIC cxx_std_20)
target_compile_options(menu_library PRIVATE ${NS_WARNINGS})
set_target_properties(menu_library PROPERTIES
  VERSION ${MENU_LIBRARY_VERSION}
  POSITION_INDEPENDENT_CODE ON
  CXX_VISIBILITY_PRESET hidden
  VISIBILITY_INLINES_HIDDEN ON)

if(WIN32)
  # For the game: the script host's nine functions come from ScriptHookRDR2.dll,
  # through an import library made from the contract's .def file. dlltool
  # names the library's members and symbols after the output path it is
  # given: a bare file name keeps the build folder out of a plug-in's symbols.
  if(NOT CMAKE_DLLTOOL)
    find_program(CMAKE_DLLTOOL NAMES x86_64-w64-mingw32-dlltool dlltool REQUIRED)
  endif()
  set(NS_HOST_DEF ${NS_CONTRACT_DIR}/ScriptHookRDR2.def)
  set(NS_HOST_IMPORT_LIB ${PROJECT_BINARY_DIR}/libScriptHookRDR2.a)
  add_custom_command(
    OUTPUT ${NS_HOST_IMPORT_LIB}
    COMMAND ${CMAKE_DLLTOOL} --input-def ${NS_HOST_DEF} --dllname ScriptHookRDR2.dll
            --output-lib libScriptHookRDR2.a
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}
    DEPENDS ${NS_HOST_DEF}
    COMMENT "Import library for ScriptHookRDR2.dll")
  add_custom_target(script_hook_import_lib DEPENDS ${NS_HOST_IMPORT_LIB})
  add_dependencies(menu_library script_hook_import_lib)
  target_link_libraries(menu_library INTERFACE ${NS_HOST_IMPORT_LIB})
else()
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Unique symbols would pin a plug-in module in memory and keep its globals
    # across loads.
    target_compile_options(menu_library PRIVATE -fno-gnu-unique)
  endif()
  if(PROJECT_IS_TOP_LEVEL)
    # In this repository's own build the simulated script host is there to
    # link against; added to another project, a plug-in module takes the
    # host's functions from the program that loads it (newspaper-sim). Only
    # its link: its headers, the bench's, stay off a plug-in's include path.
    target_link_libraries(menu_library INTERFACE $<LINK_ONLY:ScriptHookRDR2>)
    set_property(TARGET menu_library PROPERTY MENU_LIBRARY_LINKS_HOST ON)
  endif()
endif()

# menu_library_add_plugin(<name> <source>...): a plug-in built on the menu
# library from the given sources, one of which defines DllMain.
#   For the game (a Windows build with mingw-w64): <name>.asi, a 64-bit DLL
#   that imports the script host's nine functions from ScriptHookRDR2.dll and
#   otherwise only system DLLs, with the C and C++ runtimes linked in, no link
#   time stamp and no exports (DllMain is its entry point, not an export).
#   For the simulated game (Linux): the module <name>.so, which the simulated
#   script host loads as the game's host loads an .asi
#   (newspaper-sim --plugin build/.../<name>.so).
function(menu_library_add_plugin name)
  if(WIN32)
    add_library(${name} SHARED ${ARGN})
    target_link_libraries(${name} PRIVATE menu_library)
    # The linker's default image base, rather than one hashed from the
    # output's path; with nothing marked for export it would export every
    # global, so export none.
    target_link_options(${name} PRIVATE -static -static-libgcc -static-libstdc++
      -Wl,--no-insert-timestamp -Wl,--disable-auto-image-base -Wl,--exclude-all-symbols)
    set_target_properties(${name} PROPERTIES PREFIX "" SUFFIX ".asi")
  else()
    add_library(${name} MODULE ${ARGN})
    target_link_libraries(${name} PRIVATE menu_library)
    set_target_properties(${name} PROPERTIES PREFIX "")
    get_target_property(links_host menu_library MENU_LIBRARY_LINKS_HOST)
    if(links_host)
      target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${name} PRIVATE -fno-gnu-unique)
    endif()
  endif()
  set_target_properties(${name} PROPERTIES
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
endfunction()
