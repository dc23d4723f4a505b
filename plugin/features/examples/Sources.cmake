list(APPEND NS_PLUGIN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/ExamplesSubmenu.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextMessage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimeActions.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TimePageSync.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WeatherActions.cpp)
