# The set-camera wizard against the database, the recording server's journal
# and a scripted service manager.
orvel_add_test(tst_setcamera
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_setcamera.cpp ${CAMERA_TEST_SUPPORT}
  LIBS ManagementApp Qt5::Sql DATABASE)
orvel_wrap_schedule_calls(tst_setcamera)
# From the main window's command to Finish; grabs the pages on the way; a
# rename inside the wizard reaching the main window's tree.
orvel_add_test(tst_setcamerafromwindow
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/tst_setcamerafromwindow.cpp ${CAMERA_TEST_SUPPORT}
          ${CMAKE_CURRENT_LIST_DIR}/../treeprobe.cpp ${CMAKE_CURRENT_LIST_DIR}/../treeprobe.h
  LIBS ManagementApp Qt5::Sql DATABASE)
orvel_wrap_schedule_calls(tst_setcamerafromwindow)
orvel_ui_test_folder(tst_setcamerafromwindow SKIN)
