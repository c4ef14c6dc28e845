# Ends whatever a test left running and removes its folders, before it and
# after it, however it ended. CTest kills a timed-out test with SIGKILL,
# which no destructor outlives, and a detached service escapes that kill
# anyway; so the test's programs are found by the tag in their environment,
# which everything they start inherits.
#   orvel_clean_around_test(TEST TOOL TAG SCRATCH [FOLDER...])
# TOOL is orvel_test_leftovers; SCRATCH becomes the test's TMPDIR, so its
# temporary folders go too; the FOLDERs are removed as well.
function(orvel_clean_around_test test tool tag scratch)
  add_test(NAME ${test}_setup COMMAND ${tool} setup ${tag} ${scratch} ${ARGN})
  add_test(NAME ${test}_cleanup COMMAND ${tool} cleanup ${tag} ${scratch} ${ARGN})
  set_tests_properties(${test}_setup PROPERTIES FIXTURES_SETUP ${test}_leftovers)
  set_tests_properties(${test}_cleanup PROPERTIES FIXTURES_CLEANUP ${test}_leftovers)
  set_property(TEST ${test} APPEND PROPERTY FIXTURES_REQUIRED ${test}_leftovers)
  set_property(TEST ${test} APPEND PROPERTY ENVIRONMENT "ORVEL_TEST_TAG=${tag}" "TMPDIR=${scratch}")
endfunction()
