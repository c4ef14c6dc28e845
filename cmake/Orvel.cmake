# Copies a file or folder of the source tree into the program folder at build time.
function(orvel_copy_to_bin target src dest)
  if(IS_DIRECTORY ${src})
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_directory ${src} ${ORVEL_BIN_DIR}/${dest})
  else()
    add_custom_command(TARGET ${target} POST_BUILD
      COMMAND ${CMAKE_COMMAND} -E copy_if_different ${src} ${ORVEL_BIN_DIR}/${dest})
  endif()
endfunction()

# Sources that fault on purpose, to test the crash handling, are built without
# the undefined-behaviour checks under the sanitizers: those would end the
# process before the fault, and the program's own handler would never run.
function(orvel_faults_on_purpose)
  if(ORVEL_SANITIZE)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -fno-sanitize=undefined)
  endif()
endfunction()
