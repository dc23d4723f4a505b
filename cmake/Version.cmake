# The release version stands once, in project(); everything else reads it
# from here: the DLL's version resource, the release archive's name, the
# players' readme and the tools' --version. Link `ns_version` and include
# "Version.h" for NS_VERSION_TEXT and its parts.
configure_file(${PROJECT_SOURCE_DIR}/cmake/Version.h.in ${PROJECT_BINARY_DIR}/generated/Version.h)
add_library(ns_version INTERFACE)
target_include_directories(ns_version INTERFACE ${PROJECT_BINARY_DIR}/generated)
