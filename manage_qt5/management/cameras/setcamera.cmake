# The set-camera wizard.
set(SETCAMERA_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/storagemodel.cpp ${CMAKE_CURRENT_LIST_DIR}/storagemodel.h
  ${CMAKE_CURRENT_LIST_DIR}/savepathmodel.cpp ${CMAKE_CURRENT_LIST_DIR}/savepathmodel.h
  ${CMAKE_CURRENT_LIST_DIR}/templatetables.cpp ${CMAKE_CURRENT_LIST_DIR}/templatetables.h
  ${CMAKE_CURRENT_LIST_DIR}/wizardstorageinfo.cpp ${CMAKE_CURRENT_LIST_DIR}/wizardstorageinfo.h
  ${CMAKE_CURRENT_LIST_DIR}/recordset.cpp ${CMAKE_CURRENT_LIST_DIR}/recordset.h
  ${CMAKE_CURRENT_LIST_DIR}/camerainfo.cpp ${CMAKE_CURRENT_LIST_DIR}/camerainfo.h
  ${CMAKE_CURRENT_LIST_DIR}/setcamera.cpp ${CMAKE_CURRENT_LIST_DIR}/setcamera.h)
target_sources(ManagementApp PRIVATE ${SETCAMERA_SOURCES})
# Its texts have translation files of their own (setcamera_*.ts).
set_property(GLOBAL PROPERTY ORVEL_TS_SOURCES_setcamera ${SETCAMERA_SOURCES})
