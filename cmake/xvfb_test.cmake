# Tests that need a display run under Xvfb; without xvfb-run (scripts/deps.sh installs it) they are left
# out with a warning.
find_program(XVFB_RUN xvfb-run)

# add_xvfb_test(NAME PROGRAM TIMEOUT WHAT [ARGUMENT...]): runs the test program PROGRAM, with the arguments
# given, under Xvfb as the test NAME;
# WHAT says in the warning what goes untested.
function(add_xvfb_test name program timeout what)
    if(XVFB_RUN)
        add_test(NAME ${name} COMMAND ${XVFB_RUN} -a $<TARGET_FILE:${program}> ${ARGN})
        set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout})
    else()
        message(WARNING "xvfb-run not found: ${what} (scripts/deps.sh installs it)")
    endif()
endfunction()
