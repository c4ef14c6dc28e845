# The set-camera wizard.
target_sources(ManagementApp PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/storagemodel.cpp ${CMAKE_CURRENT_LIST_DIR}/storagemodel.h
  ${CMAKE_CURRENT_LIST_DIR}/savepathmodel.cpp ${CMAKE_CURRENT_LIST_DIR}/savepathmodel.h
  ${CMAKE_CURRENT_LIST_DIR}/templatetables.cpp ${CMAKE_CURRENT_LIST_DIR}/templatetables.h
  ${CMAKE_CURRENT_LIST_DIR}/wizardstorageinfo.cpp ${CMAKE_CURRENT_LIST_DIR}/wizardstorageinfo.h
  ${CMAKE_CURRENT_LIST_DIR}/recordset.cpp ${CMAKE_CURRENT_LIST_DIR}/recordset.h
  ${CMAKE_CURRENT_LIST_DIR}/camerainfo.cpp ${CMAKE_CURRENT_LIST_DIR}/camerainfo.h
  ${CMAKE_CURRENT_LIST_DIR}/setcamera.cpp ${CMAKE_CURRENT_LIST_DIR}/setcamera.h)
