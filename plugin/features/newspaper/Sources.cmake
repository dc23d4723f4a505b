list(APPEND NS_PLUGIN_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/InventoryGrant.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewspaperPage.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewspaperPurchase.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Seller.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SellerRun.cpp)
